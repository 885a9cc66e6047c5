# Whatever runs the editor needs its panel file.
if(WIN32)
    get_directory_property(programs BUILDSYSTEM_TARGETS)
    list(FILTER programs INCLUDE REGEX "^test_(editor|generator|formsfront)")
    foreach(program IN LISTS programs)
        add_dependencies(${program} editor_panels)
    endforeach()
endif()
