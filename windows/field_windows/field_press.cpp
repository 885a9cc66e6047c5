#include "windows/field_windows/field_press.h"

#include "controls/field_controls/hidden_controls.h"
#include "controls/images/image_field.h"
#include "controls/images/image_traits.h"
#include "controls/styles/field_style.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/panels/current.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_table.h"
#include "fields/records/display_hooks.h"
#include "fields/records/output_state.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/handles.h"
#include "windows/context/window_scope.h"
#include "windows/events/focus.h"
#include "windows/field_windows/hints.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

bool is_click(Press kind) { return kind == Press::down || kind == Press::up || kind == Press::double_click; }

bool has_hover_look() {
    const Field& field = current.field;
    if (field[field_def::bor_type] == Border::button_dynamic) return true;
    return field[field_def::spec_fmt] == SpecialFormat::button_text &&
           (field[field_def::dynamic_icon_mods] || field_has_hover_style());
}

void draw_in(HWND window, ImageLook look) {
    const WindowDc dc{window};
    const InFieldWindow inside{dc.get()};
    show_field_occurrence(look);
}

// A transparent field cannot wipe out its last look, so its parent paints under it first.
void show_look(HWND window, ImageLook look) {
    const bool transparent = is_transparent_picture();
    // A click also selects, which no repaint would do.
    if (!transparent || look == ImageLook::clicked) draw_in(window, look);
    if (!transparent) return;
    if (current.window[window_def::clip_children]) return hide_control_until_repaint();
    const RECT area = window_rect_in(window, GetParent(window));
    InvalidateRect(GetParent(window), &area, TRUE);
}

// One press message for the current field.
class FieldPressing {
public:
    FieldPressing(HWND window, bool cursor_is_elsewhere) : window_{window}, cursor_is_elsewhere_{cursor_is_elsewhere} {}

    bool greyed() const { return mode_ == Protection::greyed; }

    void run(Press kind) {
        switch (kind) {
        case Press::down: return push_down();
        case Press::came_back: return hold();
        case Press::double_click: field_press.double_click_pending = true; return;
        case Press::up: return let_go();
        case Press::left: return release(ImageLook::present);
        case Press::cancel:
            if (has_hover_look())
                release(field_window_active(window_) ? std::optional{ImageLook::present} : std::nullopt);
        }
    }

private:
    bool display_only() const { return mode_ == Protection::display_only; }

    void push_down() {
        if (greyed()) return;
        if (hint.state != HintState::shown) SetCapture(window_);
        hold();
        if (cursor_is_elsewhere_ && !is_output_only()) events.clicked_field_id = static_cast<int16_t>(field_.id());
    }

    void hold() {
        if (greyed()) return;
        field_press.pressed_field_window = window_;
        show_look(window_, ImageLook::pressed);
    }

    void let_go() {
        if (field_press.double_click_pending) {
            if (!greyed() && !(display_only() && key_ != key::none)) events.pending_key = key::double_click;
        } else if (GetCapture() == window_) {
            ReleaseCapture();
            give_key();
        } else {
            return release(ImageLook::present);
        }
        if (display_only()) go_to_group();
        release(ImageLook::clicked);
    }

    void give_key() const {
        if (greyed()) return;
        if (display_only() && key_ != key::none) {
            events.pending_key = key::in_event_detail;
            events.event_detail = key_;
            events.key_item_id = static_cast<int16_t>(field_.id());
        } else {
            events.pending_key = key_;
        }
        if (field_[field_def::help_as_link]) open_field_link();
    }

    // A display-only picture in a group stands for the group's first input field.
    void go_to_group() const {
        if (field_[field_def::group_id] == 0) return;
        const Restore selection{current.field};
        events.clicked_field_id = static_cast<int16_t>(first_input_field_of_group());
    }

    void release(std::optional<ImageLook> look) const {
        field_press.double_click_pending = false;
        field_press.pressed_field_window = nullptr;
        if (look && !greyed()) show_look(window_, *look);
    }

    HWND window_;
    bool cursor_is_elsewhere_;
    Field field_ = current.field;
    Protection mode_ = field_output_mode();
    KeyCode key_ = field_[field_def::help_key];
};

// The field lies in a subpanel of the window that is being switched to.
void switch_to_panel_of(HWND window) {
    if (events.clicked_field_id == 0 || current.panel.name() == current.window[window_def::panel_name]) return;
    events.switch_window_id = current.window[window_def::window_id];
    focus.pending_activation = window;
    remember_panel_to_restore();
}

} // namespace

bool press_custom_field(HWND window, Press kind) {
    if (window == nullptr) window = field_press.pressed_field_window;
    if (window == nullptr) return false;
    const HWND parent = GetParent(window);
    const Field cursor_field = current.field;

    // Taking a look away needs no right to input.
    const bool own_window = is_current_window(parent) || kind == Press::cancel;
    const InputScope input{own_window ? window_handle() : parent};
    const WindowScope scope{own_window || input ? parent : nullptr};
    if (!scope) return false;
    if (!own_window && is_click(kind)) events.switch_window_id = current.window[window_def::window_id];
    if (!select_window_panel() || !select_field_of_control(window, current_container_window() != 0)) return false;

    FieldPressing pressing{window, !own_window || current.field != cursor_field};
    pressing.run(kind);
    if (!own_window) switch_to_panel_of(window);
    return !pressing.greyed();
}

bool field_window_active(HWND window) {
    if (!is_current_window(GetParent(window)) && converse_record[converse_data::switch_sw] == SwitchMode::keep_inside)
        return false;
    const HWND active = GetActiveWindow(); // only ever one of this thread's
    for (HWND ancestor = GetParent(window); ancestor != nullptr; ancestor = GetParent(ancestor))
        if (ancestor == active) return true;
    return false;
}

} // namespace wyn
