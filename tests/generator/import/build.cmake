if(WIN32)
    add_dependencies(test_generator_import editor_files)
endif()
