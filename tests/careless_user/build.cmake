if(WIN32)
    add_dependencies(test_careless_user customer_panels orders_panels editor_panels)
endif()
