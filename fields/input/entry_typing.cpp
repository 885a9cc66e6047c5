#include "fields/input/entry_typing.h"

#include "controls/field_controls/field_control.h"
#include "controls/text/wide_text.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "fields/editing/edit_state.h"
#include "fields/editing/editing_modes.h"
#include "fields/editing/typing_rules.h"
#include "fields/format/field_format.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/validation/input_messages.h"
#include "fields/validation/value_checks.h"
#include "windows/classes/window_classes.h"
#include "windows/panel_window/commands.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"

#include <windows.h>

namespace wyn {
namespace {

// The control's own undo takes back a whole run of typing, so it cannot refuse one keystroke.
struct AcceptedText {
    HWND control = nullptr;
    std::wstring text;
};

AcceptedText accepted;

EntryText read_entry(HWND control) {
    std::wstring text(as_size(GetWindowTextLengthW(control)), L'\0');
    text.resize(as_size(GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1)));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto inside = [&](DWORD position) { return static_cast<int>(std::min<size_t>(position, text.size())); };
    return {text, inside(start), inside(end)};
}

void write_entry(HWND control, const EntryText& entry) {
    const Restore guard{notifications.edit_text_guard, true};
    SetWindowTextW(control, entry.text.c_str());
    SendMessageW(control, EM_SETMODIFY, TRUE, 0);
    SendMessageW(control, EM_SETSEL, as_size(entry.caret), entry.selection_end);
    SendMessageW(control, EM_SCROLLCARET, 0, 0);
}

// In the program's character set; its first byte when it has several, 0 when there is none.
uint8_t character_before_caret(const EntryText& entry) {
    const std::string bytes = entry.caret > 0 ? from_wide(entry.text.substr(as_size(entry.caret - 1), 1)) : "";
    return bytes.empty() ? 0 : static_cast<uint8_t>(bytes.front());
}

// Of a control that is changed while its field does not have the cursor, we can only suppose one typed character.
std::wstring text_before(HWND control, const EntryText& typed) {
    if (control == accepted.control) return accepted.text;
    std::wstring text = typed.text;
    return typed.caret > 0 ? text.erase(as_size(typed.caret - 1), 1) : text;
}

WhenFull configured_when_full() {
    if (has_edit_option(edit_option::refuse_when_full)) return WhenFull::refuse;
    return has_edit_option(edit_option::check_while_typing) ? WhenFull::cut : WhenFull::keep_all;
}

TypingRules rules_of_field(int typed_position) {
    TypingRules rules;
    rules.multiline = is_multiline_field();
    rules.limit = rules.multiline ? current.field[field_def::prog_len] - 1 : current.field[field_def::max_len];
    rules.insert_mode = edit_state.typing_mode.insert;
    rules.when_full = configured_when_full();
    if (is_picture_positioned()) rules.literals = field_literals();

    std::string scratch(edit_capacity, ' ');
    if (current.field[field_def::type] == FieldType::date && is_four_digit_year_at(scratch, typed_position))
        rules.four_digit_year = typed_position;
    return rules;
}

FormatFault numeric_fault(const EntryText& typed) {
    if (!has_edit_option(edit_option::check_while_typing) || is_picture_positioned() || typed.caret == 0 ||
        current.field[field_def::type] != FieldType::numeric)
        return FormatFault::none;
    return check_keystroke(static_cast<char>(character_before_caret(typed)), typed.caret - 1, field_format_rules());
}

} // namespace

void accept_entry_text() {
    if (!has_edit_option(edit_option::typing_rules)) return;
    HWND control = field_control_handle();
    accepted = {control, read_entry(control).text};
}

void forget_entry_text() { accepted = {}; }

void process_entry_update() {
    if (notifications.edit_text_guard || !has_edit_option(edit_option::typing_rules)) return;
    const bool deleted = std::exchange(edit_state.backspace_seen, false);
    HWND control = field_control_handle();
    const EntryText typed = read_entry(control);
    const TypingRules rules = rules_of_field(typed.caret - 1);
    if (rules.limit < 0) return;

    const std::wstring before = text_before(control, typed);
    if (converse_record[converse_data::wait_sw] == WaitMode::every_character)
        events.pending_key = deleted ? key::backspace : character_before_caret(typed);

    if (const FormatFault fault = deleted ? FormatFault::none : numeric_fault(typed); fault != FormatFault::none) {
        write_entry(control, undo_typing(before, typed));
        return show_input_error(message_for(fault));
    }
    const CorrectedEntry corrected = correct_entry(before, typed, deleted, rules);
    if (corrected.entry != typed) write_entry(control, corrected.entry);
    if (control == accepted.control) accepted.text = corrected.entry.text;
    if (corrected.full && skips_when_full()) events.pending_key = key::entry_full;
}

} // namespace wyn
