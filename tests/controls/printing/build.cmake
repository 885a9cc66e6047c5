if(WIN32)
    add_dependencies(test_controls_printing hvb)
endif()
