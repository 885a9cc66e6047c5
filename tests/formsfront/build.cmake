if(WIN32)
    target_link_libraries(test_formsfront PRIVATE forms_front print_engine)
    add_dependencies(test_formsfront forms)
endif()
