if(NOT WIN32)
    # GnuCOBOL says where each item of the copy file lies and what it holds; the test compares that with the headers.
    set(copy_file ${PROJECT_SOURCE_DIR}/include/kx4.cpy)
    set(writer ${CMAKE_CURRENT_LIST_DIR}/write_probe.cmake)
    add_custom_command(OUTPUT copy_file_items.inc DEPENDS ${copy_file} ${writer}
        COMMAND ${CMAKE_COMMAND} -D COPY_FILE=${copy_file} -D PROBE=copy_file_probe.cob -P ${writer}
        COMMAND cobc -x -I ${PROJECT_SOURCE_DIR}/include copy_file_probe.cob
        COMMAND ./copy_file_probe > copy_file_items.inc)
    target_sources(test_include PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/copy_file_items.inc)
    target_include_directories(test_include PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endif()
