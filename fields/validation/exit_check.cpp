/*
 * Decides whether the current field's text lets the cursor go, and tidies the text on the way.
 * check_field_on_exit runs first_fault, which justifies and case-converts the text in place and
 * then tests it step by step until one test fails. The action shapes the outcome: it can waive the
 * required rule or let a faulty text through, and it may come back changed. When a window switch
 * is denied, the text as typed goes into kept_input, where take_kept_field_input finds it once the
 * same field and row are current again.
 */
#include "fields/validation/exit_check.h"

#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/editing/editing_modes.h"
#include "fields/format/field_format.h"
#include "fields/format/justify.h"
#include "fields/format/letter_case.h"
#include "fields/records/configured_defaults.h"
#include "fields/records/field_kinds.h"
#include "fields/records/tab_order.h"
#include "fields/validation/input_messages.h"
#include "fields/validation/value_checks.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// A field's handle stands for its window and panel too.
struct KeptInput {
    Field field;
    int displacement = 0;
    // As typed, from before justification and case conversion.
    std::string text;
};

// Holds one input at most. Each new exit check empties it first, so it stems from the latest
// check.
std::optional<KeptInput> kept_input;

// The rows of a repeat group share one field, so only the displacement tells them apart.
int displacement_of_current_field() { return repeat_of(current.field)[repeat_def::vert_disp]; }

size_t display_length() { return as_size(field_display_length()); }

// A click is backward when its target has the lower tab position: from position 5, a click on
// position 2 is. A target outside the tab order has position 0 and so counts as backward from any
// field that has a position.
bool moves_backward(KeyAction action) {
    if (!action.is(Action::click_field)) return action.is(Action::back_tab);
    return tab_order_index(events.clicked_field_id) < tab_order_index(current.field.id());
}

// The panel's override waives the rule for backward moves only. Going forward, a required field
// still has to be filled.
bool is_required(KeyAction action) {
    const OverrideRequired rule = current.panel[panel_def::override_req];
    const bool may_back_out = rule == OverrideRequired::yes_a || rule == OverrideRequired::yes_b;
    return current.field[field_def::required] == YesNo::yes && !(may_back_out && moves_backward(action));
}

// Where an empty value is shown as zeros, zeros are no input.
bool counts_as_empty_number(std::string_view text, const FormatRules& rules) {
    // With blank_stays_blank off, "0.00" counts as empty, because it has no digit but zero.
    return rules.type != ValueType::text && !rules.blank_stays_blank && !has_nonzero_digit(text);
}

// The range and the list are alternatives: a value inside the range passes without a look at the
// list, and one outside it still passes when the list has it. With a range of 10 to 20 and 99 in
// the list, both 15 and 99 are accepted. Where there is a list, it also decides the message,
// invalid_value instead of out_of_range.
InputMessage check_allowed_values(std::string_view value, const FormatRules& rules) {
    const RangeVerdict verdict = check_range(value, current.field[field_def::range_vals], rules);
    if (verdict == RangeVerdict::inside) return InputMessage::none;

    const std::string_view discrete = current.field[field_def::disc_vals];
    if (discrete.empty() || discrete.starts_with('\0'))
        return verdict == RangeVerdict::outside ? InputMessage::out_of_range : InputMessage::none;
    return is_discrete_value(value, discrete) ? InputMessage::none : InputMessage::invalid_value;
}

InputMessage first_fault(std::string& text, bool required) {
    if (is_multiline_field()) return InputMessage::none;
    const bool too_long =
        current.field[field_def::ctrl_type] == ControlKind::entry && trimmed(text).size() > display_length();
    // Blanks in the shown part mean an empty field only if the text is not too long. An empty
    // field skips the treatment and all further tests.
    if (!too_long && all_same_char(slice(text, 0, display_length()), ' '))
        return required ? InputMessage::required : InputMessage::none;

    apply_exit_treatment(text);
    const std::string_view shown = slice(text, 0, display_length());
    if (current.field[field_def::imbed_blanks] == YesNo::no && has_embedded_blanks(shown))
        return InputMessage::embedded_blanks;
    if (too_long) return InputMessage::too_long;

    const FormatRules rules = field_format_rules();
    const DeeditedValue deedited = deedit(text, ValueForm::checked, rules);
    if (deedited.fault != FormatFault::none) return message_for(deedited.fault);
    // Tested after de-editing, so that a format fault is reported before a missing value.
    if (required && counts_as_empty_number(shown, rules)) return InputMessage::required;
    return check_allowed_values(deedited.value, rules);
}

// The click that brought the user over from another window arrives as a click on the field it has just entered.
bool is_click_on_itself(const FieldEdit& edit, KeyAction action) {
    return !edit.changed && action.is(Action::click_field) && events.clicked_field_id == current.field.id() &&
           converse_record[converse_data::key] == key::mouse;
}

bool denies_switches() { return static_cast<SwitchMode>(saved_switch_setting()) == SwitchMode::report_denied; }

} // namespace

// Works on a span over the text, so its length stays the same and whatever lies beyond the display
// length is untouched. A picture-positioned field is not justified, but its case is still
// converted.
void apply_exit_treatment(std::string& text) {
    const std::span<char> shown = slice(std::span<char>{text}, 0, display_length());
    switch (is_picture_positioned() ? Justify::none : current.field[field_def::justify]) {
    case Justify::left: left_justify_text(shown); break;
    case Justify::right: right_justify_text(shown); break;
    case Justify::centre: centre_text(shown); break;
    default: break;
    }
    switch (default_case_of_field(current.field)) {
    case LetterCase::upper: upper_case_text(shown); break;
    case LetterCase::lower: lower_case_text(shown); break;
    case LetterCase::first_upper: capitalize_first(shown); break;
    default: break;
    }
}

void apply_unchecked_exit_treatment(std::string& text) {
    if (current.panel[panel_def::ignore_edits] || is_multiline_field()) return;
    apply_exit_treatment(text);
}

// Takes a copy, since first_fault rewrites the text it is given.
bool is_valid_field_text(std::string text) { return first_fault(text, false) == InputMessage::none; }

InputMessage check_field_on_exit(FieldEdit& edit, KeyAction& action) {
    forget_kept_field_input();
    if (current.panel[panel_def::ignore_edits]) {
        action = action.with(key_flag::no_validation);
        return InputMessage::none;
    }
    if (is_click_on_itself(edit, action)) return InputMessage::none;

    // Copied before first_fault changes edit.text; kept_input needs the untreated text.
    std::string as_typed = edit.text;
    const InputMessage fault = first_fault(edit.text, is_required(action));
    if (fault == InputMessage::none) {
        // Valid data loses the flag here; a faulty text keeps it and is let through below.
        if (current.panel[panel_def::always_pass_data]) action = action.without(key_flag::no_validation);
        return fault;
    }
    // Stands after the check, so that even an exit without validation has its text justified and
    // case-converted.
    if (action.has(key_flag::no_validation)) return InputMessage::none;
    if (action.is(Action::switch_window) && denies_switches()) {
        kept_input = {current.field, displacement_of_current_field(), std::move(as_typed)};
        // The answer is none, so the caller learns of the refused switch from the changed action
        // alone.
        action.action = Action::switch_denied;
        return InputMessage::none;
    }
    events.drop_input();
    return fault;
}

std::optional<std::string> take_kept_field_input() {
    // On another field or row the input stays kept, and the call changes nothing.
    if (!kept_input || kept_input->field != current.field ||
        kept_input->displacement != displacement_of_current_field())
        return std::nullopt;
    events.clicked_field_id = static_cast<int16_t>(current.field.id());
    return std::exchange(kept_input, std::nullopt)->text;
}

void forget_kept_field_input() { kept_input.reset(); }

} // namespace wyn
