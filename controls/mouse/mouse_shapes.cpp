/*
 * Keeps the mouse pointer that the program chose, from the system's shapes or from a cursor file,
 * and shows it again on request. Both setters store their choice in one shared record, which also
 * holds the last file loaded, so naming that file again does not read it twice.
 */
#include "controls/mouse/mouse_shapes.h"

#include "core/text/text.h"
#include "windows/owners.h"

namespace wyn {
namespace {

struct FreeCursor {
    void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
};
using OwnedCursor = Owned<HCURSOR, FreeCursor>;

// Lasts for the process: windows that outlive END-SESSION keep their pointer.
struct MousePointer {
    // Not owned: either a system cursor or the handle that file_cursor holds.
    HCURSOR program_cursor = nullptr;
    OwnedCursor file_cursor;
    std::string file_cursor_name;
};

MousePointer pointer;

// By KX4-MOUSE-SHAPES, from 1.
const LPCSTR system_cursors[] = {IDC_UPARROW,  IDC_SIZENWSE, IDC_SIZENS,   IDC_SIZENESW, IDC_SIZEWE, IDC_WAIT,
                                 IDC_SIZENWSE, IDC_SIZENS,   IDC_SIZENESW, IDC_SIZEWE,   IDC_HAND,   IDC_HELP};

// Null chooses none, which shows the arrow.
void choose_cursor(HCURSOR cursor) {
    pointer.program_cursor = cursor;
    SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
}

bool load_file_cursor(const std::string& name) {
    if (pointer.file_cursor && name == pointer.file_cursor_name) return true;
    // The new cursor is loaded before the old one is given up, so a failure leaves the old file in
    // place.
    OwnedCursor cursor{
        static_cast<HCURSOR>(LoadImageA(nullptr, name.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE))};
    if (!cursor) return false;
    // A cursor that is in use cannot be destroyed.
    if (pointer.file_cursor) choose_cursor(nullptr);
    pointer.file_cursor = std::move(cursor);
    pointer.file_cursor_name = name;
    return true;
}

} // namespace

ReturnCode set_mouse_shape(int code) {
    if (code > std::ssize(system_cursors)) return rc::not_found;
    if (code == ask_whether_chosen) return pointer.program_cursor ? 1 : 0;
    if (code == arrow_unless_chosen && pointer.program_cursor) return rc::ok;
    // Codes count from 1, so 11 takes entry 10, the hand. Codes of 0 or less that get this far
    // clear the choice.
    choose_cursor(code > 0 ? LoadCursorA(nullptr, system_cursors[code - 1]) : nullptr);
    return rc::ok;
}

ReturnCode set_mouse_file(std::string_view name) {
    if (!load_file_cursor(std::string{trimmed(name)})) {
        // A failed load drops the choice but leaves the pointer on screen as it is.
        pointer.program_cursor = nullptr;
        return rc::not_found;
    }
    choose_cursor(pointer.file_cursor.get());
    return rc::ok;
}

bool show_program_cursor() {
    if (pointer.program_cursor) SetCursor(pointer.program_cursor);
    return pointer.program_cursor != nullptr;
}

} // namespace wyn
