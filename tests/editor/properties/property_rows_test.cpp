// Listing and applying rows, without the keyboard.
#include "core/panels/edited_panel.h"
#include "core/text/numbers.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/items/definitions.h"
#include "editor/quick_edit/variable_items.h"
#include "tests/editor/properties/property_test.h"
#include "wyn/records/property.h"

namespace wyn::test {
namespace {

using namespace editor;

// Gives the bytes that a row stands for, whichever way the definition keeps them. A flag comes
// first because it shares its byte with others, so only its own yes or no may be compared. Texts
// of fixed place and items of the variable part follow.
std::string stored_bytes(const PropertyRow& row, const RecordBuffer& definition) {
    if (row.form == PropertyForm::yes_no) return bytes_of(definition[row.item.flag()]);
    if (!row.item.is_variable()) return std::string{definition[row.item.text()]};
    return variable_text(definition, row.item.var_item());
}

// What is typed into a row, and the exact bytes that the definition must hold afterwards.
struct Sample {
    std::string typed;
    std::string stored;
};

// A value that the row does not have now.
Sample sample_for(const PropertyRow& row, const RecordBuffer& now) {
    // A row either carries its choices itself or names sections, from which the control type
    // selects.
    const PropertyOptions options = row.sections.empty() ? row.options : options_for(row.sections, ControlKind::custom);
    switch (row.form) {
    case PropertyForm::yes_no:
        return now[row.item.flag()] ? Sample{"No", bytes_of(false)} : Sample{"Yes", bytes_of(true)};
    case PropertyForm::bit_set: return {R"(x"0a")", "\x0A"};
    case PropertyForm::colour:
    case PropertyForm::byte_number: return {"7", "\x07"};
    case PropertyForm::font: return {"-5", bytes_of<int16_t>(-5)};
    case PropertyForm::key_number:
    case PropertyForm::number: {
        // A number without choices is moved up by 8, so it differs from any present value: 60
        // gives 68. One with choices gets -2.
        const int number = row.label == "Tab number" ? 2 : options.empty() ? now[row.item.word()] + 8 : -2;
        return {std::to_string(number), bytes_of<int16_t>(number)};
    }
    case PropertyForm::number_list:
    case PropertyForm::discrete_values:
    case PropertyForm::range: return {"13 27", stored_bytes(row, now)}; // only the row's editor stores these
    // The name is stored behind two words, -1 and its length: "rows.dat" has 8 characters.
    case PropertyForm::file_name: return {"rows.dat", bytes_of<int16_t>(-1) + bytes_of<int16_t>(8) + "rows.dat"};
    case PropertyForm::repeat_values: {
        // Typed in the form in which it is stored, so both sides of the sample are the same.
        const std::string values = bytes_of<int16_t>(1) + bytes_of<int16_t>(3) + "abc~";
        return {values, values};
    }
    default: break;
    }
    if (row.item.is_variable()) return {"XXXXXX", "XXXXXX"};
    // ORDERS has to be the name of a stored menu, and it fills its eight characters with blanks.
    if (row.label == "Menu") return {"ORDERS", "ORDERS  "};
    if (options.empty()) return {"K", padded("K", row.item.length)};
    // Takes the first choice with a letter other than zero and other than the present one, so the
    // change can be seen. Such a choice has to exist, since the result is dereferenced unchecked.
    // It is typed by its label and stored as its letter.
    const PropertyOption& option = *std::ranges::find_if(options, [&](const PropertyOption& each) {
        return each.letter() != '\0' && each.letter() != static_cast<char>(now[row.item.byte()]);
    });
    return {std::string{option.label}, bytes_of(option.letter())};
}

// Tries every writable row of an item's table through the same path that the grid uses, and then
// counts them.
class EveryRow : public PropertyTest {
protected:
    static void use_cells(std::string_view width, std::string_view height) {
        apply("Cell width", width);
        apply("Cell height", height);
    }

    // A row that is not a text is then given its former value, so that it does not bear on the next.
    void set_and_read_back(const ItemRef& which, int writable_rows) {
        int tried = 0;
        list(which);
        // Works from a copy, so that the walk keeps to one table whatever the applied values do to
        // the grid.
        const PropertyTable table = property_grid.table;
        for (int index = 0; index < std::ssize(table); ++index) {
            const PropertyRow& row = table[index];
            if (row.access == PropertyAccess::read_only) continue;
            SCOPED_TRACE(std::string{table[0].label} + ": " + std::string{row.label});
            const std::string former{property_value(index)};
            // This row is tried with cells of 1 by 1. The usual 8 by 16 come back further down,
            // after the row has its former value again.
            if (row.label == "Grid panel") use_cells("1", "1");
            if (row.label.ends_with("division")) apply("Cell units", R"(x"03")");
            // Some rows open only when the item allows it. For a field the program data does that,
            // so it is set before the sample is taken.
            if (row.access == PropertyAccess::if_item_allows && which == the_field) apply("Program data", R"(x"0f")");

            // Taken after the preparations above, since these may change the very value from which
            // the sample must differ.
            const Sample sample = sample_for(row, definition_in_editor());
            apply(index, sample.typed);
            EXPECT_EQ(stored_bytes(row, definition_in_editor()), sample.stored);
            if (!row.item.is_variable()) {
                EXPECT_EQ(trimmed(property_value(index)), sample.typed);
                apply(index, former);
            }
            if (row.label == "Grid panel") use_cells("8", "16");
            ++tried;
        }
        // The count catches a row that is missing from the table or has silently become read-only,
        // which the loop alone would pass over.
        EXPECT_EQ(tried, writable_rows) << table[0].label;
    }
};

// The menu is stored before the editor starts because the sample for the Menu row names it.
TEST_F(EveryRow, OfAPanelsItemsIsStoredAndListed) {
    panel().with(panel_def::static_text_mnemonics);
    store(MenuBuilder{"ORDERS"});
    edit();
    set_and_read_back(the_field, 78);
    set_and_read_back(the_static, 12);
    set_and_read_back(the_group, 16);
    set_and_read_back(the_repeat, 21);
    set_and_read_back(the_panel, 89);
}

// Forms have tables of their own: a field has 29 writable rows here against 78 in a panel, while a
// static has 14 against 12.
TEST_F(EveryRow, OfAFormsItemsIsStoredAndListed) {
    use_forms_editor();
    edit();
    set_and_read_back(the_field, 29);
    set_and_read_back(the_static, 14);
    set_and_read_back(the_group, 8);
    set_and_read_back(the_repeat, 10);
    set_and_read_back(the_panel, 14);
}

using Rows = PropertyTest;

TEST_F(Rows, ShowWordsForZeroBytesAndDesignValuesForThePanel) {
    panel().control_keys({315, 316, 317, 318, 319, 320, 321});
    panel().entry("ODD").at(10, 2).size(6).with(field_def::ctrl_type, ControlKind{'x'});
    edit();
    list(editor::ItemRef{field_named(edited_panel(), "ODD").id()});
    EXPECT_EQ(shown("Format"), "") << "no picture for a kind of control that is not known";
    list(the_field);
    EXPECT_EQ(shown("Object type"), "Field");
    EXPECT_EQ(shown("Format"), "X(010)");
    EXPECT_EQ(shown("Type"), R"(x"00")");
    EXPECT_EQ(shown("Protection"), "No");
    EXPECT_EQ(shown("Case"), "Default");
    // These rows are listed but closed. The program offset, for one, opens once program data has
    // been set.
    for (const char* label : {"Id", "Program offset", "Mnemonic"})
        EXPECT_TRUE(property_grid.is_protected(row_of(label))) << label;

    list(the_panel);
    EXPECT_EQ(shown("Cursor skip"), "Yes");
    EXPECT_EQ(shown("Width"), "60");
    EXPECT_EQ(shown("Color"), "0");
    EXPECT_EQ(shown("Control keys"), "13 27 315 316 317 318 319");
    // While it is edited, the panel itself wears a colour of the editor's. The row must show the
    // design value 0 instead.
    EXPECT_EQ(edited_panel()[panel_def::colr], edit_time_colour);
}

// A list scrolled down to the end of a long table does not stay scrolled past the end of a shorter one.
TEST_F(Rows, OfAShorterTableAreShownFromAsFarDownAsTheyGo) {
    edit();
    list(the_field);
    focus_property_window();
    const RecordBuffer scrolled = read_dialog_repeat();
    const int visible = scrolled[repeat_def::vert_vis];
    // Scrolls to the last full page of the long table, the furthest that is possible.
    scrolled.set(repeat_def::vert_disp, property_grid.row_count - visible);
    call(Function::set_repeat_def, scrolled);

    list(the_static);
    // Without this the test would prove nothing, as the old position would still be valid in the
    // new table.
    ASSERT_LT(property_grid.row_count, scrolled[repeat_def::vert_disp]);
    focus_property_window();
    // The last full page of the shorter table, or its top when all of it fits: 15 rows in a window
    // of 20 would give -5, so 0 is used.
    EXPECT_EQ(read_dialog_repeat()[repeat_def::vert_disp], std::max(property_grid.row_count - visible, 0));
}

// One row's change has to carry through to other rows, and often into another item. Each block
// lists one item and applies a change that others depend on.
TEST_F(Rows, CarryAChangeOnToWhatDependsOnIt) {
    panel().list_box("SIZE", {"small", "extra-wide"}).at(1, 30);
    panel().list_box("FONTS", {"FONTLIST"}).at(1, 45);
    panel().button("Go", key::f5).at(8, 30).size(4);
    edit();
    list(the_field);
    apply("Type", "n");
    // The picture is 7 characters long, but only its five digits count for the program. That is
    // why 12.5 becomes "01250": 012.50 without the point.
    apply("Format", "ZZ9.99-");
    EXPECT_EQ(shown("Maximum length"), "7");
    EXPECT_EQ(shown("Program length"), "5");
    apply("Value", "12.5");
    EXPECT_EQ(shown("Value"), "01250");
    apply("Program data", R"(x"01")");
    // Too large for a signed word, whose limit is 32767. The word in the definition becomes -1,
    // and the row must still show the whole number.
    apply("Program offset", "40000");
    EXPECT_EQ(session.field[field_def::prog_off], -1);
    EXPECT_EQ(shown("Program offset"), "40000");

    list({id_of("SIZE")});
    // A list box takes no numeric picture, so 9(4) becomes XXXX. Each of the two items is cut to 4
    // characters, which makes the maximum length 8.
    apply("Format", "9(4)");
    EXPECT_EQ(shown("Format"), "XXXX");
    EXPECT_EQ(shown("Value"), "smalextr");
    EXPECT_EQ(shown("Maximum length"), "8");
    apply("Format", "");
    // Without a format the items lie 10 apart, the length of "extra-wide", but the letters that
    // were cut do not come back.
    EXPECT_EQ(shown("Value"), "smal      extr");

    list({id_of("FONTS")});
    apply("Format", "X(4)");
    // A four-character format would leave "FONT" of an ordinary item, but this one must stay
    // whole.
    EXPECT_EQ(shown("Value"), "FONTLIST");

    list({id_of("Go")});
    apply("Value", "Go all the way there");
    // The button's new key must join the panel's control keys, or the panel would not react to it.
    apply("Help key", "321");
    EXPECT_GT(session.field[field_def::width], 100);
    list(the_panel);
    EXPECT_EQ(shown("Control keys"), "13 27 319 321");

    list(the_static);
    apply("Type", "l");
    EXPECT_EQ(shown("Text"), R"(x"c4")");
    apply("Type", R"(x"00")");
    apply("Row", "14");
    // Becoming a line replaced only the first character, and the way back puts a "T" there. The
    // rest of "Quantity" was kept throughout.
    EXPECT_EQ(shown("Text"), "Tuantity");
    // The move to row 14 must not leave a second static behind at the old place.
    EXPECT_EQ(std::ranges::distance(edited_panel().statics()), 1);
}

// A one-character text means a character in a Type row, but a set of bits is read from its x"hh" value alone.
TEST_F(Rows, ReadOneCharacterAsItselfOnlyWhereTheRowHoldsACharacter) {
    edit();
    list(the_field);
    apply("Type", "n");
    EXPECT_EQ(shown("Type"), "n");
    apply("Anchor", R"(x"05")");
    EXPECT_EQ(shown("Anchor"), R"(x"05")");
    // Read as a character, this would store x"31". For a set of bits it is no valid value and
    // clears them all.
    apply("Anchor", "1");
    EXPECT_EQ(shown("Anchor"), R"(x"00")");
    EXPECT_EQ(definition_in_editor()[field_def::anchor], 0);
}

TEST_F(Rows, KeepThePanelsLookWhenItsCellsChange) {
    edit();
    list(the_panel);
    apply("Cell width", "2");
    // 60 cells of 8 become 60 * 8 / 2 = 240, and QTY goes from column 12 to 48.
    EXPECT_EQ(shown("Width"), "240");
    EXPECT_EQ(field_named(edited_panel(), "QTY")[field_def::col], 48);
    EXPECT_EQ(read_window_def(panel_edit_window)[window_def::cell_width], 2);
    // The panel in the editor covers the whole editing surface, so its own width follows from the
    // surface and the cells, not from the design width of 240.
    EXPECT_EQ(edited_panel()[panel_def::width], edit_surface_width / 2);
}

TEST_F(Rows, CutATextAtTheDefinitionsCapacity) {
    edit();
    list(the_field);
    apply("Format", "X(9)");
    // The message alone would fill the variable part. It must be cut to what the format leaves,
    // not push the format out.
    apply("Message text", std::string(field_var_capacity, 'm'));
    EXPECT_EQ(session.field[field_def::fmt], "X(9)");
    EXPECT_EQ(session.field.part(Part::variable).size(), field_var_capacity);
}

class PropertyCalls : public PropertyTest {
protected:
    // The key is the object, part and item letters, offset, length, format, action and variable action.
    static RecordBuffer request(std::string_view key, std::string_view value = {}) {
        // For example, "FN 0002200002" asks for the two bytes at offset 22 of a field as a number.
        // Blanks in the key become zero bytes, which is how a letter or format that is not given
        // is stored. Each request starts out naming QTY.
        RecordBuffer record{property::layout};
        record.set(property::id, qty);
        std::string letters = padded(key, property::key.length);
        std::ranges::replace(letters, ' ', '\0');
        record.set(property::key, letters);
        copy_padded(record.part(Part::variable), value);
        return record;
    }
    static void set(std::string_view key, std::string_view value) {
        EXPECT_EQ(call(Function::set_property, request(key, value)), rc::ok) << key;
    }
};

TEST_F(PropertyCalls, ReachTheEditorsItemWhicheverWindowIsCurrent) {
    edit();
    list(the_field);
    // The cases run in order on one field, and some build on the last: "ur" at offset 1 turns the
    // "Hello" stored just before into "Hurlo". The length in the key cuts "X(3)junk" to "X(3)",
    // and in a bit value an x leaves its bit alone, so allowing colour changes outlasts the last
    // case.
    const struct {
        const char *key, *value, *label, *expected;
    } cases[]{
        {"FVA0000000004", "X(3)junk", "Maximum length", "3"},
        {"FVB0000000005", "Hello", "Caption", "Hello"},
        {"FVB0000100002", "ur", "Caption", "Hurlo"},
        {"FN 0002200002", "55", "Width", "55"},
        {"FC 0000000003", "NEWjunk", "Name", "NEW"},
        {"FC 0007000001", "\x07", "Color", "7"},
        {"FC 0007000001D", "8", "Color", "8"},
        {"FC 0004800001B", "10000100", "Refresh only on change", "Yes"},
        {"FC 0004800001B", "0xxxxxxx", "Allow color change", "Yes"},
    };
    for (const auto& each : cases) {
        // Makes another window current before each call, so the call has to find the edited panel
        // by itself.
        focus_tree_window();
        set(each.key, each.value);
        EXPECT_EQ(shown(each.label), each.expected) << each.key;
    }
}

TEST_F(PropertyCalls, TakeNoUndoOfTheirOwnWhereTheLibraryStoresTheValue) {
    edit();
    list(the_field);
    apply("Width", "70");
    set("FC 0004800001B", "10000000"); // Refresh only on change, which the library sets itself
    // The undo state dates from before the width was applied. Going back to it also takes away the
    // flag that the program set later.
    chooses(editor::menu_id::undo);
    edit();
    const Field qty = field_named(edited_panel(), "QTY");
    EXPECT_EQ(qty[field_def::width], 100) << "the undo goes back to before the editor's last change";
    EXPECT_FALSE(qty[field_def::refresh_only_on_change]);
}

TEST_F(PropertyCalls, StoreTheProgramsValueWhereARowsEditorHadStoredItsOwn) {
    edit();
    list(the_field);
    // Does what a row's editor does before the program's own call, so that the program's value has
    // something to win against.
    editor::store_property_item(row_of("Caption"), "Old");
    set("FVB0000000005", "Hello");
    EXPECT_EQ(shown("Caption"), "Hello");
}

// A program gives a line's character as the byte itself, as it does when the editor is not showing the line.
TEST_F(PropertyCalls, KeepTheByteThatAProgramGivesALine) {
    edit();
    list(the_static);
    apply("Type", "l");
    RecordBuffer record = request("SVA0000000001", "\xB3");
    // A static is found by its row and column, so the request names the place of "Quantity".
    record.set(property::row, 1);
    record.set(property::col, 2);
    EXPECT_EQ(call(Function::set_property, record), rc::ok);
    EXPECT_EQ(shown("Text"), R"(x"b3")");
    // Typed text is read the other way: x"c5" is a notation for one byte, not five characters.
    apply("Text", R"(x"c5")");
    EXPECT_EQ(shown("Text"), R"(x"c5")");
}

// A call for the edited panel must reach its design values, which are kept apart from the panel on
// the screen. That panel goes on with the editor's colour and width.
TEST_F(PropertyCalls, SeeAndChangeThePanelsDesignValues) {
    edit();
    list(the_panel);
    set("PN 0000000002", "44");
    set("PC 0003800001", "\x07");
    const RecordBuffer width = request("PN 0000000002");
    call(Function::get_property, width);
    // A number comes back as five digits with leading zeros.
    EXPECT_EQ(width[property::num_value], "00044");
    EXPECT_EQ(session.panel_settings.colr, 7);
    EXPECT_EQ(edited_panel()[panel_def::colr], edit_time_colour);
    EXPECT_EQ(edited_panel()[panel_def::width], edit_surface_width / 8);
}

// A panel that has just been opened shows its properties before anything is picked.
TEST_F(PropertyCalls, ReachTheListedPanelBeforeAnyItemIsPicked) {
    edit();
    list(the_panel);
    // Puts the session into the state before the first pick, when only the listing says which item
    // is meant.
    session.current_item = editor::item::none;
    set("PN 0000000002", "44");
    EXPECT_EQ(session.panel_settings.width, 44);
    EXPECT_EQ(edited_panel()[panel_def::width], edit_surface_width / 8);
}

} // namespace
} // namespace wyn::test
