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
