# The default template is tried as it ships.
if(NOT WIN32)
    target_compile_definitions(test_generator_template PRIVATE DEFAULT_TEMPLATE="${PROJECT_SOURCE_DIR}/generator/wyn.cbx")
endif()
