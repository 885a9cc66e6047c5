# Compiles a COBOL program that calls WYN.dll, in the working directory. Run with -P; see cobol.cmake.
get_filename_component(name ${PROGRAM} NAME_WE)
get_filename_component(source_folder ${SOURCE} DIRECTORY)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(cobc cobc -x -fstatic-call -I ${top}/include -I ${source_folder})

function(run)
    execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(CMAKE_HOST_WIN32)
    run(${cobc} -o ${PROGRAM} ${SOURCE} ${IMPORT_LIBRARY})
else()
    # This machine's GnuCOBOL makes programs for this machine; Wine's linker lets one load a real DLL.
    run(${cobc} -C -o ${name}.c ${SOURCE})
    run(gcc -w -fPIC -c -o ${name}.o ${name}.c)
    run(winegcc -m64 -o ${name}.exe ${name}.o ${top}/tools/cobol_bridge.c -lcob)
    file(RENAME ${name}.exe.so ${PROGRAM})
endif()
