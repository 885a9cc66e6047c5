# The sources that need neither Windows nor the library's state. The native build runs them under the sanitizers.
set(WYN_PORTABLE_SOURCES
    core/panels/panel_image.cpp
)
list(TRANSFORM WYN_PORTABLE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
