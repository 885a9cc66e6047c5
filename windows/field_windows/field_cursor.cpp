#include "windows/field_windows/field_cursor.h"

#include "controls/mouse/mouse_shapes.h"
#include "controls/styles/field_style.h"
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "windows/context/handles.h"
#include "windows/context/window_scope.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

// An image field's CUR-COLR also chooses its cursor; any other that is not 0 is the program's cursor file.
constexpr uint8_t hand_colour = 2;

HCURSOR field_cursor = nullptr;

HCURSOR load_file_cursor() {
    for (const char* extension : {"cur", "ani"})
        if (const auto path = find_file_on_path(aux_file_name(extension)))
            if (const HCURSOR cursor = LoadCursorFromFileA(path->c_str())) return cursor;
    return LoadCursor(nullptr, IDC_UPARROW);
}

HCURSOR cursor_of_field() {
    const uint8_t choice = current.field[field_def::cur_colr];
    if (choice == hand_colour || (choice == 0 && field_style().hand_cursor)) return LoadCursor(nullptr, IDC_HAND);
    if (choice == 0) return nullptr;
    static const HCURSOR file_cursor = load_file_cursor();
    return file_cursor;
}

} // namespace

void enter_field_cursor(HWND window) {
    const WindowScope scope{GetParent(window)};
    if (!scope || !select_window_panel() || !select_field_of_control(window)) return;
    field_cursor = cursor_of_field();
    show_field_cursor();
}

void show_field_cursor() {
    if (field_cursor != nullptr) SetCursor(field_cursor);
}

void show_ordinary_cursor() {
    if (field_cursor == nullptr) return;
    set_mouse_shape(arrow_unless_chosen);
    show_program_cursor();
}

void forget_field_cursor() {
    show_ordinary_cursor();
    field_cursor = nullptr;
}

} // namespace wyn
