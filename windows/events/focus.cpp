/*
 * Moves the keyboard focus between the panel window, its controls and a tab control, and keeps the
 * caret and the dotted focus rectangle in step. The two focus setters first use up a pending
 * switch or click, then move the focus unless the wait mode leaves it alone. They note the control
 * in focus.focus_control, and on_set_focus reads it to pass on a focus that the window itself
 * receives. The rest of the state is shared through events, caret and capture.
 */
#include "windows/events/focus.h"

#include "controls/field_controls/field_control.h"
#include "controls/mouse/mouse_shapes.h"
#include "core/converse_record/converse_record.h"
#include "fields/records/field_queries.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "windows/creation/tab_pages.h"
#include "windows/events/wait_mode.h"
#include "windows/mouse/capture.h"
#include "windows/panel_window/activation.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The switch or click that brought the cursor here has done its work. A click that came with a switch
// is still to be reported in the new window: false then.
bool consume_switch_or_click() {
    // With a switch pending and field 7 clicked, the first call clears the switch, keeps the 7 and
    // answers false; the next call clears the 7 and answers true.
    if (std::exchange(events.switch_window_id, 0) != 0) return events.clicked_field_id == 0;
    events.clicked_field_id = 0;
    return true;
}

void settle_tab_focus() {
    if (focus.tab_focus == TabFocus::leaving) focus.tab_focus = TabFocus::none;
}

void show_owned_window_active() {
    if (current.window[window_def::ownr_id] != 0 && captions.caption_chain_start == nullptr)
        activate_caption_chain(window_handle());
}

// Windows clicks an unselected radio button that gets the focus. It does so at once or not at all, and a
// flag left standing would swallow the user's next click.
void focus_without_click(HWND control) {
    const Restore suppress{events.suppress_radio_click, true};
    SetFocus(control);
}

bool must_keep_its_focus(const Field& field, HWND control, HWND focused) {
    // An open list in an unprotected combo box keeps the focus where it is. The return covers
    // closed ones too, so a combo box never reaches the hosted test.
    if (field[field_def::ctrl_type] == ControlKind::combo_box)
        return field[field_def::output] != Protection::protect && SendMessageA(control, CB_GETDROPPEDSTATE, 0, 0) != 0;
    return is_hosted_control(field) && IsChild(control, focused);
}

void move_focus_to(const Field& field, HWND control) {
    const HWND focused = GetFocus();
    if (!field[field_def::no_bring_to_top]) BringWindowToTop(control);
    const bool elsewhere = focused != control || focus.tab_focus != TabFocus::none;
    // tab_control_takes_focus comes last because it changes tab_focus and may move the focus
    // itself.
    if (elsewhere && !must_keep_its_focus(field, control, focused) && !tab_control_takes_focus())
        focus_without_click(control);
    show_owned_window_active();
}

void invert_focus_rect() {
    const HWND control = field_control_handle();
    if (control == nullptr) return;
    RECT area = window_rect_in(control, window_handle());
    InflateRect(&area, 1, 1);
    const WindowDrawing guard;
    // DrawFocusRect inverts pixels, so a second call on the same area erases the first.
    DrawFocusRect(guard.dc(), &area);
}

void set_focus_rect(FocusRect state) {
    // Both none and hidden_while_inactive mean that nothing is drawn, so a change between them
    // must not invert.
    if ((state == FocusRect::shown) != (focus.focus_rect_state == FocusRect::shown)) invert_focus_rect();
    focus.focus_rect_state = state;
}

void create_caret(HWND window) {
    CreateCaret(window, nullptr, caret.width, caret.height);
    caret.state = CaretState::created;
    // The caret exists now but stays invisible unless this window owns the entry position.
    if (window != caret.window || caret.y == PanelCaret::nowhere) return;
    SetCaretPos(caret.x, caret.y);
    ShowCaret(window);
    caret.state = CaretState::shown;
}

} // namespace

bool converse_leaves_focus() { return leaves_focus(converse_record[converse_data::wait_sw]); }

void focus_current_control() {
    const Field field = current.field;
    const HWND control = field_control_handle(field);
    if (!consume_switch_or_click()) return;
    settle_tab_focus();
    // Without a control there is nothing to give the focus to, and taking it from every window would lose
    // the keys.
    if (control != nullptr && !converse_leaves_focus()) move_focus_to(field, control);
    // Noted even when the focus was left alone, so that on_set_focus can hand it to this control
    // later.
    focus.focus_control = control;
}

void focus_panel_window() {
    // Cleared before SetFocus below, or on_set_focus would pass the focus straight back to the old
    // control.
    focus.focus_control = nullptr;
    if (!consume_switch_or_click()) return;
    settle_tab_focus();
    if (converse_leaves_focus() || window_handle() == nullptr) return;
    if (!tab_control_takes_focus()) SetFocus(window_handle());
    set_mouse_shape(arrow_unless_chosen);
    show_owned_window_active();
}

bool tab_control_takes_focus() {
    if (focus.tab_focus == TabFocus::none) return false;
    const bool page = current.window[window_def::bor_type] == WindowBorder::tab;
    if (const HWND tabs = page ? find_tab_control(GetParent(window_handle())) : nullptr) {
        // A wanted focus is moved to the tabs once and becomes held. It stays held while the tabs
        // have the focus; otherwise the state falls back to none.
        if (focus.tab_focus == TabFocus::wanted) {
            focus.tab_focus = TabFocus::held;
            SetFocus(tabs);
            return true;
        }
        if (GetFocus() == tabs) return true;
    }
    focus.tab_focus = TabFocus::none;
    return false;
}

void show_focus_rect() { set_focus_rect(FocusRect::shown); }

void hide_focus_rect() { set_focus_rect(FocusRect::none); }

void repaint_focus_rect() {
    if (focus.focus_rect_state == FocusRect::shown) invert_focus_rect();
}

void put_caret_away_for_paint(HWND window) {
    if (events.capture_state == CaptureState::none || caret.state != CaretState::shown || window != caret.window)
        return;
    DestroyCaret();
    caret.state = CaretState::to_show_again;
}

void on_activate_app(bool active) {
    // A rectangle that was never shown stays none, so activating the application does not bring
    // one up.
    if (focus.focus_rect_state != FocusRect::none)
        set_focus_rect(active ? FocusRect::shown : FocusRect::hidden_while_inactive);
}

void on_set_focus(HWND window) {
    if (events.capture_state == CaptureState::released && caret.state != CaretState::to_show_again &&
        window == capture.capture_hwnd)
        resume_mouse_capture();
    create_caret(window);

    // A control noted by the focus setters goes first; a window around the panel window passes the
    // focus inward. A window is not its own child, so the panel window does not do this to itself.
    if (IsChild(window, focus.focus_control)) focus_without_click(focus.focus_control);
    else if (IsChild(window, window_handle())) SetFocus(window_handle());
}

void on_kill_focus(HWND window, HWND next) {
    if (caret.state != CaretState::none) DestroyCaret();
    caret.state = CaretState::none;

    // During a switch, the focus going from the newly activated window to one of its field
    // controls means that the click hit that field; consume_switch_or_click then keeps it for
    // reporting.
    if (events.switch_window_id == 0 || window != focus.pending_activation || !IsChild(window, next)) return;
    if (const int id = GetDlgCtrlID(next); is_field_control_id(id)) events.clicked_field_id = field_id_of_control(id);
}

} // namespace wyn
