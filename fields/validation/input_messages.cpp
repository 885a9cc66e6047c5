/*
 * Finds the text for an input fault and shows it to the user. The texts come from a table that is
 * read on first use, from the file that ?MSG names or else from the built-in defaults, and then
 * kept. check_keystroke_message tests one character against the current field's format and passes
 * a fault on to show_input_error.
 */
#include "fields/validation/input_messages.h"

#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "core/trace/application_hooks.h"
#include "fields/editing/edit_state.h"
#include "fields/format/character_sets.h"
#include "fields/format/field_format.h"
#include "fields/validation/message_table.h"
#include "fields/validation/value_checks.h"
#include "windows/desktop/screen_effects.h"
#include "windows/events/focus.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

// Filled once; a later change of the configuration or of the file does not reach it.
std::optional<InputMessageTable> messages;

// Unlike the program's data, the file is converted when the configuration says that texts are in the OEM set.
std::string in_display_characters(std::string content) {
    // Masking conversions_off out keeps that setting from stopping the conversion here.
    const CharacterSet set{main_options().ibm_flags & ~CharacterSet::conversions_off, main_options().euro_code};
    for (char& character : content)
        if (static_cast<uint8_t>(character) >= 0x80) character = translate_oem_to_ansi({&character, 1}, set).front();
    return content;
}

// The options are read first, because in_display_characters takes its character set from them.
// Without a name or a readable file the defaults stay.
InputMessageTable read_messages() {
    read_main_options();
    const std::optional<std::string> name = config_value("?MSG");
    const File file = name ? open_file_on_path(*name) : File{};
    return file ? parse_message_file(in_display_characters(file.read_rest())) : InputMessageTable{};
}

const InputMessageTable& message_table() {
    if (!messages) messages = read_messages();
    return *messages;
}

} // namespace

std::string_view input_error_text(InputMessage message) {
    // Message 1 has index 0. There is no text for none, and at() throws for a number outside the
    // table.
    return message_table().texts.at(static_cast<size_t>(message) - 1);
}

void show_input_error(InputMessage message) {
    if (message == InputMessage::not_numeric && has_decimal_option(decimal_option::numeric_error_beeps)) return beep();
    {
        // The inner block puts the selection back before the code below reads current.field to
        // place the focus.
        const Restore selection{current};
        const Restore justification{edit_state.edit_justify, 0};
        error_message_box(input_error_text(message), message_table().caption);
    }
    // The end of a click on another window may have come in meanwhile; its key is not meant for this field.
    if (events.switch_window_id != 0) events.drop_input();
    const ControlKind kind = current.field[field_def::ctrl_type];
    if (kind == ControlKind::entry || kind == ControlKind::combo_box) focus_current_control();
    else focus_panel_window();
}

bool check_keystroke_message(char character, int position) {
    const FormatFault fault = check_keystroke(character, position, field_format_rules());
    if (fault != FormatFault::none) show_input_error(message_for(fault));
    return fault == FormatFault::none;
}

} // namespace wyn
