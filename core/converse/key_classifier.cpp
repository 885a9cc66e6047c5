/*
 * Works out what one key or event means on the current panel, as an action with flags such as a
 * return to the program or skipped validation. The code comes from the converse record's KEY and
 * goes back there, often changed. KeyClassifier first rewrites the code, then tries it as an
 * event, then as a selection, and last as a cursor, control or help key. Details travel beside the
 * code in the shared events state: the clicked field, the menu option or button, and a second key
 * held pending.
 */
#include "core/converse/key_classifier.h"

#include "core/converse/initial_cursor.h"
#include "core/converse/mnemonics.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/menus/menu.h"
#include "core/panels/edited_panel.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/container_hooks.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "fields/editing/editing_modes.h"
#include "fields/keys/key_translation.h"
#include "fields/records/field_kinds.h"
#include "fields/records/output_state.h"
#include "windows/desktop/help.h"
#include "windows/events/input_wait.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

using key_action::to_program;

constexpr KeyFlags unchecked_return = key_flag::to_program | key_flag::no_validation;

bool on_a_field() { return !in_no_field_mode() && current.field; }

bool every_key_returns() { return converse_record[converse_data::wait_sw] == WaitMode::every_key; }

KeyFlags click_flags() {
    const MouseMode mode = converse_record[converse_data::mouse_sw];
    return mode == MouseMode::clicks || mode == MouseMode::all_clicks ? key_flag::to_program : 0;
}

// Reads events.key_item_id, so the option must be stored there before this is called.
KeyFlags menu_check_flags() { return is_menu_option_checked(events.key_item_id) ? key_flag::no_validation : 0; }

KeyAction menu_action() { return to_program(Action::menu).with(menu_check_flags()); }

KeyAction switch_action() {
    const bool for_menu = current.window[window_def::toolbar_rows] != 0 && events.pending_key == key::menu;
    return to_program(Action::switch_window).with(for_menu ? menu_check_flags() : 0);
}

// Enter is the program's own in a row that returns on entry and is chosen as a whole.
bool row_takes_enter() {
    return current.field[field_def::return_on_entry] && selects_whole_rows(repeat_of(current.field));
}

// Where this holds, the spacebar is text and must not return the field as selected.
bool takes_typing() {
    const bool has_text = is_custom_field() || current.field[field_def::ctrl_type] == ControlKind::entry;
    return has_text && !is_output_only() && !is_protected();
}

// A button keeps the key it returns where other fields keep their help key, so it asks for the field left last.
bool is_field_help_key(int code) {
    if (!on_a_field() || current.field[field_def::help_key] != code) return false;
    if (!is_keyed_button()) return true;
    const Field last = current.panel.field(converse_record[converse_data::last_fld_id]);
    return last && !is_keyed_button(last) && last[field_def::help_key] == code;
}

// One key on its way from what was pressed to what it means.
class KeyClassifier {
public:
    explicit KeyClassifier(int code) : code_{code} {}

    int code() const { return code_; }

    // Rewriting comes first because it can turn Enter or an Alt key into key::mouse, which
    // event_action must then see. Help is added last, since it takes a key that no cursor or menu
    // action has claimed.
    KeyAction classify() {
        rewrite();
        if (const std::optional<KeyAction> action = event_action()) return *action;
        if (code_ == key::spacebar || (own_synonym_ && on_a_field() && is_custom_field()))
            return select({Action::none, flags_}).with(every_key_returns() ? key_flag::to_program : 0);

        KeyAction action = add_help(add_return(cursor_action()));
        // The empty action drops the flags gathered so far, so a greyed button's key asks for
        // nothing, though code() still gives the rewritten key.
        if (mnemonic_ == Mnemonic::greyed_button) return {};
        if (mnemonic_ == Mnemonic::button && action.is(Action::none)) action.action = Action::button;
        return action;
    }

private:
    void rewrite() {
        // A panel being edited skips both steps. Otherwise synonyms come first, so that a key
        // whose synonym is Enter can reach the default button too.
        if (!is_being_edited(current.panel)) {
            apply_synonym();
            if (code_ == key::enter && !row_takes_enter()) enter_to_default_button();
        }
        if (current.panel[panel_def::v2_mnemonics] && ((code_ >= 'A' && code_ <= 'z') || mnemonic_character(code_)))
            mnemonic_key_to_field(code_);
        if (code_ == key::in_event_detail) {
            code_ = events.event_detail;
            mnemonic_ = Mnemonic::button;
        }
        // This Enter arises after the default button step above, so that step does not see it.
        if (code_ == key::double_click) {
            if (current.panel[panel_def::double_click_not_enter]) flags_ |= key_flag::to_program;
            else code_ = key::enter;
        }
        if (is_mnemonic_key(code_)) apply_alt_key();
        if (code_ == key::close) close_to_escape();
    }

    // A key without a synonym stays as it is. One listed as its own synonym also keeps its code,
    // but own_synonym_ is set and classify treats it as a selection in a custom field.
    void apply_synonym() {
        const std::optional<int> synonym = synonym_of(code_);
        own_synonym_ = synonym == code_;
        code_ = synonym.value_or(code_);
    }

    void enter_to_default_button() {
        const int16_t button_id = current.panel[panel_def::def_pb];
        if (button_id == 0) {
            offer_to_container(find_container_default_button);
            return;
        }
        if (current.field[field_def::ctrl_type] == ControlKind::push_button) return;

        // The click brings Enter back to the button, so it needs a pass in which the button can be current;
        // where the cursor stays free it would come round for ever, and the button's key is taken instead.
        const Restore selection{current.field};
        const std::optional<int> button_key = default_button_key();
        if (!button_key) return;
        code_ = *button_key;
        if (keeps_free_cursor() || is_output_only()) return;
        // With def_pb 12, say, the key becomes a mouse click on field 12 with Enter pending, and
        // click_action turns that into leaving for the field.
        code_ = key::mouse;
        events.clicked_field_id = button_id;
        events.pending_key = key::enter;
    }

    // The code is passed by reference: a button puts its own key there, a field puts key::mouse,
    // which event_action later takes as a click. The container is asked when the panel has no
    // match.
    void apply_alt_key() {
        const Mnemonic found = apply_mnemonic_key(code_);
        if (found == Mnemonic::button || found == Mnemonic::greyed_button) mnemonic_ = found;
        if (found == Mnemonic::none && offer_to_container(container_function_key_action)) mnemonic_ = Mnemonic::button;
    }

    // The hook gets and gives back the key through the converse record's KEY, which is read again
    // even when the hook declines.
    bool offer_to_container(bool (*takes_key)()) {
        if (current_container_window() == 0) return false;
        converse_record.set(converse_data::key, code_);
        const bool taken = takes_key();
        code_ = converse_record[converse_data::key];
        if (taken) flags_ |= key_flag::to_program;
        return taken;
    }

    // If a push button returns Escape, closing acts as that key. If none is found, key::close
    // itself goes to the program, and the assignment discards flags gathered earlier.
    void close_to_escape() {
        int escape = key::escape;
        if (apply_mnemonic_key(escape) == Mnemonic::none) flags_ = unchecked_return;
        else code_ = key::escape;
    }

    // No value means an ordinary key, which classify goes on to examine. Results built from plain
    // keep the flags gathered by rewrite; those built by to_program start afresh.
    std::optional<KeyAction> event_action() {
        const KeyAction plain{Action::none, flags_};
        switch (code_) {
        case key::sys_shutdown:
        case key::app_close:
        case key::timeout: return plain.with(unchecked_return);
        case key::ocx: return to_program(Action::hosted_event);
        case key::click_right:
        case key::double_right: return to_program(Action::right_click);
        case key::click_outside: return plain.with(click_flags());
        case key::mouse:
        case key::scroll_click: return click_action();
        case key::size: return to_program(Action::size);
        case key::more: return to_program(Action::more);
        case key::menu: return menu_action();
        case key::switch_window: return switch_action();
        case key::select: return select(key_action::in_field(Action::select));
        case key::find_dialog:
        case key::notify_icon:
        case key::split: return plain.with(key_flag::to_program);
        default: return std::nullopt;
        }
    }

    KeyAction click_action() {
        // A negative id asks to skip validation: -7 becomes field 7 and gains no_validation, while
        // a plain 7 goes without that flag.
        if (events.clicked_field_id < 0) {
            events.clicked_field_id = static_cast<int16_t>(-events.clicked_field_id);
            return key_action::leave(Action::click_field).with(key_flag::no_validation);
        }
        if (events.clicked_field_id > 0) return key_action::leave(Action::click_field);

        const KeyAction click = key_action::in_field(Action::click);
        if (code_ != key::mouse) return click;
        return (on_a_field() && mouse_in_field() ? select(click) : click).with(click_flags());
    }

    // A choice button reports key::select whatever selected it. Other fields do so when they
    // return on selection, except that a spacebar in a field that takes typing is left as text.
    KeyAction select(KeyAction action) {
        if (!on_a_field()) return action;
        if (is_choice_button()) {
            code_ = key::select;
            action = key_action::in_field(Action::select).with(action.flags);
        }
        if (!returns_when_selected() || (code_ == key::spacebar && takes_typing())) return action;
        code_ = key::select;
        return action.with(key_flag::to_program);
    }

    KeyAction cursor_action() const {
        const std::optional<KeyAction> action = cursor_key_action(code_);
        if (!action) return code_ == key::mouse_move ? to_program() : KeyAction{Action::none, flags_};
        if (in_no_field_mode() && (action->is(Action::up) || action->is(Action::down)))
            return key_action::in_field(action->action);
        TypingMode& mode = edit_state.typing_mode;
        // Classifying has a lasting effect here: a second pass over the same Insert would flip the
        // mode back.
        if (action->is(Action::insert) && mode.chosen) mode.insert = !mode.insert;
        return *action;
    }

    // When every key returns, Insert is the exception and menu accelerators are not tried.
    // Otherwise a control key can act as an accelerator only if the panel lets accelerators
    // override it.
    KeyAction add_return(KeyAction action) {
        if (every_key_returns()) {
            if (!action.is(Action::insert)) action = action.with(key_flag::to_program);
        } else if (!action.has(key_flag::to_program)) {
            const KeyFlags control = control_key_flags(code_);
            const bool may_accelerate = control == 0 || current.panel[panel_def::accelerator_overrides_key];
            action = may_accelerate && accelerate() ? menu_action() : action.with(control);
        }
        return is_panel_key(panel_def::edit_ov_key) ? action.with(key_flag::no_validation) : action;
    }

    // Codes from the spacebar to 255 are characters, so 'A' (65) is not looked up. On a match the
    // option id is stored before the caller builds its menu action from it.
    bool accelerate() {
        const bool is_character = code_ >= key::spacebar && code_ <= UINT8_MAX;
        if (is_character || !frame_window_of(current.window)[window_def::has_menu_accelerators]) return false;
        const int option = find_menu_option_by_key(code_);
        if (option == 0) return false;
        events.key_item_id = static_cast<int16_t>(option);
        code_ = key::menu;
        return true;
    }

    // Field help is tried before panel help, so a key set for both opens the field's.
    KeyAction add_help(KeyAction action) const {
        if (!action.is(Action::none) || window_has_capture() || code_ == key::none) return action;
        if (is_field_help_key(code_)) return {Action::field_help, unchecked_return};
        return is_panel_key(panel_def::help_key) ? KeyAction{Action::panel_help, unchecked_return} : action;
    }

    bool is_panel_key(Word item) const { return code_ != key::none && current.panel[item] == code_; }

    int code_;
    KeyFlags flags_ = 0;
    bool own_synonym_ = false;
    Mnemonic mnemonic_ = Mnemonic::none;
};

} // namespace

bool window_has_capture() {
    return events.capture_state != CaptureState::none &&
           window_table.capture_window_id == current.window[window_def::window_id];
}

// If show_help answers false, the menu choice is returned like another.
int wait_next_key() {
    int code = wait_for_event();
    while (code == key::menu && events.key_item_id == converse_data::help_contents_menu_id &&
           show_help(HelpType::contents))
        code = wait_for_event();
    return code;
}

// KEY is written back after classification, so later readers of the record see the rewritten code,
// such as key::select for a spacebar on a choice button.
KeyAction classify_key() {
    KeyClassifier classifier{converse_record[converse_data::key]};
    const KeyAction action = classifier.classify();
    converse_record.set(converse_data::key, classifier.code());
    return action;
}

KeyAction read_key_action() {
    const int code = wait_next_key();
    converse_record.set(converse_data::key, code);
    return classify_key();
}

} // namespace wyn
