/*
 * Turns short descriptions of fields, groups and repeats into the items of their records. The
 * constructor stores the control kind first, because caption() and items() read it back to decide
 * where a text goes. Several methods set max_len and prog_len, so the last call in a chain wins.
 */
#include "tools/panel_builder/item_builders.h"

#include <cctype>

namespace wyn::client {
namespace {

// Writes repeat counts out: in "9(3)V99" the 9 is already there, so two more are added, giving
// "999V99". The position is left on the closing bracket, and the loop steps past it.
std::string without_counts(std::string_view format) {
    std::string expanded;
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] == '(' && !expanded.empty()) {
            expanded.append(std::stoul(std::string{format.substr(at + 1)}) - 1, expanded.back());
            at = format.find(')', at);
        } else {
            expanded += format[at];
        }
    }
    return expanded;
}

FieldType type_of(std::string_view format) {
    // Dates are tested first, since a format such as DD/MM/YYYY has no X or A and would pass for
    // numeric.
    if (format.find("YY") != std::string_view::npos) return FieldType::date;
    return format.find_first_of("XA") == std::string_view::npos ? FieldType::numeric : FieldType::any;
}

} // namespace

// Packs the values as consecutive 16-bit integers, so three values make 6 bytes; each must fit in
// 16 bits.
std::string words(const std::vector<int>& values) {
    std::string text(values.size() * sizeof(int16_t), '\0');
    for (size_t i = 0; i < values.size(); ++i)
        store<int16_t>(as_writable_bytes(text), i * sizeof(int16_t), static_cast<int16_t>(values[i]));
    return text;
}

FieldBuilder::FieldBuilder(ControlKind kind, std::string_view name) : ItemBuilder{field_def::layout}, name_{name} {
    with(field_def::ctrl_type, kind).with(field_def::name, name);
}

FieldBuilder& FieldBuilder::length(int characters) {
    return with(field_def::max_len, characters).with(field_def::prog_len, characters);
}

// max_len counts every character shown, prog_len only those that hold data. "ZZ,ZZ9.99" gives 9
// and 7, and DD/MM/YYYY gives 10 and 8. The format itself is stored with its counts unexpanded.
FieldBuilder& FieldBuilder::picture(std::string_view format) {
    const std::string expanded = without_counts(format);
    const FieldType type = type_of(expanded);
    const std::string_view placeholders = type == FieldType::date ? "DMY" : "9Z$AX";
    auto data_length =
        std::ranges::count_if(expanded, [&](char c) { return placeholders.find(c) != std::string::npos; });
    // "$$,$$9.99" has 7 placeholders but room for 6 digits. Without a $ find() returns npos, which
    // is never below 2.
    if (expanded.find('$') < 2) --data_length; // the first of a floating currency sign holds no digit
    with(field_def::fmt, format).with(field_def::type, type);
    return with(field_def::max_len, std::ssize(expanded)).with(field_def::prog_len, data_length);
}

FieldBuilder& FieldBuilder::range(std::string_view low, std::string_view high) {
    return with(field_def::range_vals, std::string{low}.append(high));
}

FieldBuilder& FieldBuilder::caption(std::string_view text) {
    // The character after the first ~ becomes the mnemonic, so "E~xit" gives X; a ~ at the very
    // end is ignored. The text keeps its ~.
    if (const size_t mark = text.find('~'); mark != std::string_view::npos && mark + 1 < text.size())
        with(field_def::mnemonic, static_cast<char>(std::toupper(static_cast<unsigned char>(text[mark + 1]))));
    if (record()[field_def::ctrl_type] != ControlKind::push_button) return with(field_def::caption, text);
    // A push button carries its caption as its initial value, and max_len counts the ~ too.
    return initial(text).with(field_def::max_len, std::ssize(text));
}

// The two values are joined without a separator and only the length of the first is stored, so
// both should be equally long: "Y" and "N" give "YN" and length 1.
FieldBuilder& FieldBuilder::values(std::string_view on, std::string_view off) {
    return length(static_cast<int>(on.size())).with(field_def::disc_vals, std::string{on}.append(off));
}

FieldBuilder& FieldBuilder::items(const std::vector<std::string_view>& entries) {
    // Starting at 1 keeps the item length above zero when the entries are empty or missing.
    size_t longest = 1;
    for (const std::string_view entry : entries) longest = std::max(longest, entry.size());
    // A combo box's list begins with its initial value.
    std::string list(record()[field_def::ctrl_type] == ControlKind::combo_box ? longest : 0, ' ');
    // Pads entries to equal length: "Red" and "Green" become "Red  Green", 10 characters, or 15
    // with a combo box's blanks in front.
    for (const std::string_view entry : entries) list.append(entry).append(longest - entry.size(), ' ');
    const auto item_length = static_cast<int>(longest);
    // length() sets max_len to one item; the later with() replaces it by the whole list, while
    // prog_len stays at one item.
    return length(item_length)
        .with(field_def::item_len, item_length)
        .with(field_def::max_len, std::ssize(list))
        .initial(list);
}

FieldBuilder& FieldBuilder::default_button() { return with(field_def::type, FieldType::default_button); }

FieldBuilder& FieldBuilder::offset(int bytes) { return with(field_def::prog_off, bytes).with(field_def::own_prog_off); }

GroupBuilder& GroupBuilder::frame(std::string_view title) {
    return with(group_def::title, title).with(group_def::bor_type, Border::standard).with(group_def::title_in_border);
}

GroupBuilder& GroupBuilder::one_choice() {
    return with(group_def::select_type, SelectType::automatic).with(group_def::tab_within, TabWithin::no);
}

RepeatBuilder& RepeatBuilder::scroll_bar(std::string_view field) {
    scroll_bar_name = field;
    return *this;
}

// A direction left at 0 counts as one, so 5 down and 0 across are 5 occurrences.
int RepeatBuilder::occurrences() const {
    return std::max<int>(record()[repeat_def::vert_occ], 1) * std::max<int>(record()[repeat_def::hor_occ], 1);
}

} // namespace wyn::client
