# Writes a COBOL program that prints a line of C++ for every named elementary item of the copy file:
#     CONSTANT(keys, enter, 13)               of a table of values
#     ITEM(wd, width, 20, 2)                  of a record: offset and length, of the first occurrence
#     INITIAL(wd, len_len, 10)                of a record, when it has a VALUE
#     RECORD(wd, 168)
file(READ ${COPY_FILE} text)
string(REGEX REPLACE "\n      \\*[^\n]*" "" text "\n${text}")
string(REGEX REPLACE "[ \n]+" " " text "${text}")
string(REGEX MATCHALL "[0-9][0-9] [^.]+" entries "${text}")

set(statements "")
macro(emit)
    foreach(piece ${ARGN})
        string(APPEND statements "           ${piece}\n")
    endforeach()
endmacro()

# KX4-WD-CELL-WIDTH without "KX4-WD-" is cell_width.
function(identifier name prefix result)
    string(REGEX REPLACE "^${prefix}" "" name ${name})
    string(REPLACE "-" "_" name ${name})
    string(TOLOWER ${name} name)
    string(REGEX REPLACE "^(case|default|delete|switch)$" "\\1_" name ${name})
    set(${result} ${name} PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS entries)
    string(REGEX MATCH "^([0-9]+) ([^ ]+)" head "${entry}")
    set(level ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(level EQUAL 1)
        set(record ${name})
        set(is_table TRUE)
    endif()
    if(level LESS_EQUAL table_level OR NOT table_level)
        set(table_level "")
        if(entry MATCHES " OCCURS ")
            set(table_level ${level})
        endif()
    endif()
    if(name STREQUAL "FILLER" OR NOT entry MATCHES " PIC | USAGE ")
        continue()
    endif()

    if(name MATCHES "^KX4-([A-Z]+)-RET-CODE$")
        set(is_table FALSE)
        identifier(${CMAKE_MATCH_1} "KX4-" prefix)
        emit("DISPLAY \"RECORD(${prefix}, \"" "  LENGTH OF ${record} \")\"")
    endif()
    if(entry MATCHES "PIC X")
        set(to_number "COMPUTE SHOWN = FUNCTION ORD(${name}) - 1")
    else()
        set(to_number "MOVE ${name} TO SHOWN")
    endif()

    if(is_table)
        identifier(${record} "KX4-" table)
        identifier(${name} "KX4-(KEY-|MOUSE-|COLR-|LINE-)?" item)
        emit("${to_number}" "DISPLAY \"CONSTANT(${table},\"" "  \"${item},\" SHOWN \")\"")
        continue()
    endif()

    string(REGEX MATCH "^KX4-([A-Z]+)-" full_prefix ${name})
    string(TOLOWER ${CMAKE_MATCH_1} prefix)
    identifier(${name} ${full_prefix} item)
    if(table_level)
        string(APPEND name " (1)")
    endif()
    emit("SET RECORD-AT TO ADDRESS OF ${record}" "SET ITEM-AT TO ADDRESS OF ${name}"
         "COMPUTE SHOWN = ITEM-NUMBER - RECORD-NUMBER"
         "DISPLAY \"ITEM(${prefix}, ${item},\" SHOWN \",\"" "  LENGTH OF ${name} \")\"")
    if(entry MATCHES " VALUE ")
        emit("${to_number}" "DISPLAY \"INITIAL(${prefix}, ${item},\" SHOWN \")\"")
    endif()
endforeach()

file(WRITE ${PROBE} "\
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROBE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY \"kx4.cpy\".
       01  RECORD-AT USAGE POINTER.
       01  RECORD-NUMBER REDEFINES RECORD-AT BINARY-DOUBLE.
       01  ITEM-AT USAGE POINTER.
       01  ITEM-NUMBER REDEFINES ITEM-AT BINARY-DOUBLE.
       01  SHOWN PIC -(8)9.
       PROCEDURE DIVISION.
${statements}           STOP RUN.
")
