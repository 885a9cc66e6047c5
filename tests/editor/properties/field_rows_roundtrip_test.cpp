// Every row of a field's property list, in both tables: each is where the copy file puts its value, and what is
// typed into a writable one is what the field's definition then holds there.
#include "editor/items/definitions.h"
#include "editor/properties/option_lists.h"
#include "tests/editor/properties/row_round_trip.h"

namespace wyn::test {
namespace {

using enum editor::PropertyForm;
namespace lists = editor::option_list;

// A divider has no label, no place and nothing to type, which leaves only its form and its
// read-only access to compare. Dividers are rows of the property list like the others, so the
// tables repeat this case at each spot where the list has one.
constexpr RowCase separator_case{{}, nowhere, separator, read_only};
// Describes a row that is one bit of an options byte: bit(48, 0x04) is the bit 0x04 of byte 48.
// The user types "Yes", so the bit has to be set afterwards. Several rows can share a byte; in the
// panel table all eight bits of byte 52 have a row of their own, so a wrong mask would land on a
// neighbour's value. The empty braces are the option list, which a yes/no row does without.
constexpr RowCase yes_no_case(std::string_view label, RowPlace place) {
    return {label, place, yes_no, plain, {}, "Yes"};
}

// The values suit a field without a control type, for which every keyed list offers more than its zero byte.
const RowCase panel_field_rows[]{
    {"Field", nowhere, heading, read_only},
    {"Name", chars(0, 30), text, plain, {}, "NOTE2"},
    {"Control type", chars(69), text, plain, lists::control_type, "c"},
    {"Type", chars(30), char_or_hex, plain, lists::field_type, "n"},
    {"Protection", chars(31), text, plain, lists::protection, "g"},
    {"Usage option", chars(65), default_text, plain, lists::usage, "m"},
    {"Program control", chars(57), text, plain, lists::program_control, "o"},
    {"Format", item(1), text, free_text, {}, "X(12)"},
    {"Special format", chars(61), text, plain, lists::special_format, "y"},
    {"Value", item(3), text, free_text, {}, "Some note", "Some note   "}, // as long as X(12)
    {"Caption", item(2), text, free_text, {}, "Note"},
    separator_case,
    {"Class", item(4), text, plain, {}, "NoteClass"},
    separator_case,
    {"Border type", chars(72), text, plain, lists::field_border, "L"}, // not "l", the default border
    {"Border color", chars(49), colour, has_editor, {}, "7"},
    {"Font id", word(42), font, has_editor, {}, "-5"},
    {"Color", chars(70), colour, has_editor, {}, "9"},
    yes_no_case("Allow color change", bit(48, 0x04)),
    separator_case,
    {"Help key", word(34), key_number, plain, {}, "315"},
    {"Help keyword", item(9), text, free_text, {}, "notes"},
    {"Help panel", chars(40, 8), text, plain, {}, "NOTEHELP"},
    {"Message text", item(7), text, free_text, {}, "Type a note"},
    yes_no_case("Message as hint", bit(51, 0x08)),
    yes_no_case("Help as icon href", bit(52, 0x04)),
    separator_case,
    {"Tab number", word(18), number, plain, {}, "2"},
    yes_no_case("No tab stop", bit(51, 0x04)),
    separator_case,
    yes_no_case("Multiple image button", bit(38, 0x20)),
    yes_no_case("Dynamic icon mods", bit(38, 0x80)),
    yes_no_case("No icon bottom border", bit(51, 0x01)),
    yes_no_case("Exact listbox height", bit(48, 0x01)),
    yes_no_case("Delayed combo select", bit(51, 0x02)),
    yes_no_case("Multi-line pushbutton", bit(51, 0x10)),
    yes_no_case("Multi-line special text", bit(51, 0x80)),
    yes_no_case("Windowed static", bit(52, 0x08)),
    yes_no_case("No icon bg clear", bit(52, 0x10)),
    yes_no_case("Pushbutton fields area", bit(52, 0x20)),
    yes_no_case("ActiveX protection", bit(52, 0x40)),
    yes_no_case("ActiveX program value", bit(52, 0x80)),
    separator_case,
    yes_no_case("Combo dropdown on focus", bit(48, 0x20)),
    yes_no_case("Return on combo dropdown", bit(48, 0x08)),
    yes_no_case("Return right click", bit(48, 0x02)),
    yes_no_case("No return in multi-line", bit(51, 0x20)),
    yes_no_case("Return on entry", bit(52, 0x02)),
    yes_no_case("Return on change", bit(53, 0x01)),
    yes_no_case("Suppress return on exit", bit(53, 0x02)),
    yes_no_case("Default button", bit(53, 0x04)),
    separator_case,
    {"Current color", chars(64), colour, has_editor, {}, "12"},
    {"Cursor show", chars(66), default_text, plain, lists::field_cursor_show, "b"},
    {"Justify", chars(58), text, plain, lists::field_justify, "r"},
    {"Fill character", chars(59), text, plain, {}, "*"},
    {"Case", chars(62), default_text, plain, lists::letter_case, "u"},
    {"Mnemonic", chars(71), text, if_allowed, {}, "N"},
    yes_no_case("Secure", bit(53, 0x08)),
    separator_case,
    {"Blank first", chars(67), default_text, plain, lists::blank_first, "y"},
    {"Blank if zero", chars(68), text, plain, lists::blank_if_zero, "y"},
    {"Imbedded blanks", chars(63), default_text, plain, lists::imbedded_blanks, "n"},
    {"Initialize if numeric", chars(37), default_text, plain, lists::initialize_numeric, "n"},
    yes_no_case("Default value if blank", bit(52, 0x01)),
    separator_case,
    {"Required", chars(56), text, plain, lists::required, "y"},
    {"Discrete values", item(6), discrete_values, has_editor | editor_stores, {}, "AB"},
    {"Range", item(5), range, has_editor | editor_stores, {}, "AZ"},
    separator_case,
    {"Anchor", chars(50), bit_set, plain, lists::anchor, R"(x"05")"},
    separator_case,
    {"User data", item(8), text, free_text, {}, "some data"},
    separator_case,
    {"Row", word(10), number, plain, {}, "5"},
    {"Column", word(12), number, plain, {}, "32"},
    {"Width", word(22), number, plain, {}, "12"},
    {"Height", word(24), number, plain, {}, "2"},
    separator_case,
    yes_no_case("Refresh only on change", bit(48, 0x80)),
    yes_no_case("No delete on resize", bit(38, 0x04)),
    yes_no_case("No bring window to top", bit(38, 0x08)),
    yes_no_case("Hold multi-scroll offset", bit(48, 0x10)),
    separator_case,
    {"Program data", chars(73), bit_set, plain, lists::program_data, R"(x"1f")"},
    {"Program offset", word(14), number, if_allowed, {}, "40000", {}, 44},
    {"Program number", word(20), number, if_allowed, {}, "33000", {}, 48},
    {"Program length", word(28), number, if_allowed, {}, "6"},
    {"Decimals", chars(32), byte_number, if_allowed, {}, "2"},
    separator_case,
    yes_no_case("Dynamic html values", bit(38, 0x10)),
    yes_no_case("Program control in html", bit(48, 0x40)),
    separator_case,
    {"Id", word(0), number, read_only},
    {"Field number", word(16), number, read_only},
    {"Maximum length", word(26), number, read_only},
    {"Item length", word(30), number, read_only},
    {"Group id", word(38), number, read_only},
    {"Repeat id", word(40), number, read_only},
    separator_case,
    yes_no_case("2.X auto-input", bit(38, 0x01)),
    yes_no_case("2.X disabled in group", bit(38, 0x02)),
};

// A label that stands in both tables has the same place in both, since both editors fill the same
// definition; what differs is the choice of rows, the option lists and sometimes the access.
// Decimals, for example, is read-only here but if_allowed in the panel table. Program number takes
// 7 here and names no second offset, while the panel table types 33000, more than a signed 16-bit
// word can hold, and names offset 48 as well. Value is expected with three blanks after its nine
// characters, which makes the twelve of X(12).
const RowCase forms_field_rows[]{
    {"Field", nowhere, heading, read_only},
    {"Name", chars(0, 30), text, plain, {}, "NOTE2"},
    {"Control type", chars(69), text, plain, lists::forms_control_type, "r"},
    {"Type", chars(30), char_or_hex, plain, lists::forms_field_type, "d"},
    {"Usage option", chars(65), default_text, plain, lists::forms_usage, "m"},
    {"Format", item(1), text, free_text, {}, "X(12)"},
    {"Special format", chars(61), text, plain, lists::forms_special_format, "y"},
    {"Value", item(3), text, free_text, {}, "Some note", "Some note   "},
    {"Caption", item(2), text, free_text, {}, "Note"},
    separator_case,
    {"Border type", chars(72), text, plain, lists::forms_field_border, "3"},
    {"Border color", chars(49), colour, has_editor, {}, "7"},
    {"Font id", word(42), font, has_editor, {}, "-5"},
    {"Color", chars(70), colour, has_editor, {}, "9"},
    separator_case,
    {"Initialize if numeric", chars(37), default_text, plain, lists::initialize_numeric, "n"},
    {"Justify", chars(58), text, plain, lists::forms_field_justify, "c"},
    {"Fill character", chars(59), text, plain, {}, "*"},
    {"Blank if zero", chars(68), text, plain, lists::blank_if_zero, "y"},
    {"Discrete values", item(6), discrete_values, has_editor | editor_stores, {}, "AB"},
    yes_no_case("Default value if blank", bit(52, 0x01)),
    separator_case,
    yes_no_case("Escape sequence", bit(38, 0x40)),
    yes_no_case("Print on top", bit(51, 0x40)),
    yes_no_case("Special text", bit(51, 0x80)),
    separator_case,
    {"Row", word(10), number, plain, {}, "5"},
    {"Column", word(12), number, plain, {}, "32"},
    {"Width", word(22), number, plain, {}, "12"},
    {"Height", word(24), number, plain, {}, "2"},
    separator_case,
    {"Program data", chars(73), bit_set, plain, lists::program_data, R"(x"1f")"},
    {"Program offset", word(14), number, if_allowed, {}, "40000", {}, 44},
    {"Program number", word(20), number, if_allowed, {}, "7"},
    {"Program length", word(28), number, if_allowed, {}, "6"},
    {"Decimals", chars(32), byte_number, read_only},
    separator_case,
    {"Id", word(0), number, read_only},
    {"Maximum length", word(26), number, read_only},
    {"Item length", word(30), number, read_only},
    {"Group id", word(38), number, read_only},
    {"Repeat id", word(40), number, read_only},
};

// Both tests share one field, NOTE, and one check. The constructor puts the field on the panel,
// the test picks the editor and opens it, and check_note then types through the property list and
// reads the field's definition back. A new table for this field needs only a test that opens the
// right editor and passes the table on.
class FieldRows : public RowRoundTrip {
protected:
    FieldRows() {
        panel().with(panel_def::static_text_mnemonics);
        // The tables type values that differ from these: the name NOTE2, row 5, column 32 and
        // width 12. A row that stored nothing would therefore still show the old value and fail.
        // Keep them different when either side is changed.
        panel().custom("NOTE").at(2, 30).size(10);
    }

    // The program's items are the designer's, so that their rows may be changed.
    void check_note(std::span<const RowCase> cases) {
        // The field is looked up by name once, before any row is typed into. The Name row renames
        // it to NOTE2, so a later search for NOTE would miss it, while the id stays good.
        const editor::ItemRef note{id_of("NOTE")};
        // The field's rows have to be listed first, because apply names the row it changes by its
        // label.
        list(note);
        // x"0f" sets the bits 1, 2, 4 and 8. The Program data row of the tables later types x"1f",
        // which is the same four bits and 16: the value still changes there, but none of the bits
        // set here is lost.
        apply("Program data", R"(x"0f")");
        // The reader is called for a fresh definition whenever one is to be compared. It keeps its
        // own copy of the id, held in the reference's kind member, and does not refer to the local
        // note.
        check_rows(note, cases, [id = note.kind] {
            // Typing happens in the property list, so the edit window gets the focus back before
            // the definition is read.
            editor::focus_edit_window();
            return editor::read_field_def(id);
        });
    }
};

TEST_F(FieldRows, OfThePanelEditorHoldWhatIsTypedWhereTheCopyFilePutsIt) {
    edit();
    check_note(panel_field_rows);
}

TEST_F(FieldRows, OfTheFormsEditorHoldWhatIsTypedWhereTheCopyFilePutsIt) {
    // The forms editor has to be chosen before edit opens the panel, since the row table depends
    // on the editor in use. The other test leaves this out and gets the panel editor.
    use_forms_editor();
    edit();
    check_note(forms_field_rows);
}

} // namespace
} // namespace wyn::test
