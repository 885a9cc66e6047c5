// What the editor's generate command calls: the template dialog, and a run of the template over the edited panel.
#pragma once

namespace wyn::generator {

// Asks for `editor::current_template_name`. False when the user cancels.
bool ask_template_name();

// Lays out the program data of the edited panel, then expands the current template for it.
void generate_code();

} // namespace wyn::generator
