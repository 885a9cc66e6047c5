# GnuCOBOL makes the table of edited moves that cobol_move_logic_test.cpp compares our pictures with.
if(WIN32)
    return()
endif()

# The pictures that mean the same in standard COBOL, each with the picture of its value.
set(pictures
    "9(5) 9(5)" "999.99 999V99" "99/99/99 9(6)" "ZZZZ9 9(5)" "Z(5) 9(5)" "ZZ,ZZ9.99 9(5)V99" "ZZZ.99 999V99"
    "ZZZ.ZZ 999V99" "Z,ZZZ,ZZ9.999 9(7)V999" "ZZ9.99- S999V99" "ZZ9.99+ S999V99" "Z,ZZ9CR S9(4)" "ZZ9.99DB S999V99"
    "-999 S999" "+999.9 S999V9" "--,--9.99 S9(4)V99" "-(6)9 S9(6)" "---.-- S99V99" "$999 999" "$$$,$$9.99 9(5)V99"
    "$$$.99 99V99" "$$,$$9.99CR S9(4)V99")

block()
    set(n 0)
    foreach(pair IN LISTS pictures)
        string(REPLACE " " ";" pair "${pair}")
        list(GET pair 0 edited)
        list(GET pair 1 value)
        set(separate "")
        if(value MATCHES "^S")
            set(separate "sign trailing separate")
        endif()
        math(EXPR n "${n} + 1")
        string(APPEND items "01 value-${n} pic ${value}.\n01 separate-${n} pic ${value} ${separate}.\n"
                            "01 edited-${n} pic ${edited} .\n")
        string(APPEND moves "    move sample to value-${n}\n    if value-${n} = 0 move 0 to value-${n} end-if\n"
                            "    move value-${n} to separate-${n} edited-${n}\n"
                            "    display '${edited}|' value-${n}(1:) '|' separate-${n}(1:) '|' edited-${n} '|'\n")
    endforeach()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/edited_moves.cob.in edited_moves.cob @ONLY)
endblock()

find_program(COBC cobc REQUIRED)
add_custom_command(OUTPUT edited_moves.txt
    COMMAND ${COBC} -x -free -o edited_moves edited_moves.cob
    COMMAND ./edited_moves > edited_moves.txt
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/edited_moves.cob)
target_sources(test_fields_format PRIVATE edited_moves.txt)
target_compile_definitions(test_fields_format PRIVATE EDITED_MOVES="${CMAKE_CURRENT_BINARY_DIR}/edited_moves.txt")
