#include "generator/run/generator_panels.h"

#include "editor/panel_source/editor_panels.h"

namespace wyn::client {
namespace {

void add_template_dialog() {
    namespace items = generator::template_dialog;
    DialogPanel dialog{items::panel, "Generate", 190, 36};
    dialog.entry_row("~Template:", items::template_name);
    dialog.button_row({{"OK", key::enter}, {"~Browse...", items::browse_key}, {"Cancel", key::escape}});
    add_to_file(dialog);
}

void add_progress_panel() {
    namespace items = generator::progress_panel;
    constexpr int width = 110;
    DialogPanel dialog{items::panel, "Generating", width, 30};
    dialog.entry_row("File:", items::target_name).display_only();
    dialog.number_row("Lines:", items::line_count).display_only();
    dialog.size(width, dialog.next_row() + look::top_margin);
    add_to_file(dialog);
}

} // namespace

void add_generator_panels() {
    add_template_dialog();
    add_progress_panel();
}

} // namespace wyn::client
