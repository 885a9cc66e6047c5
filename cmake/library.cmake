# WYN.dll. Its code is kept in object libraries, which the tests link as well.
enable_language(RC)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS core/*.cpp fields/*.cpp windows/*.cpp controls/*.cpp editor/*.cpp
     generator/*.cpp)
list(FILTER sources EXCLUDE REGEX "/editor/panel_source/") # the source of wyn.pan
list(REMOVE_ITEM sources ${WYN_PORTABLE_SOURCES})
file(GLOB_RECURSE resources CONFIGURE_DEPENDS windows/*.rc)

add_library(wyn_runtime OBJECT ${sources} ${resources})
compile_by_folder(wyn_runtime)
target_link_libraries(wyn_runtime PUBLIC wyn_options user32 gdi32 comctl32 comdlg32 shell32 ole32 advapi32 uxtheme
                                         msimg32 winspool)
target_precompile_headers(wyn_runtime PRIVATE ${WYN_STANDARD_HEADERS} <windows.h>)

add_library(WYN SHARED core/api/exports.def)
target_link_libraries(WYN PRIVATE wyn_runtime wyn_portable)
set_target_properties(WYN PROPERTIES PREFIX "")
