/*
 * Expands a directive that names a piece of a record into that piece's text. expand_item_value
 * parses either spelling, digits or names, into one ItemForm, picks the record by directive code
 * and current selection, and formats the bytes by area. A result without a value drops the
 * template line, whereas a blank or a zero keeps it. The literal functions at the end go the other
 * way and turn texts such as SP or X'1B' back into bytes.
 */
#include "generator/template/item_values.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "generator/template/directive_switch.h"
#include "wyn/record_buffer.h"
#include "wyn/records/field_def.h"
#include "wyn/records/font_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/static_def.h"

namespace wyn::generator {
namespace {

constexpr std::string_view upper_hex_digits = "0123456789ABCDEF";
constexpr uint8_t first_unprintable = 127;

enum class ItemArea : char { lens = 'L', numeric = 'N', character = 'C', variable = 'V', raw = 'R' };
enum class NumberKind : char { none = 0, word = 'N', unsigned_word = 'U', long_word = 'L' };

// Both spellings end up here with an offset from 0: $032C8(1) and a named char (9:1) both have
// offset 8 and length 1.
struct ItemForm {
    ItemArea area{};
    char variable_letter = 0;
    int64_t offset = 0;
    int64_t length = 0; // counts when no kind of number is named in its place
    NumberKind number = NumberKind::none;
};

enum class OtherDollar { is_zero, has_digits };

// Decimal digits or a value directive; the cursor moves on to the first of the stops.
int64_t take_number(Run& run, Cursor& cursor, std::string_view stops, OtherDollar other = OtherDollar::is_zero) {
    cursor.skip_spacing();
    if (at_value_directive(cursor)) {
        const Expansion value = take_operand_piece(run, cursor);
        // Whatever stands between the value and the stop is skipped, so the caller can test for
        // its delimiter next.
        cursor.take_until(stops);
        return parse_long(value.value_or(""));
    }
    const std::string_view text = cursor.take_until(stops);
    // A dollar sign that begins no value directive makes an offset 0. In a length, the text goes
    // to parse_long as it is.
    return text.starts_with('$') && other == OtherDollar::is_zero ? 0 : parse_long(text);
}

void take_length(Run& run, Cursor& cursor, ItemForm& form) {
    cursor.skip_spacing();
    // A letter N, U or L in front names the kind of number, and numeric_item_text then ignores the
    // length.
    if (cursor.at_one_of("NUL")) form.number = NumberKind{cursor.take()};
    form.length = take_number(run, cursor, ")", OtherDollar::has_digits);
    cursor.take_if(')');
}

ItemForm parse_item_form_digits(Run& run, Cursor& cursor) {
    ItemForm form{ItemArea{cursor.take()}};
    // In the variable area a second letter names the item, and it has to be taken before the
    // offset's digits.
    if (form.area == ItemArea::variable) form.variable_letter = cursor.take();
    form.offset = take_number(run, cursor, "(");
    if (cursor.take_if('(')) take_length(run, cursor, form);
    return form;
}

ItemForm parse_item_form_named(Run& run, Cursor& cursor) {
    // In a name like var-b the item's letter is the fifth character. The other areas fill
    // variable_letter too, but do not use it.
    constexpr size_t letter_position = std::string_view{"var-"}.size();
    ItemForm form{ItemArea{to_upper_ascii(cursor.peek())}};
    form.variable_letter = to_upper_ascii(load<char>(as_bytes(cursor.take_until("(")), letter_position));
    if (!cursor.take_if('(')) return form;
    form.offset = -1; // positions count from 1
    // Positions joined by plus signs add up: (9+2:1) gives -1 + 9 + 2 = 10. A position of 0 leaves
    // -1, for which expand_item_value drops the line.
    do form.offset += take_number(run, cursor, "+:)");
    while (cursor.take_if('+'));
    if (cursor.take_if(':')) take_length(run, cursor, form);
    else cursor.take_if(')');
    return form;
}

std::string byte_to_hex(uint8_t byte) { return {upper_hex_digits[byte / 16], upper_hex_digits[byte % 16]}; }
std::string byte_to_hex_literal(uint8_t byte) { return "X'" + byte_to_hex(byte) + "'"; }

std::string hex_text(ConstBytes bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += byte_to_hex(byte);
    return text;
}

template <class T>
Expansion number_at_start(ConstBytes bytes) {
    // A piece too short for the number drops the line, so load does not read past its end.
    return bytes.size() >= sizeof(T) ? Expansion{std::to_string(load<T>(bytes, 0))} : drop_line;
}

Expansion number_text(ConstBytes bytes, NumberKind kind) {
    switch (kind) {
    case NumberKind::word: return number_at_start<int16_t>(bytes);
    case NumberKind::unsigned_word: return number_at_start<uint16_t>(bytes);
    default: return number_at_start<int32_t>(bytes);
    }
}

// A named kind wins over the length. Without one, 2 and 4 bytes read as signed numbers, and any
// other length gives 0 as long as the offset still lies within the part.
Expansion numeric_item_text(ConstBytes part, const ItemForm& form) {
    const ConstBytes bytes = slice(part, form.offset);
    if (form.number != NumberKind::none) return number_text(bytes, form.number);
    if (form.length == sizeof(int16_t)) return number_text(bytes, NumberKind::word);
    if (form.length == sizeof(int32_t)) return number_text(bytes, NumberKind::long_word);
    return bytes.empty() ? drop_line : Expansion{"0"};
}

// The order of the tests counts. A leading zero byte gives LV whatever follows it, and blanks give
// SP, unless splv_off is set, when blanks come out as a single one. A lone control character such
// as byte 27 becomes X'1B'.
std::string character_item_text(const Run& run, ConstBytes bytes) {
    const std::string_view text = as_text(bytes);
    if (text.empty()) return " ";
    if (!run.splv_off && text.front() == '\0') return "LV";
    if (!run.splv_off && all_same_char(text, ' ')) return "SP";
    if (trimmed(text).empty()) return " ";
    if (text.size() == 1 && (is_control(text.front()) || bytes.front() >= first_unprintable))
        return byte_to_hex_literal(bytes.front());
    return std::string{trimmed(text)};
}

// Item A is the whole part.
ConstBytes variable_item(const Definition& record, char letter) {
    if (letter == 'A') return record.part(Part::variable);
    // B is item 1 and Z is item 25. Any other character, a lower-case letter included, finds
    // nothing.
    return letter > 'A' && letter <= 'Z' ? record.bytes(VarItem{static_cast<uint8_t>(letter - 'A')}) : Bytes{};
}

Expansion defined_item_text(const Run& run, const Definition& record, const ItemForm& form) {
    if (!record) return drop_line;
    switch (form.area) {
    case ItemArea::lens: return numeric_item_text(record.part(Part::lens), form);
    case ItemArea::numeric: return numeric_item_text(record.part(Part::numeric), form);
    case ItemArea::character: {
        const Bytes bytes = slice(record.part(Part::character), form.offset);
        // The end is checked before the length is applied, because character_item_text would turn
        // no bytes into a blank. The variable area below does just that and keeps its line.
        return bytes.empty() ? drop_line : Expansion{character_item_text(run, slice(bytes, 0, form.length))};
    }
    case ItemArea::variable: {
        const ConstBytes bytes = slice(variable_item(record, form.variable_letter), form.offset);
        // A missing or short word in a variable item counts as 0 instead of dropping the line.
        if (form.number == NumberKind::word) return number_text(bytes, form.number).value_or("0");
        return character_item_text(run, slice(bytes, 0, form.length));
    }
    default: return drop_line;
    }
}

// Without a kind of number, each byte becomes two hex digits, so 3 bytes give 6 characters.
Expansion raw_item_text(ConstBytes record, const ItemForm& form) {
    if (form.number != NumberKind::none) return number_text(slice(record, form.offset), form.number);
    return unless_empty(hex_text(slice(record, form.offset, form.length)));
}

Expansion format_raw_record(Run& run, Code code, const ItemForm& form) {
    switch (code) {
    case Code::panel_item: return raw_item_text(run.panel().panel_record, form);
    case Code::menu_item: return raw_item_text(run.panel().menu_record, form);
    case Code::font_item: return raw_item_text(run.host.fonts_record(), form);
    case Code::colours_item: return raw_item_text(run.host.colours_record(), form);
    default: return drop_line;
    }
}

// The innermost item decides: a static first, then the field of a field loop, then the panel
// itself.
int font_id_in_context(Run& run) {
    const Selection& selected = run.selection();
    if (selected.is_on_static()) return (*selected.static_item)[static_def::font_id];
    if (selected.in_field_loop) return selected.field->definition[field_def::font_id];
    return run.panel().definition[panel_def::font_id];
}

Definition font_in_context(Run& run) {
    static constexpr Layout no_font{{8, font_def::entry_num_len, 6, 1}};
    const int id = font_id_in_context(run);
    const Definition font = id > 0 ? run.host.font(id) : Definition{};
    // This record stands in when there is no font, because defined_item_text drops the line for an
    // empty Definition.
    return font ? font : Definition{RecordBuffer{no_font}};
}

// Null when there is no such item just now.
const Definition* selected_record(Run& run, Code code) {
    const Selection& selected = run.selection();
    switch (code) {
    case Code::panel_item: return &run.panel().definition;
    case Code::menu_item: return &run.panel().menu;
    case Code::window_item: return &run.panel().window;
    case Code::static_item: return selected.static_turn ? selected.static_item : nullptr;
    case Code::field_item: return selected.static_turn || !selected.field ? nullptr : &selected.field->definition;
    case Code::group_item: return selected.static_turn ? nullptr : selected.group;
    case Code::repeat_item: return selected.static_turn ? nullptr : selected.repeat;
    default: return nullptr;
    }
}

// The form is exact: a capital X, two digits in upper case and both quotes. X'1b' stays ordinary
// text.
bool is_hex_literal(std::string_view text) {
    return text.size() == 5 && text.starts_with("X'") && text.ends_with('\'') &&
           text.substr(2, 2).find_first_not_of(upper_hex_digits) == std::string_view::npos;
}

} // namespace

Expansion expand_item_value(Run& run, const Directive& directive, Cursor& cursor) {
    const ItemForm form = directive.named ? parse_item_form_named(run, cursor) : parse_item_form_digits(run, cursor);
    // Parsing comes first, so the cursor has moved past the item even when the line is dropped. A
    // length of 0 is allowed only together with a kind of number.
    if (form.offset < 0 || form.length < 0 || (form.length == 0 && form.number == NumberKind::none)) return drop_line;
    if (form.area == ItemArea::raw) return format_raw_record(run, directive.code, form);
    if (directive.code == Code::font_item) return defined_item_text(run, font_in_context(run), form);
    if (directive.code == Code::converse_item) return defined_item_text(run, run.host.converse_record(), form);
    const Definition* const record = selected_record(run, directive.code);
    return record ? defined_item_text(run, *record, form) : drop_line;
}

std::string resolve_special_literal(const Run& run, std::string text) {
    if (is_hex_literal(text)) return {static_cast<char>(parse_hex_digits(slice(text, 2)))};
    if (!run.splv_off && text == "SP") return " ";
    // The braces make a string of one zero byte. A plain "\0" literal would make an empty one.
    if (!run.splv_off && text == "LV") return {'\0'};
    return text;
}

uint8_t literal_char_code(const Run& run, std::string text) {
    // The resolved string is a temporary that lives until the end of this expression, so the byte
    // must be loaded within it.
    return load<uint8_t>(as_bytes(resolve_special_literal(run, std::move(text))), 0);
}

} // namespace wyn::generator
