#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/classes/minor_windows.h"
#include "windows/context/window_scope.h"
#include "windows/mouse/clicks.h"
#include "windows/panel_window/panel_window.h"
#include "wyn/key_codes.h"
#include "wyn/records/window_def.h"

#include <optional>

namespace wyn {
namespace {

bool is_horizontal(HWND divider) {
    return static_cast<DividerKind>(GetWindowLongPtrA(divider, GWLP_USERDATA)) == DividerKind::horizontal;
}

// Nothing may paint under the inverted line, except through a context taken like this.
HDC lock_and_get_dc(HWND window) {
    LockWindowUpdate(window);
    return GetDCEx(window, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE | DCX_PARENTCLIP);
}

// The inverted outline of a divider that follows the pointer over the parent.
class DragLine {
public:
    DragLine(HWND divider, HWND parent, POINT grip)
        : horizontal_{is_horizontal(divider)}, grip_{grip}, start_{window_rect_in(divider, parent)}, line_{start_},
          dc_{parent, lock_and_get_dc(parent)}, saved_{dc_.get()} {
        const RECT client = client_rect(parent);
        IntersectClipRect(dc_.get(), 0, 0, client.right, client.bottom);
        SetROP2(dc_.get(), R2_NOT);
        SelectObject(dc_.get(), GetStockObject(BLACK_PEN));
        SelectObject(dc_.get(), GetStockObject(BLACK_BRUSH));
        invert();
    }
    ~DragLine() {
        invert();
        LockWindowUpdate(nullptr);
    }

    void follow(POINT pointer) {
        invert();
        line_ = start_;
        if (horizontal_) OffsetRect(&line_, 0, pointer.y - grip_.y);
        else OffsetRect(&line_, pointer.x - grip_.x, 0);
        invert();
    }
    POINT corner() const { return {line_.left, line_.top}; }

private:
    void invert() const { Rectangle(dc_.get(), line_.left, line_.top, line_.right, line_.bottom); }

    bool horizontal_;
    POINT grip_;
    RECT start_;
    RECT line_;
    WindowDc dc_;
    SavedDc saved_;
};

std::optional<DragLine> drag_line;

// Where the line was let go is kept even when the release is no input, in the cells of the window that takes
// the key when there is one.
void report_drop(HWND divider, POINT corner) {
    const InputScope input{divider};
    if (input) {
        if (input.switched()) events.switch_window_id = current.window[window_def::window_id];
        events.pending_key = key::mouse;
    }
    store_mouse_position(corner.x, corner.y);
}

} // namespace

LRESULT split_window_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_MOUSEMOVE:
        SetCursor(LoadCursor(nullptr, is_horizontal(window) ? IDC_SIZENS : IDC_SIZEWE));
        if (drag_line && GetCapture() == window) drag_line->follow(point_of(l));
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(window);
        drag_line.emplace(window, GetAncestor(window, GA_PARENT), point_of(l));
        return DefWindowProcA(window, message, w, l);
    case WM_LBUTTONUP:
        if (drag_line) report_drop(window, drag_line->corner());
        drag_line.reset();
        ReleaseCapture();
        return DefWindowProcA(window, message, w, l);
    // A drag that is broken off must not leave the parent locked.
    case WM_CAPTURECHANGED:
    case WM_DESTROY: drag_line.reset(); [[fallthrough]];
    default: return panel_window_proc(window, message, w, l);
    }
}

} // namespace wyn
