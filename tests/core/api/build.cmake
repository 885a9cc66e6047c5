if(WIN32)
    add_dependencies(test_core_api WYN)
endif()
