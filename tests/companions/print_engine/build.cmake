if(WIN32)
    target_link_libraries(test_companions_print_engine PRIVATE print_engine)
    add_dependencies(test_companions_print_engine hvb)
endif()
