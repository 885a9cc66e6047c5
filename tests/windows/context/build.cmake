if(WIN32)
    # The shared desktop has no visual style, so the themed drawing is tried once more on one that has.
    set(test windows/context/Themes.OnADesktopWithTheLightStyle)
    add_test(NAME ${test} COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/run-under-light-style
                                  $<TARGET_FILE:test_windows_context> --gtest_filter=Themes.EachStateOfAButtonHasALookOfItsOwn)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
                         "WYN_LIGHT_PREFIX=${CMAKE_BINARY_DIR}/wine-light;WYN_VISUAL_STYLES=required")
endif()
