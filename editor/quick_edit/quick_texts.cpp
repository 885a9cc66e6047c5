/*
 * Carries the text box and the value box over into the definition buffers of the session, and
 * builds the text that shows an image list. The control type decides what a box means: a caption,
 * list entries, image names, an initial value, a format or a key. Texts of variable length go
 * through resize_field_var_item, which may refuse them, and what depends on such a text is mostly
 * changed only after it was stored. The field itself is not set here; only the panel definition
 * is, when a button brings a new key.
 */
#include "editor/quick_edit/quick_texts.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/items/item_measures.h"
#include "editor/keys/key_capture.h"
#include "editor/keys/key_lists.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/quick_edit/variable_items.h"
#include "editor/windows/editor_windows.h"
#include "fields/format/field_format.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_selection.h"
#include "fields/records/field_text.h"

namespace wyn::editor {
namespace {

constexpr size_t image_name_length = 12;

// The caption still has its "~", from which the mnemonic is found.
void set_caption_mnemonic_and_width(const RecordBuffer& field, std::string_view caption) {
    field.set(field_def::mnemonic, find_mnemonic(caption));
    widen_button_for_caption(field, caption);
}

// " OK" is stored as " OK " with a length of 4, while the mnemonic and the width are worked out
// from "OK". When the text does not fit, the length, mnemonic and width stay as they were too.
void set_push_button_text(RecordBuffer& field, std::string_view text) {
    // A leading blank is matched by one behind the text, which keeps it in the middle.
    const bool spaced = text.starts_with(' ');
    if (!resize_field_var_item(field, field_def::initial_val, padded(text, text.size() + (spaced ? 1 : 0)))) return;
    // Measured on the stored item, so that the added blank counts.
    field.set(field_def::max_len, std::ssize(field[field_def::initial_val]));
    set_caption_mnemonic_and_width(field, text.substr(spaced ? 1 : 0));
}

// A custom or entry field with a type or a special format keeps its value in the work form,
// without the formatting that was typed. Other fields, and those that cannot be selected, keep the
// text as it is.
void set_initial_value(RecordBuffer& field, std::string_view text) {
    const ControlKind kind = field[field_def::ctrl_type];
    const bool formatted =
        field[field_def::type] != FieldType::any || field[field_def::spec_fmt] == SpecialFormat::special;
    if (!formatted || (kind != ControlKind::custom && kind != ControlKind::entry) ||
        !select_field(field[field_def::id])) {
        resize_field_var_item(field, field_def::initial_val, text);
        return;
    }
    resize_field_var_item(field, field_def::initial_val, unformat_field_input(text, ValueForm::work).value);
    // Read back from the field, so that the display matches what is stored even when the new value
    // was refused.
    numeric_display_buffer = format_field_for_display(field[field_def::initial_val], ValueForm::work);
}

// The entries stand one after another at a fixed length, without separators. At a length of 10 the
// list takes 1000 entries, and further ones are dropped. The limit is below field_var_capacity,
// which the list shares with the other variable items of the field.
std::string list_of_entries(std::string_view text, size_t entry_length) {
    constexpr size_t longest_list = 10'000;
    std::string list;
    for (const std::string_view entry : split_at_commas(text))
        if (list.size() + entry_length <= longest_list) list += padded(entry, entry_length);
    return list;
}

void set_list_values(RecordBuffer& field, std::string_view text) {
    // These words are stored as they are, not padded like entries. Whatever follows "DIRLIST" is
    // cut off.
    if (text == "FILELIST" || text == "FONTLIST") store_list_entries(field, text);
    else if (text.starts_with("DIRLIST")) store_list_entries(field, "DIRLIST");
    else store_list_entries(field, list_of_entries(text, as_size(field[field_def::item_len])));
}

// The first two names have fixed places and the rest is taken over with its commas. In
// "A.BMP,B.BMP,x,y" the rest begins at 5 + 5 + 2 = 12 and is "x,y". There is always a first piece,
// even for an empty text. image_list_text goes the other way.
void set_image_list(RecordBuffer& field, std::string_view text) {
    const std::vector<std::string_view> pieces = split_at_commas(text);
    std::string value = padded(pieces[0], image_value_start);
    if (pieces.size() > 1) value += padded(pieces[1], image_name_length);
    if (pieces.size() > 2) value += text.substr(pieces[0].size() + pieces[1].size() + 2);
    resize_field_var_item(field, field_def::initial_val, value);
}

void set_button_key(const RecordBuffer& field, std::string_view value) {
    const KeyCode code = parse_digits(slice(value, 0, key_code_digits));
    if (code == field[field_def::help_key]) return;
    // Must come before the call below, which reads the key from session.field.
    field.set(field_def::help_key, code);
    add_button_key_to_panel();
}

// No format leaves no lengths either.
void set_value_format(RecordBuffer& field, std::string_view format) {
    if (resize_field_var_item(field, field_def::fmt, format)) take_value_lengths(field, expand_format(format));
}

// The format is passed on whether it suits a list or not; the check decides only if the user gets
// the message.
void set_list_format(RecordBuffer& field, std::string_view format) {
    const bool is_ignored = !suits_a_list(expand_format(format));
    take_list_format(field, format);
    if (!is_ignored) return;
    poll_input_release();
    show_editor_message("Non-alphanumeric format will be ignored", "Combobox or listbox", MessageIcon::exclamation);
}

} // namespace

// Empty pieces count: "a,,b" gives three, "a," gives two and an empty text gives one. The pieces
// point into the text, which must outlive them.
std::vector<std::string_view> split_at_commas(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(',', start) - start));
    return pieces;
}

// An empty box changes nothing. A value that begins with "No" stands for no format and clears it,
// but a button or image gets the value unchanged, to read a key code from its first digits.
void apply_field_value_box(std::string_view value) {
    RecordBuffer& field = session.field;
    if (value.empty() || !select_field(field[field_def::id])) return;
    const std::string_view format = value.starts_with("No") ? std::string_view{} : value;
    switch (field[field_def::ctrl_type]) {
    case ControlKind::push_button:
    case ControlKind::image: return set_button_key(field, value);
    case ControlKind::combo_box:
    case ControlKind::list_box: return set_list_format(field, format);
    default: return set_value_format(field, format);
    }
}

// Neither an empty box nor no_text clears anything here, unlike in apply_repeat_boxes.
void apply_field_text_box(std::string_view text) {
    RecordBuffer& field = session.field;
    if (text.empty() || text == no_text) return;
    switch (field[field_def::ctrl_type]) {
    case ControlKind::radio_button:
    case ControlKind::check_box:
        if (resize_field_var_item(field, field_def::caption, text)) set_caption_mnemonic_and_width(field, text);
        return;
    case ControlKind::combo_box:
    case ControlKind::list_box: return set_list_values(field, text);
    case ControlKind::image: return set_image_list(field, text);
    case ControlKind::push_button: return set_push_button_text(field, text);
    default: return set_initial_value(field, text);
    }
}

// A line has no text to set. A text of several lines keeps its width, while the others are widened
// for the new text.
void apply_static_text_box(std::string_view text) {
    RecordBuffer& label = session.static_text;
    if (text.empty() || text == no_text || label[static_def::type] == StaticType::line) return;
    label.assign(static_def::text, text);
    if (label[static_def::type] != StaticType::multi_line) widen_static_for_text(label);
}

std::string image_list_text() {
    const std::string_view value = session.field[field_def::initial_val];
    // The names are stored padded to fixed lengths, so the blanks are trimmed off before the
    // commas are put in.
    std::string text{trimmed(slice(value, 0, image_value_start))};
    text.append(",").append(trimmed(slice(value, image_value_start, image_name_length)));
    const std::string_view rest = slice(value, image_value_start + image_name_length);
    return rest.empty() ? text : text.append(",").append(rest);
}

// Adds the key of session.field to the control keys of the edited panel. A key that the button had
// before stays in the list, as nothing here takes it out.
void add_button_key_to_panel() {
    const KeyCode code = session.field[field_def::help_key];
    if (code == key::none) return;
    // The list is read afresh, since the whole definition is set again below.
    read_edit_panel_def();
    std::vector<KeyCode> keys = control_keys_of(session.panel);
    // A negative entry is the same key, returning without validation.
    if (std::ranges::any_of(keys, [&](KeyCode listed) { return std::abs(listed) == std::abs(code); })) return;
    keys.push_back(code);
    if (store_control_keys(session.panel, keys)) set_edit_panel_def();
}

} // namespace wyn::editor
