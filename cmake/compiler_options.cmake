# The options that all of our code is compiled with, as the target wyn_options.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_library(wyn_options INTERFACE)
target_include_directories(wyn_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
target_compile_options(wyn_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Werror>)

if(WIN32)
    target_compile_definitions(wyn_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
    # The DLLs need nothing beside them.
    target_link_options(wyn_options INTERFACE -static)
endif()

if(WYN_CHECKED)
    target_compile_definitions(wyn_options INTERFACE WYN_CHECKED _GLIBCXX_ASSERTIONS)
    if(WIN32)
        # MinGW has no sanitizer runtimes, so undefined behaviour traps.
        target_compile_options(wyn_options INTERFACE
            $<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined -fsanitize-undefined-trap-on-error>)
    else()
        target_compile_options(wyn_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
        target_link_options(wyn_options INTERFACE -fsanitize=address,undefined)
    endif()
endif()

set(WYN_STANDARD_HEADERS
    <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <utility> <vector>)

# Compiles the sources of each folder as one unit. Most of a file's compile time goes into the templates that its
# neighbours use too, so this is several times faster. Names that are private to a file must differ within a folder.
# Tools that read one source at a time, such as clang-tidy, turn it off.
option(WYN_UNITY_BUILD "Compile the sources of each folder as one unit" ON)
function(compile_by_folder target)
    if(NOT WYN_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(source IN LISTS sources)
        get_filename_component(source ${source} ABSOLUTE)
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(REPLACE "/" "_" folder ${folder})
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder})
    endforeach()
endfunction()
