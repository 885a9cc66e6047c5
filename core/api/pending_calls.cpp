// The calls into the panel editor, which the library does not have yet. Each answers as
// it does while the editor is not running.
#include "core/panels/current.h"
#include "core/panels/editor_hooks.h"
#include "wyn/records/panel_def.h"

namespace wyn {

ReturnCode run_panel_editor(void*) { return rc::not_found; }
int edited_panel_design_height() { return current.panel[panel_def::height]; }
int edited_panel_design_width() { return current.panel[panel_def::width]; }

} // namespace wyn
