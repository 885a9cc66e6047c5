// The calls into the panel editor and its drag tracking, which the library does not have yet. Each answers as
// it does while the editor is not running.
#include "core/panels/current.h"
#include "core/panels/editor_hooks.h"
#include "windows/mouse/drag_tracking.h"
#include "wyn/records/panel_def.h"

namespace wyn {

ReturnCode run_panel_editor(void*) { return rc::not_found; }
void notify_tree_field(TreeChange) {}
void notify_tree_group(TreeChange) {}
void notify_tree_repeat(TreeChange) {}
void notify_tree_static(TreeChange) {}
EditorProperty apply_set_property_in_editor(RecordView) { return EditorProperty::not_edited_item; }
RecordView lend_edited_panel_def() { return {}; }
void return_edited_panel_def() {}
int edited_panel_design_height() { return current.panel[panel_def::height]; }
int edited_panel_design_width() { return current.panel[panel_def::width]; }
ConstBytes get_preview_colour_name(char) { return {}; }
RecordView get_preview_font_def() { return {}; }

void draw_outline(HDC) {}
bool take_outline_off() { return false; }
void put_outline_back() {}
void start_drag_press(POINT) {}
void track_mouse(POINT, bool) {}
HWND find_split_partner(CaptureArea&, int) { return nullptr; }
void on_split_line_press(int) {}
bool dragging_split_line() { return false; }
bool split_click_point(LONG&, const CaptureArea&, LeftClick) { return false; }
void reset_drag_tracking() {}

} // namespace wyn
