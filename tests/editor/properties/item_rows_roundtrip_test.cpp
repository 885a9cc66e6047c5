// The rows of the panel's, a static's, a group's and a repeat group's property lists, row by row: where each
// value lies in the definition, and that a value set through the grid is the one stored there.
#include "core/panels/edited_panel.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/items/definitions.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_values.h"
#include "tests/editor/properties/row_round_trip.h"

#include <charconv>

namespace wyn::test {
namespace {

using namespace editor;
using namespace std::literals;

// Where a row's value lies: "C31" a byte of the character part, "C0:8" a text of that length there, "C68&80" a
// bit, "C38#" a byte that holds a number, "N34" a word of the numeric part ("N12+40" with a 32-bit twin at 40),
// "V2" the second variable item. Flags: e opens an editor or a list, t is free text, g is the cell geometry,
// c may be read-only, r is read-only, s shows a summary that only the row's editor stores. `typed` is what the
// user enters; `line` one of the row's choices.
struct ExpectedRow {
    std::string_view label;
    // Empty for a heading or a separator; expect_row takes that as the sign that there is no value
    // to compare.
    std::string_view at = {};
    // A row given by label and place alone is read-only by default. An empty text, on the other
    // hand, means writable with no editor, no free text and no geometry.
    std::string_view flags = "r";
    // Has to be filled for each row that can be changed, because an empty text marks the row as
    // read-only.
    std::string_view typed = {};
    // The full text of one choice, key and meaning together, as in "n = no". It need not be the
    // choice that is typed: the Text row of a static types "Ordered" and names the line for x"b3".
    std::string_view line = {};
};

constexpr ExpectedRow heading(std::string_view kind) { return {kind}; }
constexpr ExpectedRow separator{};
constexpr ExpectedRow read_only(std::string_view label, std::string_view at) { return {label, at}; }
// The text "Yes or No" is never typed. It only keeps the typed member filled so that the row
// counts as writable; set_and_read_back looks at the stored bit and types the opposite. "Yes" is
// the choice line that the row has to offer.
constexpr ExpectedRow yes_no(std::string_view label, std::string_view at, std::string_view flags = "e") {
    return {label, at, flags, "Yes or No", "Yes"};
}
constexpr ExpectedRow row(std::string_view label, std::string_view at, std::string_view flags, std::string_view typed,
                          std::string_view line = {}) {
    return {label, at, flags, typed, line};
}

// Two rows may show the same place: Grid panel and Grid info in panel data both read C69&80, but
// only the first may change it. Where a row takes a sum of bits, the typed value contains the bit
// of the line that is named: x"81" is 128 and 1 and goes with "+128 = no system menu", x"21" is 32
// and 1 and goes with "+32 = Suppress close".
constexpr ExpectedRow panel_rows[]{
    heading("Panel"),
    read_only("Name", "C0:8"),
    row("Description", "V1", "t", "Orders of the week"),
    row("Title", "V2", "t", "Weekly orders"),
    row("Menu", "C8:8", "c", "ORDERS"),
    row("Toolbar", "C57:8", "c", "TOOLS"),
    row("Window border type", "C74", "e", "r", "r = resizable window"),
    yes_no("Popup menu", "C67&08"),
    row("Font id", "N38", "ge", "-5"),
    row("Color", "C38#", "ge", "7"),
    row("Cell width", "N34", "g", "9"),
    row("Cell height", "N36", "g", "17"),
    separator,
    yes_no("Container panel", "C68&80"),
    yes_no("Grid panel", "C69&80", "ge"),
    separator,
    yes_no("Return on window open", "C69&01"),
    yes_no("Return on window entry", "C69&02"),
    yes_no("Return on window exit", "C69&04"),
    yes_no("Return on window close", "C69&08"),
    separator,
    row("Current field color", "C17#", "e", "5"),
    row("Cursor skip", "C18", "e", "n", "n = no"),
    row("Cursor show", "C19", "e", "b", "b = block cursor"),
    row("Cursor movement", "C20", "e", "v", "v = allow vertical movement"),
    row("Cursor wrap", "C25", "e", "n", "n = no"),
    separator,
    row("Cursor keys", "V3", "es", "\x3F\x01"),
    row("Control keys", "V4", "es", "\x3F\x01"),
    yes_no("Double-click not enter", "C30&40"),
    row("Btab overrides reqd.", "C27", "e", "a", "a = yes"),
    row("Override key", "N16", "", "318"),
    yes_no("Force control field", "C68&01"),
    yes_no("Static text mnemonics", "C68&04"),
    yes_no("All keys control keys", "C71&10"),
    yes_no("Menu accel overrides key", "C71&20"),
    separator,
    row("Shift numerics", "C21", "e", "y", "y = yes"),
    row("Blank numerics", "C22", "e", "n", "n = no"),
    row("Assume decimal", "C23", "e", "y", "y = yes"),
    row("Format numerics", "C24", "e", "n", "n = no"),
    row("Initialize numerics", "C26", "e", "n", "n = no"),
    row("Program date format", "C39", "e", "d", "d = day month year"),
    separator,
    row("Message length", "N32", "e", "-2", "-2 = use main statusbar"),
    yes_no("Messageline in statusbar", "C67&04"),
    row("Message text", "V6", "t", "Press F1 for help"),
    row("Message line color", "C65#", "e", "3"),
    separator,
    row("Help keyword", "V8", "t", "ordering"),
    row("Help key", "N14", "", "315"),
    row("Help panel", "C40:8", "", "HELPPAN"),
    yes_no("Window help", "C67&10"),
    separator,
    yes_no("Anchor fields", "C68&08"),
    yes_no("Anchor existing window", "C68&40"),
    separator,
    yes_no("Use 3d effects", "C66&01", "ge"),
    yes_no("Overlaid icons", "C30&80"),
    yes_no("Toolbar sunken border", "C67&40"),
    yes_no("Clipchildren", "C67&20", "ge"),
    yes_no("Panel icon", "C68&20"),
    yes_no("System color for customs", "C30&20"),
    row("Tabs options", "C70", "e", R"(x"05")", "+04 = vertical"),
    yes_no("Vertical scroll repeat", "C69&10"),
    yes_no("Entry field margins", "C71&01"),
    row("System menu", "C73", "e", R"(x"21")", "+32 = Suppress close"),
    separator,
    row("User data", "V7", "t", "customer list"),
    {"Grid info in panel data", "C69&80", "re", {}, "Yes"},
    yes_no("Program info in field data", "C69&20"),
    separator,
    row("Row", "N4", "", "3"),
    row("Column", "N6", "", "4"),
    row("Width", "N0", "", "70"),
    row("Height", "N2", "", "20"),
    row("Total width", "N28", "g", "80"),
    row("Total height", "N30", "g", "30"),
    yes_no("Panel size in 1/100 ins", "C66&02"),
    row("Cell units", "C28", "ge", R"(x"05")", R"(x"05" = stock font small)"),
    row("Cell width division", "C31", "ge", R"(x"03")", R"(x"03" = 1/8)"),
    row("Cell height division", "C32", "ge", R"(x"04")", R"(x"04" = 1/16)"),
    yes_no("Row and column in pixels", "C68&02"),
    yes_no("Size children to fit", "C66&04"),
    yes_no("Minimum window size", "C67&01"),
    yes_no("No visibility adj", "C72&01"),
    separator,
    yes_no("Popup html", "C68&10"),
    yes_no("Enhanced display", "C71&02"),
    separator,
    yes_no("Ignore edits", "C30&02"),
    yes_no("Always pass data", "C66&80"),
    yes_no("No display", "C67&02"),
    yes_no("Hide", "C69&40", "ge"),
    separator,
    yes_no("Same poff for dup flds", "C71&04"),
    yes_no("Same pnum for dup flds", "C71&08"),
    separator,
    row("Text options", "C48", "e", R"(x"81")", "+128 = no system menu"),
    yes_no("Text ignore cell size", "C30&08"),
    yes_no("Text no top border", "C30&10"),
    yes_no("Gui no current color", "C30&04"),
    separator,
    yes_no("2.X scrolling panel", "C66&08"),
    yes_no("2.X window title", "C66&10"),
    yes_no("2.X check hidden field", "C66&20"),
    yes_no("2.X mnemonics", "C66&40"),
    yes_no("2.X data problem", "C67&80"),
    separator,
    read_only("Field count", "N8"),
    read_only("Program count", "N10"),
    read_only("Program length", "N12+40"),
    read_only("Title rows", "N20"),
    read_only("Menu rows", "N26"),
    read_only("Default pushbutton", "N22"),
};

// Shorter than the panel editor's table, with the same places for the values they share, even
// where the label differs: Form size and Panel size are both C66&02. Cell hght increment, the
// number in byte 29, has a row only here.
constexpr ExpectedRow forms_panel_rows[]{
    heading("Form"),
    read_only("Name", "C0:8"),
    row("Description", "V1", "t", "Orders of the week"),
    row("Title", "V2", "t", "Weekly orders"),
    row("Font id", "N38", "ge", "-5"),
    row("Color", "C38#", "ge", "7"),
    separator,
    row("Cell width", "N34", "g", "9"),
    row("Cell height", "N36", "g", "17"),
    row("Cell hght increment", "C29#", "", "2"),
    separator,
    row("Total width", "N28", "g", "80"),
    row("Total height", "N30", "g", "30"),
    yes_no("Form size in 1/100 ins", "C66&02"),
    separator,
    yes_no("Overlaid icons", "C30&80"),
    row("Format numerics", "C24", "e", "n", "n = no"),
    row("Initialize numerics", "C26", "e", "n", "n = no"),
    row("Program date format", "C39", "e", "m", "m = month day year"),
    separator,
    read_only("Field count", "N8"),
    read_only("Program count", "N10"),
    read_only("Program length", "N12+40"),
};

// The Id of a static is writable, unlike that of a group or a repeat group, so it has a value to
// type.
constexpr ExpectedRow static_rows[]{
    heading("Static"),
    row("Text", "V1", "te", "Ordered", R"(x"b3" = vertical)"),
    row("Type", "C1", "e", "a", "a = aligned text"),
    row("Font id", "N10", "e", "-5"),
    row("Color", "C0#", "e", "6"),
    separator,
    row("Justify", "C2", "e", "v", "v = center vertically"),
    yes_no("3d line", "C3&01"),
    yes_no("Recalculate width", "C3&20"),
    separator,
    row("Row", "N2", "", "12"),
    row("Column", "N4", "", "30"),
    row("Width", "N6", "", "9"),
    row("Height", "N8", "", "2"),
    separator,
    row("Id", "N0", "", "9"),
};

// Shares its places with static_rows, but other bits of byte 3 have rows here: 02, 04 and 08
// beside the 3d line, and no row for 20.
constexpr ExpectedRow forms_static_rows[]{
    heading("Static"),
    row("Text", "V1", "te", "Ordered", R"(x"c5" = cross)"),
    row("Type", "C1", "e", "m", "m = multi-line text"),
    row("Font id", "N10", "e", "-5"),
    row("Color", "C0#", "e", "6"),
    separator,
    row("Justify", "C2", "e", "j", "j = justify left and right"),
    yes_no("3d line", "C3&01"),
    yes_no("Escape sequence", "C3&02"),
    yes_no("Print on top", "C3&08"),
    yes_no("Special text", "C3&04"),
    separator,
    row("Row", "N2", "", "12"),
    row("Column", "N4", "", "30"),
    row("Width", "N6", "", "9"),
    row("Height", "N8", "", "2"),
    separator,
    row("Id", "N0", "", "9"),
};

// The name fills bytes 0 to 29, so "Order group" with its 11 characters is stored with 19 blanks
// behind it. Upper and lower case are different keys in the border list, hence "B". The anchor
// x"0c" is 8 and 4, which includes the "+08 = free top" that is named.
constexpr ExpectedRow group_rows[]{
    heading("Group"),
    row("Name", "C0:30", "", "Order group"),
    row("Select type", "C33", "e", "h", "h = color hold"),
    row("Border type", "C46", "e", "B", "B = raised and thick"),
    row("Color", "C44#", "e", "6"),
    row("Current color", "C31#", "e", "3"),
    separator,
    row("Title", "V2", "t", "Rush order"),
    yes_no("Shift title up", "C43&02"),
    yes_no("Title in border", "C43&04"),
    row("Title color", "C42#", "e", "2"),
    row("Font id", "N12", "e", "-5"),
    separator,
    row("Tab within", "C30", "e", "a", "a = tab and arrow"),
    separator,
    row("Anchor", "C45", "e", R"(x"0c")", "+08 = free top"),
    separator,
    row("Row", "N2", "", "4"),
    row("Column", "N4", "", "3"),
    row("Width", "N6", "", "16"),
    row("Height", "N8", "", "4"),
    separator,
    read_only("Id", "N0"),
    read_only("Field count", "N10"),
    read_only("Field ids", "V1"),
};

constexpr ExpectedRow forms_group_rows[]{
    heading("Group"),
    row("Name", "C0:30", "", "Order group"),
    row("Select type", "C33", "e", "s", "s = single select"),
    row("Border type", "C46", "e", "E", "E = rimmed and thick"),
    row("Color", "C44#", "e", "6"),
    separator,
    row("Row", "N2", "", "4"),
    row("Column", "N4", "", "3"),
    row("Width", "N6", "", "16"),
    row("Height", "N8", "", "4"),
    separator,
    read_only("Id", "N0"),
    read_only("Field count", "N10"),
    read_only("Field ids", "V1"),
};

// File name and Values are two views of the same variable item, V2, so typing into the second
// replaces what the first has stored. The bytes for Values need the sv suffix, as a plain literal
// would end at its first zero byte. The literal is also split before "abc~": those letters are hex
// digits and would otherwise be read as part of the \x00 escape.
constexpr ExpectedRow repeat_rows[]{
    heading("Repeat"),
    row("Name", "C4:30", "", "Lines"),
    row("Border type", "C0", "e", "f", "f = flat border"),
    row("Color", "C34#", "e", "5"),
    separator,
    row("Vertical occurs", "N10", "", "7"),
    row("Vertical gap", "N14", "", "1"),
    read_only("Vertical visible", "N12"),
    read_only("Vertical scrollbar", "N20"),
    separator,
    row("Horizontal occurs", "N22", "", "2"),
    row("Horizontal gap", "N26", "", "2"),
    read_only("Horizontal visible", "N24"),
    read_only("Horizontal scrollbar", "N32"),
    separator,
    row("Cursor movement", "N30", "e", "-2", "-2 = down columns"),
    row("Tabbing type", "C1", "e", "w", "w = word wrap"),
    yes_no("Vertical gap in cells", "C2&01"),
    yes_no("Thread scrolling", "C2&02"),
    yes_no("Click outside column", "C2&04"),
    yes_no("Disable repeat", "C2&08"),
    yes_no("Use window scrollbar", "C2&10"),
    separator,
    row("Anchor", "C3", "e", R"(x"03")", "+02 = bottom"),
    separator,
    row("Row", "N2", "", "9"),
    row("Column", "N4", "", "3"),
    row("Width", "N6", "", "20"),
    row("Height", "N8", "", "6"),
    separator,
    read_only("Id", "N0"),
    read_only("Program field length", "N40"),
    read_only("Field count", "N42"),
    read_only("Field ids", "V1"),
    row("File name", "V2", "t", "rows.dat"),
    row("Values", "V2", "te",
        "\x01\x00\x03\x00"
        "abc~"sv),
};

// Here File name and Values have no row, so nothing writes to V2 and the one variable item listed
// is the read-only V1.
constexpr ExpectedRow forms_repeat_rows[]{
    heading("Repeat"),
    row("Border type", "C0", "e", "3", "3 = old 3d border"),
    separator,
    row("Vertical occurs", "N10", "", "7"),
    row("Vertical gap", "N14", "", "1"),
    row("Horizontal occurs", "N22", "", "2"),
    row("Horizontal gap", "N26", "", "2"),
    separator,
    yes_no("Vertical gap in cells", "C2&01"),
    separator,
    row("Row", "N2", "", "9"),
    row("Column", "N4", "", "3"),
    row("Width", "N6", "", "20"),
    row("Height", "N8", "", "6"),
    separator,
    read_only("Id", "N0"),
    read_only("Program field length", "N40"),
    read_only("Field count", "N42"),
    read_only("Field ids", "V1"),
};

// Reads as many leading digits as there are, with a minus sign allowed, and gives 0 if there are
// none or the number does not fit an int. A plus sign or a 0x prefix is not accepted, so callers
// cut such marks off first: "80" in base 16 gives 128.
int number_in(std::string_view text, int base = 10) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, base);
    return number;
}

// "C68&80" and the like, taken apart.
struct Location {
    Part part = Part::fixed;
    // A byte offset in the character or numeric part, but a count from zero among the variable
    // items.
    uint16_t offset = 0;
    uint16_t length = 0;
    uint8_t mask = 0;
    bool holds_number = false;
    // -1 stands for no twin, since 0 would be a valid offset. expect_row uses the same -1 for a
    // row without one.
    int twin = -1;

    // Example: in "C68&80" the mark is found at position 3, so the offset is 68, the length stays
    // 1 and the mask becomes 0x80. "N12+40" gives the word at 12 and the twin 40; "C0:8" gives
    // offset 0 and replaces the length 1 by 8.
    explicit Location(std::string_view at) {
        // Headings and separators leave here with the defaults.
        if (at.empty()) return;
        part = at[0] == 'C' ? Part::character : at[0] == 'N' ? Part::numeric : Part::variable;
        const size_t end = at.find_first_of(":&#+", 1);
        // Without a mark, end is npos and the count becomes huge; substr then takes all that is
        // left, so "N34" still gives 34.
        offset = static_cast<uint16_t>(number_in(at.substr(1, end - 1)));
        length = part == Part::numeric ? 2 : part == Part::character ? 1 : 0;
        // Items are written from 1 in the tables but indexed from 0 in the definition, so "V2"
        // becomes 1. place() adds the one again because item() counts from 1.
        if (part == Part::variable) --offset;
        if (end == std::string_view::npos) return;
        const std::string_view rest = at.substr(end + 1);
        switch (at[end]) {
        case ':': length = static_cast<uint16_t>(number_in(rest)); break;
        // Masks are the one number in these texts that is read as hexadecimal: "80" is 128, not
        // eighty.
        case '&': mask = static_cast<uint8_t>(number_in(rest, 16)); break;
        case '#': holds_number = true; break;
        // Only the plus sign can get here, as the search above stops at no other marks than these
        // four.
        default: twin = number_in(rest);
        }
    }

    RowPlace place() const {
        if (part == Part::variable) return item(offset + 1);
        if (part == Part::numeric) return word(offset);
        return mask != 0 ? bit(offset, mask) : chars(offset, length);
    }
};

// What the definition holds at the place, in the way the place says.
std::string stored_at(const Location& at, const RecordBuffer& definition) {
    // The words match what is typed into a yes/no row, so the result can be compared with the
    // typed text directly and also tells which way to turn the bit.
    if (at.mask != 0) return definition[Flag{at.part, at.offset, at.mask}] ? "Yes" : "No";
    if (at.part == Part::variable) return variable_text(definition, VarItem{static_cast<uint8_t>(at.offset)});
    // Numbers come back as their raw bytes, not as digits; meant_by builds the same bytes for the
    // comparison.
    return std::string{definition[Text{at.part, at.offset, at.length}]};
}

// The bytes that the typed text stands for at the place.
std::string meant_by(const Location& at, std::string_view typed, std::string_view label) {
    // The mask has to be tested first: a bit also lies in the character part with length 1 and
    // would otherwise be taken for a one-byte value.
    if (at.mask != 0) return std::string{typed};
    if (at.part == Part::numeric) return bytes_of(static_cast<int16_t>(number_in(typed)));
    if (at.part == Part::variable) {
        // A file name is not stored as bare text: the words -1 and 8 come before it. The 8 is
        // written out here and agrees with the length of "rows.dat", the one name the tables type.
        // The Values row, on the same item, is stored just as typed.
        if (label == "File name") return bytes_of<int16_t>(-1) + bytes_of<int16_t>(8) + std::string{typed};
        return std::string{typed};
    }
    if (at.length > 1) return padded(typed, at.length);
    // "7" at a place marked # means the byte 7, not the character '7'.
    if (at.holds_number) return std::string(1, static_cast<char>(number_in(typed)));
    // For x"05" the two digits after the quote are taken, which gives the byte 5. Any other text
    // of a one-byte row, such as "r", is the key itself and is stored as it is.
    if (typed.starts_with("x\"")) return std::string(1, static_cast<char>(number_in(typed.substr(2, 2), 16)));
    return std::string{typed};
}

// Goes by the typed text and not by the flags. Headings and separators count as read-only too.
bool is_read_only(const ExpectedRow& row) { return row.typed.empty(); }

// The row as the table holds it, against the row as it should be.
void expect_row(const PropertyRow& actual, const ExpectedRow& expected) {
    const Location at{expected.at};
    const auto flagged = [&](char flag) { return expected.flags.find(flag) != std::string_view::npos; };
    const bool is_read_only = flagged('r');
    const bool is_conditional = flagged('c');
    EXPECT_EQ(actual.label, expected.label);
    // Whether the row is a heading or a separator is left open, but the label decides it in
    // practice: a heading has one and a separator has none.
    if (expected.at.empty()) {
        EXPECT_TRUE(actual.form == PropertyForm::heading || actual.form == PropertyForm::separator);
        EXPECT_EQ(actual.access, PropertyAccess::read_only);
        EXPECT_EQ(actual.label.empty(), expected.label.empty());
        return;
    }
    EXPECT_EQ(describe(place_of(actual)), describe(at.place()));
    // For a variable item the expected length is 0, for a number it is 2 and for a key or a bit it
    // is 1.
    EXPECT_EQ(actual.item.length, at.length);
    EXPECT_EQ(actual.item.mask, at.mask);
    // Works both ways: a row with a mask has to have the yes/no form, and a row with that form has
    // to have a mask in the table.
    EXPECT_EQ(actual.form == PropertyForm::yes_no, at.mask != 0);
    EXPECT_EQ(actual.twin ? actual.twin->offset : -1, at.twin);
    // The r flag wins over c; a row with neither has to be writable without conditions.
    EXPECT_EQ(actual.access, is_read_only     ? PropertyAccess::read_only
                             : is_conditional ? PropertyAccess::if_item_allows
                                              : PropertyAccess::writable);
    EXPECT_EQ(actual.has_editor, flagged('e'));
    EXPECT_EQ(actual.is_free_text, flagged('t'));
    EXPECT_EQ(actual.is_geometry, flagged('g'));
    EXPECT_TRUE(actual.sections.empty());
    // A row without a named line must offer no choices at all, so a new option list in the editor
    // shows up here as a failure. Color is such a row: it has an editor, but no list of lines.
    if (expected.line.empty()) {
        EXPECT_TRUE(actual.options.empty());
    } else {
        EXPECT_TRUE(std::ranges::any_of(actual.options,
                                        [&](const PropertyOption& option) { return option.line() == expected.line; }))
            << "no choice " << expected.line;
    }
}

class ItemRows : public RowRoundTrip {
protected:
    // The cursor keys' editor keeps them among the panel's design values, as it does once the user has chosen them.
    static void store_design_cursor_keys(int index, std::string_view keys) {
        // The order matters: the design settings are put in force, the keys are stored among them,
        // and only then are the settings captured, so that the capture includes the new keys. The
        // editing defaults come back last. The parameters are those that type_in expects of a
        // function that stores a value.
        apply_panel_design_settings();
        store_property_item(index, keys);
        capture_panel_design_settings();
        reset_panel_editing_defaults();
    }
    static void use_cells(std::string_view width, std::string_view height) {
        // Goes through the grid rows by label, so the panel's property list has to be the one
        // shown.
        apply("Cell width", width);
        apply("Cell height", height);
    }

    // Each value is set through the grid and found in the definition at its place; a yes/no row is turned over,
    // and only its bit changes.
    void set_and_read_back(const ItemRef& which, std::span<const ExpectedRow> expected) {
        // For each row the steps are: prepare the panel if the row needs it, take the definition,
        // type, compare the new definition with what the text means, and put the former value
        // back. The last step keeps one row's value from affecting the rows after it.
        for_each_row(which, expected, [](int index, const ExpectedRow& wanted) {
            const Location at{wanted.at};
            // Copied as text before anything is typed, as it is what expect_given_back later has
            // to restore.
            const std::string former{property_value(index)};
            // Grid panel is tried with cells of 1 by 1, and the cells are set to 8 by 16
            // afterwards. This comes before the definition is taken, so the changed cells are not
            // mistaken for an effect of the row.
            if (wanted.label == "Grid panel") use_cells("1", "1");
            // Applies to Cell width division and Cell height division, which are tried with the
            // cell units at x"03"; the units go to x"00" once the row is done.
            if (wanted.label.ends_with("division")) apply("Cell units", R"(x"03")");

            const RecordBuffer before = definition_in_editor();
            const bool toggles = at.mask != 0;
            // A bit is turned over, whatever it was, so that the check cannot pass on a value that
            // was there before.
            const std::string typed{toggles ? stored_at(at, before) == "Yes" ? "No" : "Yes" : wanted.typed};
            const auto at_place = [&](const RecordBuffer& definition) { return stored_at(at, definition); };
            if (wanted.label == "Cursor keys")
                type_in(index, typed, true, definition_in_editor, at_place, store_design_cursor_keys);
            else
                type_in(index, typed, wanted.flags.find('s') != std::string_view::npos, definition_in_editor, at_place);
            const RecordBuffer after = definition_in_editor();
            EXPECT_EQ(stored_at(at, after), meant_by(at, typed, wanted.label));
            if (toggles) {
                const Byte options{at.part, at.offset};
                // The exclusive or leaves just the bits that differ. If the byte goes from 0x04 to
                // 0x0c, the result is 0x08 and equals the mask of C68&08; a second changed bit
                // would make it differ.
                EXPECT_EQ(after[options] ^ before[options], at.mask) << "another bit changed";
            }
            // Variable items keep the typed text; only values in the character and numeric parts
            // are put back and compared with the definition taken before.
            if (at.part != Part::variable)
                expect_given_back(index, typed, former, definition_in_editor, at_place, before);
            if (wanted.label == "Grid panel") use_cells("8", "16");
            if (wanted.label.ends_with("division")) apply("Cell units", R"(x"00")");
        });
    }
};

TEST_F(ItemRows, OfThePanelEditorAreStoredWhereTheyBelong) {
    panel().with(panel_def::static_text_mnemonics);
    // The Menu row types the name ORDERS, so a menu of that name is stored before the editor
    // opens.
    store(MenuBuilder{"ORDERS"});
    edit();
    set_and_read_back(the_static, static_rows);
    set_and_read_back(the_group, group_rows);
    set_and_read_back(the_repeat, repeat_rows);
    set_and_read_back(the_panel, panel_rows);
}

TEST_F(ItemRows, OfTheFormsEditorAreStoredWhereTheyBelong) {
    // Comes before edit, because it decides which of the two sets of rows the grid shows.
    use_forms_editor();
    edit();
    set_and_read_back(the_static, forms_static_rows);
    set_and_read_back(the_group, forms_group_rows);
    set_and_read_back(the_repeat, forms_repeat_rows);
    set_and_read_back(the_panel, forms_panel_rows);
}

// A field's row reaches a static of the selection only where the static has a row of the same meaning.
TEST_F(ItemRows, OfSeveralItemsChangeAStaticOnlyWhereItsRowMeansTheSame) {
    edit();
    focus_edit_window();
    session.block_selection = {0, 0, 25, 2}; // the entry and its label
    // The table for several items is chosen first and the rows are then built from it; apply needs
    // those rows to find its labels.
    choose_property_table(several_items);
    refresh_property_rows();
    // Both kinds of item have a Type, but "n" is a field type. The static must stay plain text,
    // while Justify, Color and Width mean the same for both and have to reach it.
    apply("Type", "n");
    apply("Justify", "r");
    apply("Color", "5");
    apply("Width", "11");

    const Panel edited = edited_panel();
    const Field qty = field_named(edited, "QTY");
    EXPECT_EQ(qty[field_def::type], FieldType::numeric);
    EXPECT_EQ(qty[field_def::justify], Justify::right);
    EXPECT_EQ(qty[field_def::colr], 5);
    // The panel's first static is the label inside the selected block.
    const Static label = *edited.statics().begin();
    EXPECT_EQ(label[static_def::type], StaticType::text);
    EXPECT_EQ(label[static_def::justify], Justify::right);
    EXPECT_EQ(label[static_def::colr], 5);
    EXPECT_EQ(label[static_def::width], 11);
}

// Choosing the line of a bit that is set clears it, and leaves the others.
TEST_F(ItemRows, OfBitsClearABitThatIsChosenAgain) {
    // Two bits are set, so that clearing one can be told from clearing the whole byte.
    panel().with(panel_def::tabs_take_focus).with(panel_def::tabs_old_style);
    // The user's steps are laid down before edit is called, as the editor takes its input from
    // them while it runs.
    user().clicks(in_editor(14, 40)).presses(escape);
    // Choice 0 is the line of a bit that is already set, so the click has to take that bit away
    // and not add it again.
    walks_to("Tabs options").presses(enter).clicks(on_choice(0));
    // Looks at the grid in the middle of the session, while the list is still open, and the last
    // check then finds the same 0x10 in the definition that was edited.
    user().does([] { EXPECT_EQ(shown("Tabs options"), R"(x"10")"); }).presses(escape);
    edit();
    EXPECT_EQ(edited_panel()[panel_def::tab_options], 0x10);
}

} // namespace
} // namespace wyn::test
