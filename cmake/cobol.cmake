# Building COBOL programs that call WYN.dll, with GnuCOBOL.

# Sets the variable to the command that makes the program from the source.
function(cobol_command variable program source)
    set(command ${CMAKE_COMMAND} -D PROGRAM=${program} -D SOURCE=${source})
    if(NOT CMAKE_CROSSCOMPILING)
        list(APPEND command -D IMPORT_LIBRARY=$<TARGET_LINKER_FILE:WYN>)
    endif()
    set(${variable} ${command} -P ${PROJECT_SOURCE_DIR}/cmake/compile_cobol.cmake PARENT_SCOPE)
endfunction()

# The program is ${CMAKE_CURRENT_BINARY_DIR}/<name>.exe.
function(add_cobol_program name source)
    set(program ${CMAKE_CURRENT_BINARY_DIR}/${name}.exe)
    get_filename_component(source ${source} ABSOLUTE)
    cobol_command(compile ${program} ${source})
    add_custom_command(OUTPUT ${program} COMMAND ${compile}
        DEPENDS ${source} ${PROJECT_SOURCE_DIR}/include/kx4.cpy ${PROJECT_SOURCE_DIR}/tools/cobol_bridge.c)
    add_custom_target(${name} DEPENDS ${program})
    add_dependencies(${name} WYN)
endfunction()
