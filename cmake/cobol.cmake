# Builds a COBOL program that calls WYN.dll, with GnuCOBOL. The program is ${CMAKE_CURRENT_BINARY_DIR}/<name>.exe.
function(add_cobol_program name source)
    set(program ${CMAKE_CURRENT_BINARY_DIR}/${name}.exe)
    set(copy_file ${PROJECT_SOURCE_DIR}/include/kx4.cpy)
    set(cobc cobc -x -fstatic-call -I ${PROJECT_SOURCE_DIR}/include)
    get_filename_component(source ${source} ABSOLUTE)

    if(CMAKE_CROSSCOMPILING)
        # This machine's GnuCOBOL makes programs for this machine; Wine's linker lets one load a real DLL.
        set(bridge ${PROJECT_SOURCE_DIR}/tools/cobol_bridge.c)
        add_custom_command(OUTPUT ${program} DEPENDS ${source} ${copy_file} ${bridge}
            COMMAND ${cobc} -C -o ${name}.c ${source}
            COMMAND gcc -w -fPIC -c -o ${name}.o ${name}.c
            COMMAND winegcc -m64 -o ${name}.exe ${name}.o ${bridge} -lcob
            COMMAND ${CMAKE_COMMAND} -E rename ${name}.exe.so ${program})
    else()
        add_custom_command(OUTPUT ${program} DEPENDS ${source} ${copy_file} WYN
            COMMAND ${cobc} -o ${program} ${source} $<TARGET_LINKER_FILE:WYN>)
    endif()
    add_custom_target(${name} DEPENDS ${program})
    add_dependencies(${name} WYN)
endfunction()
