/*
 * Runs the input of push buttons, icons with hosted controls, and check fields. Each routine gives
 * the field its focus, takes keys until one yields an action that leaves the field, passes that
 * action to finish_field_exit and refreshes the control where there is one. Keys go through the
 * converse record, where a key may be replaced before it is classified or before the exit is
 * finished. A mnemonic can also leave a pending key behind and let the wait go on.
 */
#include "fields/input/button_input.h"

#include "controls/borders/selection_rect.h"
#include "controls/field_controls/button_control.h"
#include "controls/hosted/control_values.h"
#include "core/converse/group_selection.h"
#include "core/converse/key_classifier.h"
#include "core/converse/mnemonics.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "fields/input/active_edit.h"
#include "fields/input/field_input.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "fields/records/selection_state.h"
#include "windows/events/focus.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

// None while the cursor stays in the field.
using Exit = std::optional<KeyAction>;

bool in_group() { return current.field[field_def::group_id] != 0; }

// On a button, a mnemonic works without Alt.
Exit apply_field_mnemonic() {
    std::optional<int> code = mnemonic_character(last_key());
    if (!code) return {};
    const Mnemonic target = apply_mnemonic_key(*code);
    // Any other result leaves the cursor where it is, and the wait continues.
    if (target != Mnemonic::button && target != Mnemonic::field) return {};

    if (!current.panel[panel_def::v2_mnemonics]) {
        // Without v2_mnemonics the character itself becomes the key, and its action ends the wait
        // whatever its class.
        converse_record.set(converse_data::key, *code);
        return classify_key();
    }
    // Here the target button is noted as the clicked field and Enter is left pending. The empty
    // answer sends wait_on_button round again instead of ending it.
    if (target == Mnemonic::button) events.clicked_field_id = events.key_item_id;
    events.pending_key = key::enter;
    return {};
}

// A push button's control sees to the space bar itself.
enum class PressedBy { enter, enter_or_space };

KeyAction wait_on_button(PressedBy pressed_by) {
    for (;;) {
        const int code = wait_next_key();
        const KeyCode own_key = current.field[field_def::help_key];
        const bool presses = code == key::enter || (code == key::spacebar && pressed_by == PressedBy::enter_or_space);
        // A press is reported as the button's own key if it has one, otherwise as the key that was
        // struck. The record must be set before classify_key(), so that the action fits the
        // replaced key.
        converse_record.set(converse_data::key, presses && own_key != key::none ? own_key : code);

        const KeyAction action = classify_key();
        // A key that moves inside a field leaves the button only if it belongs to a group; a lone
        // button has nowhere to move to and goes on waiting.
        if (action.ends_field() || (action.has(key_flag::in_field) && in_group())) return action;
        if (current.field[field_def::mnemonic] == 0) continue;
        if (const Exit exit = apply_field_mnemonic()) return *exit;
    }
}

// A protected text button shows that it has the cursor by taking on the cursor colour.
class [[nodiscard]] TextButtonHighlight {
public:
    TextButtonHighlight() {
        // All three conditions must hold: a text button, a cursor colour, and protection.
        // Otherwise own_colour_ stays empty and the destructor changes nothing.
        if (current.field[field_def::spec_fmt] != SpecialFormat::button_text ||
            current.field[field_def::cur_colr] == 0 || current.field[field_def::output] != Protection::protect)
            return;
        // The colour is saved first because show_in() overwrites it in the field record.
        own_colour_ = current.field[field_def::colr];
        show_in(current.field[field_def::cur_colr]);
    }
    ~TextButtonHighlight() {
        if (own_colour_) show_in(*own_colour_);
    }
    // A copy would put the colour back a second time, and possibly too early.
    TextButtonHighlight(const TextButtonHighlight&) = delete;
    TextButtonHighlight& operator=(const TextButtonHighlight&) = delete;

private:
    static void show_in(uint8_t colour) {
        current.field.set(field_def::colr, colour);
        show_field_occurrence(ImageLook::present);
    }

    std::optional<uint8_t> own_colour_;
};

KeyAction wait_on_icon() {
    // Lives until the function returns, so the field keeps the cursor colour throughout the wait
    // and gets its own back on every way out.
    const TextButtonHighlight highlight;
    const bool hosted = is_hosted_control();
    const bool has_window = hosted || current.field[field_def::curs_skip] == Usage::windowed;
    if (has_window) focus_current_control();
    else focus_panel_window();

    // The same call follows the wait under the same condition; keep the two paired.
    if (!hosted) draw_selection_rect();
    const KeyAction action = wait_on_button(PressedBy::enter_or_space);
    if (!hosted) draw_selection_rect();
    if (has_window) refresh_choice_control();
    return action;
}

// Answers whether the program's value has changed. A long value is not formatted, and not compared.
bool take_hosted_value() {
    const int length = current.field[field_def::prog_len];
    // The buffer has at least the edit capacity, and more if the program's value is longer.
    std::string text(as_size(std::max(length, edit_capacity)), ' ');
    if (!move_control_to_data(text)) return false;
    if (length > edit_capacity) {
        copy_padded(field_data_address(), text);
        return false;
    }
    // This has to be a copy, as storing overwrites the bytes it is compared with. The comparison
    // is of stored data, so a text that is written differently but stores the same bytes counts as
    // no change.
    const std::string before{as_text(field_data_address())};
    store_field_input(text);
    return as_text(field_data_address()) != before;
}

bool group_makes_the_choice() {
    // In such a group a selection ends the input of this field, and the mark is not flipped here.
    const SelectType type = current.panel.group(current.field[field_def::group_id])[group_def::select_type];
    return type == SelectType::automatic || type == SelectType::single;
}

void flip_check_mark() {
    // The new state is the opposite of the present one, and goes to the program's data as well as
    // to the control.
    const bool on = is_item_selected() == 0;
    set_item_selected(on, current.field[field_def::occurrence]);
    set_button_check(on);
}

Exit take_check_key(FieldEdit& edit) {
    const KeyAction action = read_key_action();
    if (action.is(Action::select)) {
        if (group_makes_the_choice()) {
            // Selecting an item that is already on is no change; an earlier change is kept.
            edit.changed |= is_item_selected() == 0;
            return action;
        }
        edit.changed = true;
        // The flip by itself does not leave the field: unless the action also ends it, the loop
        // takes the next key.
        flip_check_mark();
    } else if (action.has(key_flag::in_field) && in_group()) {
        return action;
    }
    if (action.ends_field()) return action;

    const std::optional<int> letter = mnemonic_character(last_key());
    // Keys that act inside the field are not tried as mnemonics.
    if (!letter || action.has(key_flag::in_field)) return {};
    if (in_group()) return group_mnemonic_field(*letter);
    // The field's own letter is turned into a pending select, so the mark is flipped by the branch
    // above and not by separate code.
    if (*letter == current.field[field_def::mnemonic]) events.pending_key = key::select;
    return {};
}

} // namespace

KeyAction input_push_button() {
    // The panel's default button shows the default state during input, any other button the
    // pressed state; the exit undoes the one that was set.
    const bool is_default = current.field.id() == current.panel[panel_def::def_pb];
    show_default_button_state(is_default);
    if (!is_default) set_button_pressed(true);
    focus_current_control();

    // A push button has no value of its own, so it never reports a change.
    const KeyAction action = finish_field_exit(wait_on_button(PressedBy::enter), false);
    refresh_choice_control();
    // A program that polls comes straight back, and the button should not flicker.
    if (last_key() == key::timeout) return action;
    if (is_default) show_default_button_state(false);
    else set_button_pressed(false);
    return action;
}

KeyAction input_icon_field() {
    const KeyAction action = wait_on_icon();
    // The order of the tests matters because take_hosted_value() stores into the program's data:
    // it must not run for a key that skips validation.
    const bool changed =
        current.field[field_def::hosted_program_value] && !action.has(key_flag::no_validation) && take_hosted_value();
    // A change that came from the control itself is reported as a selection if the field returns
    // when selected. The key is replaced before finish_field_exit, while the action remains the
    // one already classified.
    if (changed && last_key() == key::ocx && returns_when_selected())
        converse_record.set(converse_data::key, key::select);
    return finish_field_exit(action, changed);
}

KeyAction input_check_field() {
    // Publishes itself as the current edit for as long as this routine runs.
    ActiveEdit edit;
    // A field without a caption gets a focus rectangle, which is taken away again at the end.
    const bool needs_focus_rect = current.field[field_def::caption].empty();
    focus_current_control();
    if (needs_focus_rect) show_focus_rect();

    // Stays empty while keys are dealt with inside the field, so several flips can add up to one
    // reported change.
    Exit exit;
    while (!exit) exit = take_check_key(edit);
    const KeyAction action = finish_field_exit(*exit, edit.changed);
    refresh_choice_control();
    if (needs_focus_rect) hide_focus_rect();
    return action;
}

} // namespace wyn
