# The sources that need neither Windows nor the library's state. The native build runs them under the sanitizers.
set(WYN_PORTABLE_SOURCES
    core/configuration/scanner.cpp
    core/layout/grid_options.cpp
    core/memory/gap.cpp
    core/panel_file/panel_index.cpp
    core/panel_file/record_store.cpp
    controls/field_controls/list_items.cpp
    controls/fonts/font_fitting.cpp
    core/panels/panel_image.cpp
    core/text/numbers.cpp
    core/text/text.cpp
    core/fonts/table_record.cpp
    core/memory/gap.cpp
    core/panel_file/panel_index.cpp
    core/panel_file/record_store.cpp
    core/panels/image_check.cpp
    controls/field_controls/list_items.cpp
    controls/fonts/font_fitting.cpp
    core/panels/panel_image.cpp
    core/panels/record_parts.cpp
    core/program_layout/user_key.cpp
    core/properties/property_address.cpp
    core/properties/property_text.cpp
    core/text/numbers.cpp
    core/text/text.cpp
)
list(TRANSFORM WYN_PORTABLE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
