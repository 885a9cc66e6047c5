// Windows may ask about any control at any moment. This guard makes the control's window, panel and field
// current, and brings back the selection and font that it interrupted.
#pragma once

#include "controls/field_controls/field_control.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "fields/records/field_queries.h"
#include "windows/context/window_scope.h"

#include <optional>

namespace wyn {

class [[nodiscard]] ControlScope : Pinned {
public:
    explicit ControlScope(HWND control) {
        if (const HWND parent = GetParent(control); !is_current_window(parent)) {
            if (!other_window_.emplace(parent) || !select_window_panel()) return;
        }
        // A hosted control need not have told us its window, so its id has to do.
        found_ = select_field_of_control(control) ||
                 (set_current_field(field_id_of_control(GetDlgCtrlID(control))) && is_hosted_control());
    }

    // False when no loaded panel of the window has a field with this control.
    explicit operator bool() const { return found_; }

private:
    Restore<CurrentObjects> selection_{current};
    Restore<FontRecord> font_{current_font};
    std::optional<WindowScope> other_window_;
    bool found_ = false;
};

} // namespace wyn
