/*
 * Converts between the bytes of a definition and the text of a grid cell. property_as_text reads
 * and store_property_text writes, both choosing by the row's form, so the word for a zero byte and
 * the number kept in a twin have to be treated alike in the two directions. Items of the fixed
 * part are written in place, while variable items go through replace_variable_item, which cuts
 * them to the room that is left. Some definitions are recognised by the address of their buffer in
 * `session`, so a copy of one does not get the same treatment.
 */
#include "editor/properties/property_values.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/properties/property_panels.h"
#include "editor/quick_edit/variable_items.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {
namespace {

// In the 16-bit word of a row with a twin: the number is above 32,767 and is found in the twin.
constexpr int16_t see_twin = -1;
constexpr size_t number_list_columns = 25;

// Tests the address, since item 1 has this special layout in the repeat group's own buffer only;
// elsewhere it is an ordinary item.
bool is_repeat_source(const RecordBuffer& definition, VarItem item) {
    return &definition == &session.repeat && item.index == repeat_source.index;
}

// The largest variable part that replace_variable_item lets a definition grow to.
size_t variable_capacity(const RecordBuffer& definition) {
    // A stored definition, with all its parts, is measured by a 16-bit word.
    constexpr size_t of_any_definition = 32'000;
    if (&definition == &session.field) return field_var_capacity;
    return &definition == &session.panel ? panel_var_capacity : of_any_definition;
}

// What stands for a zero byte; empty where that is just no text.
std::string_view word_for_zero(const PropertyRow& row) {
    if (row.form == PropertyForm::default_text) return "Default";
    if (row.form == PropertyForm::yes_text) return "Yes";
    // A zero in a one-byte item is a choice and needs a word that can be typed back. Longer items
    // are just empty, and so are variable items, whose length here is 0.
    return row.item.length == 1 ? "No" : "";
}

bool is_line(const RecordBuffer& static_text) { return static_text[static_def::type] == StaticType::line; }

// A number in the character part is one byte, elsewhere a word. If the row has a twin, a word of
// -1 leads there, so 40,000 is shown from the twin; without a twin, -1 is shown as it is.
std::string number_as_text(const PropertyRow& row, const RecordBuffer& definition) {
    if (row.item.part == Part::character) return format_number(definition[row.item.byte()]);
    const int number = definition[row.item.word()];
    return row.twin && number == see_twin ? format_long(definition[*row.twin]) : format_number(number);
}

// The length is tested before a number is added, so the last one may run past the limit: at four
// columns each, blank included, six numbers take 24, a seventh still goes in, and the text ends at
// 28. An odd byte at the end is ignored.
std::string format_property_number_list(std::string_view words) {
    std::string text;
    for (size_t at = 0; at + sizeof(int16_t) <= words.size() && text.size() < number_list_columns;
         at += sizeof(int16_t))
        text += format_number(load<int16_t>(as_bytes(words), at)) + ' ';
    return text;
}

// The values follow a count and a width for each base field.
std::string_view format_repeat_values(const RecordBuffer& repeat) {
    if (repeat_def::source(repeat)[repeat_def::file_ind] < 0) return {};
    // Counts and widths together take twice the bytes of the base ids: if the ids take 6 bytes,
    // the values start 12 bytes into the item.
    return slice(variable_item(repeat, repeat_source), 2 * repeat[repeat_def::base_ids].size());
}

// Only the kinds whose value is a text of their length have one.
std::string format_default_picture(const RecordBuffer& field) {
    // Stays 0 for the other kinds, which then get no picture at all. A list's picture follows the
    // length of one item, not max_len.
    int length = 0;
    switch (ControlKind{field[field_def::ctrl_type]}) {
    case ControlKind::custom:
    case ControlKind::entry:
    case ControlKind::radio_button:
    case ControlKind::check_box:
    case ControlKind::vertical_scroll_bar:
    case ControlKind::horizontal_scroll_bar: length = field[field_def::max_len]; break;
    case ControlKind::list_box:
    case ControlKind::combo_box: length = field[field_def::item_len]; break;
    default: break;
    }
    return length == 0 ? std::string{} : "X(" + format_number(length, 3) + ')';
}

// A zero in the first byte means no value, whatever follows it. The format of the session's field
// then shows a picture made from the field's length, which is not written to the definition; other
// rows show their word for zero.
std::string plain_text(const PropertyRow& row, const RecordBuffer& definition) {
    const std::string_view text =
        row.item.is_variable() ? variable_item(definition, row.item.var_item()) : definition[row.item.text()];
    if (!text.empty() && text[0] != '\0') return std::string{text};
    const bool is_format = &definition == &session.field && row.item == field_def::fmt;
    return is_format ? format_default_picture(definition) : std::string{word_for_zero(row)};
}

// Two or more characters are read as hex digits, a single one as itself: 7 is the character with
// code 55, not the number 7.
uint8_t character_or_hex(std::string_view text) {
    text = trimmed(text);
    return text.size() > 1 ? parse_hex_pair(text) : load<uint8_t>(as_bytes(text), 0);
}

// Mirrors number_as_text: 40,000 on a row with a twin is stored as -1 in the word and as 40,000 in
// the twin. For a number that fits, the twin keeps its old content, which is not looked at unless
// the word is -1.
void store_number(const PropertyRow& row, const RecordBuffer& definition, std::string_view text) {
    if (row.item.part == Part::character) return definition.set(row.item.byte(), parse_digits(text));
    const int32_t number = parse_long(text);
    const bool needs_twin = row.twin && number > INT16_MAX;
    definition.set(row.item.word(), needs_twin ? see_twin : number);
    if (needs_twin) definition.set(*row.twin, number);
}

// An empty cell or the row's own word, matched exactly, clears the whole item to zero bytes, so
// that what property_as_text shows for zero can be stored again without turning into letters.
void store_characters(const PropertyRow& row, const RecordBuffer& definition, std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text == word_for_zero(row)) fill_bytes(definition.bytes(row.item.text()), 0);
    else definition.set(row.item.text(), text);
}

std::string file_reference(std::string_view name) {
    if (name.empty()) return {};
    // The string gets its full length first, because the view writes straight into its bytes.
    std::string reference(repeat_def::file_name.offset + name.size(), ' ');
    const RecordView source = RecordView::plain(as_writable_bytes(reference));
    source.set(repeat_def::file_ind, repeat_def::from_file);
    source.set(repeat_def::file_len, std::ssize(name));
    source.set(repeat_def::file_name, name);
    return reference;
}

// Only single texts are trimmed. Number lists are binary, where a byte of 32 can be half of a
// number, and blanks in lists of values may pad a value to its length, so both pass unchanged.
std::string variable_bytes(const PropertyRow& row, const RecordBuffer& definition, std::string_view text) {
    switch (row.form) {
    case PropertyForm::file_name: return file_reference(trimmed(text));
    case PropertyForm::number_list:
    case PropertyForm::discrete_values:
    case PropertyForm::range: return std::string{text};
    case PropertyForm::static_text:
        // A line keeps its character in the first byte; the text from the second byte on is
        // carried over as it was.
        if (is_line(definition))
            return static_cast<char>(character_or_hex(text)) + std::string{slice(definition[static_def::text], 1)};
        [[fallthrough]];
    default: return std::string{trimmed(text)};
    }
}

} // namespace

std::string property_as_text(const PropertyRow& row, const RecordBuffer& definition) {
    const uint8_t byte = definition[row.item.byte()];
    switch (row.form) {
    case PropertyForm::separator: return {};
    case PropertyForm::heading: return std::string{row.label};
    case PropertyForm::number:
    case PropertyForm::byte_number:
    case PropertyForm::key_number:
    case PropertyForm::font:
    case PropertyForm::colour: return number_as_text(row, definition);
    // Codes below the blank cannot be seen in a cell: 65 appears as A, 9 as a hex literal.
    case PropertyForm::char_or_hex: return byte >= ' ' ? std::string(1, static_cast<char>(byte)) : hex_literal(byte);
    case PropertyForm::bit_set: return hex_literal(byte);
    case PropertyForm::yes_no: return definition[row.item.flag()] ? "Yes" : "No";
    case PropertyForm::number_list: return format_property_number_list(definition[row.item.var_item()]);
    case PropertyForm::file_name: return std::string{repeat_file_name(definition)};
    case PropertyForm::repeat_values: return std::string{format_repeat_values(definition)};
    case PropertyForm::static_text:
        if (is_line(definition)) return hex_literal(load<uint8_t>(definition.bytes(static_def::text), 0));
        [[fallthrough]];
    default: return plain_text(row, definition);
    }
}

void store_property_text(const PropertyRow& row, RecordBuffer& definition, std::string_view text) {
    if (row.item.is_variable())
        return replace_variable_item(definition, row.item.var_item(), variable_bytes(row, definition, text));

    // Variable items have left above with their full text; only what is stored in place is cut to
    // the 30 bytes of a cell.
    text = slice(text, 0, grid_panel::cell_size);
    switch (row.form) {
    case PropertyForm::heading:
    case PropertyForm::separator: return;
    case PropertyForm::text:
    case PropertyForm::default_text:
    case PropertyForm::yes_text: return store_characters(row, definition, text);
    case PropertyForm::char_or_hex: return definition.set(row.item.byte(), character_or_hex(text));
    case PropertyForm::bit_set: return definition.set(row.item.byte(), parse_hex_pair(trimmed(text)));
    // Only a capital Y at the very start sets the flag. Any other text, an empty cell included,
    // clears it.
    case PropertyForm::yes_no: return definition.set(row.item.flag(), text.starts_with('Y'));
    default: return store_number(row, definition, text);
    }
}

std::string_view variable_item(const RecordBuffer& definition, VarItem item) {
    return is_repeat_source(definition, item) ? as_text(repeat_def::source(definition).part(Part::fixed))
                                              : definition[item];
}

// The new bytes may take the capacity less what the rest of the variable part uses, or the item's
// present size if that is more. With a capacity of 1,000 and 900 used by the rest, an item of 20
// bytes can grow to 100, while one of 150 keeps up to 150.
void replace_variable_item(RecordBuffer& definition, VarItem item, std::string_view bytes) {
    const std::string content{bytes}; // they may lie in the definition
    const size_t capacity = variable_capacity(definition);
    // A definition that came with more than that loses nothing.
    const size_t present = variable_item(definition, item).size();
    // The subtraction is unsigned: without the inner limit, a definition already over its capacity
    // would wrap round to an enormous room.
    const auto fitting = [&](size_t taken) {
        return slice(content, 0, std::max(capacity - std::min(taken, capacity), present));
    };
    if (is_repeat_source(definition, item)) {
        // The source runs to the end of the variable part, so the size of the part is its only
        // length. The part is therefore resized before the bytes are copied in behind the ids.
        const size_t ids = definition[repeat_def::base_ids].size();
        definition.resize(Part::variable, ids + fitting(ids).size());
        copy_bytes(slice(definition.part(Part::variable), ids), as_bytes(content));
    } else {
        // Comes before the next line, which takes the size of the whole part, less this item, as
        // the space used by the rest.
        if (&definition != &session.repeat) definition.fit_variable_part();
        definition.assign(item, fitting(definition.part(Part::variable).size() - definition[item].size()));
    }
}

std::string_view repeat_file_name(const RecordBuffer& repeat) {
    const RecordView source = repeat_def::source(repeat);
    if (source[repeat_def::file_ind] != repeat_def::from_file) return {};
    return repeat_def::named_file(source);
}

// AB and CD, held as ABCD with length 2, become "AB CD " at length 3 and AC at length 1. A short
// last value is treated like the others. An old length of 0 returns the values unchanged, as the
// loop could not advance with it.
std::string recut_values(std::string_view values, size_t old_length, size_t new_length) {
    if (old_length == 0 || old_length == new_length) return std::string{values};
    std::string recut;
    for (size_t at = 0; at < values.size(); at += old_length)
        recut += padded(values.substr(at, old_length), new_length);
    return recut;
}

// Horizontal scrolling counts as several lines, so such a field gets the long text editor for its
// initial value, and text_for_editing leaves that value as stored.
EntryKind entry_field_kind(const RecordBuffer& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    if (kind != ControlKind::custom && kind != ControlKind::entry) return EntryKind::none;
    const Usage usage = field[field_def::curs_skip];
    const bool has_lines =
        usage == Usage::multi_line || usage == Usage::multi_scroll || usage == Usage::horizontal_scroll;
    return has_lines ? EntryKind::multi_line : EntryKind::single_line;
}

// The control kind alone is not enough, since bitmap push buttons are image controls too.
bool is_hosted_control(const RecordBuffer& field) {
    return field[field_def::ctrl_type] == ControlKind::image && field[field_def::type] == FieldType::hosted_control;
}

} // namespace wyn::editor
