# From painting a panel to typing into its generated program. GnuCOBOL runs outside Wine, so there are three steps,
# which share a folder.
if(WIN32)
    add_executable(whole_way generator/whole_way/steps.cpp)
    target_link_libraries(whole_way PRIVATE ${libraries})
    target_precompile_headers(whole_way REUSE_FROM test_support)
    add_dependencies(whole_way WYN editor_panels)

    set(folder ${CMAKE_CURRENT_BINARY_DIR}/whole_way)
    file(MAKE_DIRECTORY ${folder})
    cobol_command(compile ${folder}/ORDER.exe ${folder}/ORDER.cbl)
    set(step generator/whole_way/)
    add_test(NAME ${step}generate COMMAND whole_way --gtest_filter=Designer.*)
    add_test(NAME ${step}compile COMMAND ${compile} WORKING_DIRECTORY ${folder})
    add_test(NAME ${step}run COMMAND whole_way --gtest_filter=GeneratedProgram.*)
    set_tests_properties(${step}generate PROPERTIES FIXTURES_SETUP generated)
    set_tests_properties(${step}compile PROPERTIES FIXTURES_REQUIRED generated FIXTURES_SETUP compiled)
    set_tests_properties(${step}run PROPERTIES FIXTURES_REQUIRED compiled)
endif()
