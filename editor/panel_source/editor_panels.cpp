#include "editor/panel_source/editor_panels.h"

namespace wyn::client {

void describe_panel_file() {
    add_main_window_panels();
    add_file_panels();
    add_align_panels();
    add_option_panels();
    add_property_panels();
    add_tree_panels();
    add_generator_panels();
    add_forms_panels();
}

} // namespace wyn::client
