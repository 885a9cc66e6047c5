/*
 * Drives the option dialogs of the panel editor as a user would, with clicks and keys, and checks
 * what they leave in the panel. A test builds a panel, describes the user's steps, and lets
 * `edit()` come before it reads a result, either from the panel being edited or from the one
 * stored by a save. One fixture holds values that the dialogs cannot show and compares snapshots
 * taken before and after each dialog. The other changes options and checks the stored values,
 * including rescaling of cells, captured keys and typed values.
 */
#include "core/fonts/definition_table.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "editor/keys/key_lists.h"
#include "editor/options/item_layouts.h"
#include "editor/options/panel_layouts.h"
#include "editor/options/real_definition.h"
#include "editor/properties/property_tables.h"
#include "tests/support/editor_test.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

namespace wyn::test {
namespace {

namespace layouts = editor::layouts;
namespace menu_id = editor::menu_id;
namespace item_dialog = editor::item_dialog;
using editor::OptionLayout;
using editor::session;

class OptionDialogs : public EditorTest {
protected:
    // Looks in the panel being edited, so it needs no save, unlike `saved()`.
    static Field field(std::string_view name) { return field_named(edited_panel(), name); }

    // Rows count from 0. The buttons of one row have consecutive field numbers, so `button` is
    // added to the number of the row's first field.
    static Place on_row(const OptionLayout& layout, size_t row, int button = 0) {
        return on_field(layout.panel, layout.field_number(layout.rows[row].place) + button);
    }
    // Marks the old text from start to end and deletes it first, as the new text would otherwise
    // be typed into what is already there.
    static User& retypes(const Place& entry, std::string_view text) {
        return user().clicks(entry).presses(home).presses(shift + end_key).presses(del).types(text);
    }

    // The save has to come before `edit()`, and the stored panel is read after it, so the result
    // went through the file and not just through the editor.
    Panel saved() {
        chooses(menu_id::save);
        edit();
        return stored_panel();
    }
};

// Its values are those that the dialogs cannot show.
class UntouchedDialogs : public OptionDialogs, public testing::WithParamInterface<int> {
protected:
    UntouchedDialogs() {
        const std::string long_text(120, 't');
        std::vector<int> many_keys;
        // Even codes give negative keys and odd ones positive keys: 0 becomes -400 and 1 becomes
        // 1201, up to 1329 for 129.
        for (int code = 0; code < 130; ++code) many_keys.push_back(code % 2 ? 1200 + code : -400 - code);
        panel().title(long_text).control_keys(many_keys).with(panel_def::description, long_text);
        panel().with(panel_def::msg_text, long_text).with(panel_def::help_keyword, long_text);
        panel().with(panel_def::override_req, OverrideRequired::yes_a).with(panel_def::msg_len, -2);
        panel()
            .with(panel_def::curs_show, CursorShow::underline)
            .with(panel_def::curs_wrap, CursorWrap::wrap_and_report);
        panel().with(panel_def::div_width, 9).with(panel_def::help_key, 1500).with(panel_def::tot_width, 300);

        FieldBuilder& entry = panel().entry("TEXT").at(1, 2).length(2).with(field_def::msg_text, long_text);
        entry.with(field_def::blank_first, YesNo::no).with(field_def::own_prog_len).with(field_def::help_key, -7);
        // With a length of 2 the string holds 121 values, and the first of them is blank. Reading
        // the list back from a dialog must neither drop that one nor cut the rest.
        entry.with(field_def::letter_case, LetterCase{'?'}).with(field_def::disc_vals, "  " + std::string(240, 'v'));
        panel().check_box("BOX", "Box").at(4, 3).size(8);
        panel()
            .group({"BOX"})
            .at(3, 2)
            .size(14, 3)
            .with(group_def::bor_type, Border::raised_thick)
            .with(group_def::tab_within, TabWithin::tab_and_arrow)
            .with(group_def::title, "Title");
        panel().custom("CELL").at(8, 3).size(4).length(2);
        panel().repeat({"CELL"}, 1200, 3).size(12, 3).with(repeat_def::vert_gap, -2);
        panel().label("Label").at(1, 26);
    }

    // Joins the bytes of the panel's definition, its areas, its fields and the font and colour
    // tables into one string, so that a change in a place no test names is still noticed.
    static std::string everything() {
        std::string state{as_text(editor::real_panel_def().all_bytes())};
        for (const Area area : {Area::statics, Area::tab_order, Area::groups, Area::repeats})
            state += as_text(edited_panel().area(area));
        for (const Field& each : edited_panel().fields()) {
            DefinitionCopy copy{each.place()};
            // The handle belongs to the field's window and not to its definition, so it is cleared
            // before comparing. That happens on a copy, which leaves the edited panel with its
            // real handle.
            copy.view().set(field_def::handle, 0);
            for (const Part part : {Part::numeric, Part::character, Part::variable})
                state += as_text(copy.view().part(part));
        }
        // Colours and fonts live in tables outside the panel, and the dialogs for them could
        // change those without touching a field.
        for (const DefinitionTable table : {DefinitionTable::fonts, DefinitionTable::colours})
            state += as_text(load_font_table(table));
        return state;
    }

    void opens_unchanged(int command, Name dialog) {
        opens_unchanged(dialog, [=] { chooses(command); });
    }
    // Of a dialog whose Enter is a key of its own, Escape alone.
    void opens_unchanged(Name dialog, const std::function<void()>& opens, bool enter_closes = true) {
        // With `enter_closes` false both runs of the test close the dialog by Escape.
        const Key closing{enter_closes ? GetParam() : VK_ESCAPE};
        // The snapshot is a step of its own directly before the opening, so changes made by
        // earlier steps do not count against this dialog.
        user().does([this] { before_ = everything(); });
        opens();
        // Without this check a dialog that never opened would pass as one that changed nothing.
        user().does([=] { EXPECT_TRUE(IsWindowVisible(editor_window(dialog))) << dialog.text(); });
        user().presses(closing).does([=, this] {
            EXPECT_EQ(editor_window(dialog), nullptr) << dialog.text();
            // Compared as a truth value, so a failure names the dialog and does not print the long
            // binary strings.
            EXPECT_TRUE(everything() == before_) << dialog.text();
        });
    }

    // Makes the item current and then drops down the editor of a row of the property grid, counted from its top.
    static User& selects(const Place& item, const Place& other) { return user().clicks(other).clicks(item); }
    // Goes to the top of the grid by paging up and then down one row for each entry before the
    // label. The label must therefore be in the table, and the table must be the one that the
    // current item shows.
    static User& opens_property(editor::PropertyTable table, std::string_view label) {
        const auto row = std::ranges::find(table, label, &editor::PropertyRow::label) - table.begin();
        user().presses(escape).presses(page_up, 20);
        return user().presses(down_arrow, static_cast<int>(row)).presses(enter);
    }
    // F2 opens the popup, and the option is then picked by its letter.
    static User& from_popup(char option) { return user().presses(function_key(2)).presses(key_for(option)); }

private:
    // Written by one step and read by a later one, so it has to outlive the call that describes
    // them.
    std::string before_;
};

// Runs each of the fixture's tests twice. Enter writes the shown values back and Escape discards
// them, and neither may alter anything.
INSTANTIATE_TEST_SUITE_P(EnterAndEscape, UntouchedDialogs, testing::Values(VK_RETURN, VK_ESCAPE));

TEST_P(UntouchedDialogs, LeaveThePanelAsItIs) {
    const std::pair<int, Name> dialogs[]{{menu_id::appearance, "$appears"},      {menu_id::input_options, "$inptpan"},
                                         {menu_id::numeric_options, "$numeric"}, {menu_id::cursor_control, "$cursctr"},
                                         {menu_id::support, "$support"},         {menu_id::control_keys, "$ctrkeys"},
                                         {menu_id::cursor_keys, "$curkeys"},     {menu_id::panel_data, "$pandata"},
                                         {menu_id::text_options, "$textopt"},    {menu_id::sizing, "$sizing"}};
    // The dialogs follow each other on one panel, each with its own snapshot, so a failure points
    // at the dialog that caused it.
    for (const auto& [command, dialog] : dialogs) opens_unchanged(command, dialog);
    edit();
}

TEST_P(UntouchedDialogs, LeaveTheItemsAsTheyAre) {
    // The item dialogs work on the item under the cursor. The clicks here go one column inside an
    // item: TEXT starts at column 2 and is clicked at 3.
    user().clicks(in_editor(1, 3));
    const std::pair<int, Name> dialogs[]{{item_dialog::display, "$flddisp"},
                                         {item_dialog::input, "$fldinpt"},
                                         {item_dialog::program_data, "$flddata"},
                                         {item_dialog::values, "$fldvals"},
                                         {item_dialog::support, "$fldsupp"}};
    for (const auto& [command, dialog] : dialogs) opens_unchanged(command, dialog);
    // A label is a static, which takes the display dialog but not the input dialog.
    user().clicks(in_editor(1, 27));
    opens_unchanged(item_dialog::display, "$flddisp");
    // The check box is the one member of the group, so its dialog opens on the existing group with
    // the thick border and the title.
    user().clicks(in_editor(4, 4));
    opens_unchanged(menu_id::new_group, "$fldgrps");
    user().clicks(in_editor(8, 4));
    opens_unchanged(menu_id::new_repeat, "$repgrps");
    // Toolbar options need a toolbar to be present. This step stands before the snapshot, so what
    // it does is not taken for a change by the dialog.
    chooses(menu_id::edit_toolbar);
    opens_unchanged(menu_id::toolbar_options, "$tbaropt");
    edit();
}

TEST_P(UntouchedDialogs, LeaveColoursFontsAndValuesAsTheyAre) {
    configure("CDB", "1"); // for our own dialog of red, green and blue
    const RecordBuffer colour{color_def::layout};
    colour.set(color_def::name, "Mine");
    for (const Text part : {color_def::foreground, color_def::background}) {
        color_def::fg_bg(colour, part).set(color_def::type, ColourType::rgb);
        // The two parts get different reds, 10 and 200, so a dialog that mixed them up would not
        // go unnoticed.
        color_def::fg_bg(colour, part).set(color_def::red, part.offset == 0 ? 10 : 200);
    }
    call(Function::set_color_def, colour);
    const RecordBuffer font{font_def::layout};
    font.set(font_def::name, "Arial");
    font.set(font_def::height, 10);
    call(Function::set_font_def, font);
    panel().field("TEXT").with(field_def::colr, 11).with(field_def::font_id, 1);
    panel().list_box("LIST", {"one", "two", "three"}).at(14, 2).size(10, 4);
    panel().entry("LINES").at(14, 16).size(20, 3).length(100).with(field_def::curs_skip, Usage::multi_line);
    // The line break inside the value has to survive the multi-line editor.
    panel().field("LINES").with(field_def::initial_val, "first\r\nsecond");

    // `blank` lies outside the items. A click there makes the panel itself current, which the
    // panel properties below depend on.
    const Place text = in_editor(1, 3), list = in_editor(15, 3), lines = in_editor(14, 17), blank = in_editor(12, 30);
    const editor::PropertyTable fields = editor::field_properties(false), panels = editor::panel_properties(false);
    selects(text, blank);
    opens_property(fields, "Color");
    opens_unchanged("$colrpan", [] { from_popup('c'); });
    // The colour dialog is opened again and the red, green and blue dialog from inside it. Closing
    // the inner one leaves the outer one open, hence the Escape that follows.
    opens_unchanged("$rgbcolr", [] { from_popup('c').presses(alt + 'B').presses(function_key(2)); });
    user().presses(escape);
    opens_unchanged("$preview", [] { from_popup('p'); });
    user().presses(escape);
    selects(text, blank);
    opens_property(fields, "Font id");
    opens_unchanged("$fontpan", [] { from_popup('c'); });
    user().presses(escape);

    selects(text, blank);
    opens_unchanged("$proprng", [&] { opens_property(fields, "Range"); });
    selects(text, blank);
    opens_unchanged("$propctr", [&] { opens_property(fields, "Discrete values"); });
    // The same "Value" row leads to a different editor for each kind of item: one for the list box
    // here and another for the multi-line entry further down.
    selects(list, blank);
    opens_unchanged(
        "$prophor", [&] { opens_property(fields, "Value"); }, false);
    selects(lines, blank);
    opens_unchanged(
        "$propmul", [&] { opens_property(fields, "Value"); }, false);
    // The order is turned round: the click on the entry comes first and the one on the empty place
    // last, so the grid shows the panel's properties.
    selects(blank, text);
    opens_unchanged("$propcur", [&] { opens_property(panels, "Cursor keys"); });
    selects(blank, text);
    opens_unchanged("$propctr", [&] { opens_property(panels, "Control keys"); });
    edit();
}

TEST_F(OptionDialogs, ThePanelsOptionsReachTheFile) {
    panel().title("Old title").with(panel_def::colr, colr::info);
    // One Del is enough to empty the title, and a panel without a title also ends with no title
    // rows.
    chooses(menu_id::appearance).presses(del);
    retypes(on_row(layouts::appearance, 1), "Orders").clicks(on_row(layouts::appearance, 2, 1));
    user().clicks(on_row(layouts::appearance, 3)).clicks(on_row(layouts::appearance, 6)).presses(enter);
    chooses(menu_id::input_options).presses(alt + 'C').presses(alt + 'R').presses(alt + 'D').presses(enter);
    chooses(menu_id::numeric_options)
        .clicks(on_row(layouts::numeric, 0))
        .clicks(on_row(layouts::numeric, 1))
        .presses(enter);
    chooses(menu_id::cursor_control).clicks(on_row(layouts::cursor_control, 0, 2)).presses(enter);
    // F2 makes the dialog take the next key press as a value, so F9 is stored as the help key and
    // does not act as a key of the dialog.
    chooses(menu_id::support).presses(function_key(2)).presses(function_key(9)).clicks(on_row(layouts::support, 3));
    retypes(on_row(layouts::support, 5), "Ready").presses(enter);
    chooses(menu_id::panel_data).presses(down_arrow).presses(enter);
    chooses(menu_id::text_options).clicks(on_row(layouts::text_options, 2)).presses(enter);
    // The second visit ends with Escape, so its tick must not be stored. Only the option from the
    // first visit is expected below.
    chooses(menu_id::text_options).clicks(on_row(layouts::text_options, 0)).presses(escape);

    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::title], "");
    EXPECT_EQ(stored[panel_def::title_rows], 0);
    EXPECT_EQ(stored[panel_def::description], "Orders");
    EXPECT_EQ(stored[panel_def::win_bor_type], WindowBorder::dialog);
    EXPECT_EQ(stored[panel_def::colr], colr::standard);
    EXPECT_EQ(stored[panel_def::cur_fld_colr], colr::highlight);
    EXPECT_EQ(stored[panel_def::override_req], OverrideRequired::yes_b);
    // The two options share one word, so the comparison also shows that no other bit was set on
    // the way.
    EXPECT_EQ(stored[panel_def::misc_options], panel_def::overlaid_icons.mask | panel_def::double_click_not_enter.mask);
    EXPECT_EQ(stored[panel_def::blank_nums], YesNo::no);
    EXPECT_EQ(stored[panel_def::shift_nums], YesNo::yes);
    EXPECT_EQ(stored[panel_def::curs_show], CursorShow::block);
    EXPECT_EQ(stored[panel_def::help_key], key::f9);
    EXPECT_EQ(stored[panel_def::msg_len], panel_def::own_message_line);
    EXPECT_EQ(stored[panel_def::msg_text], "Ready");
    EXPECT_EQ(stored[panel_def::prog_date], ProgramDate::day_month_year);
    EXPECT_EQ(stored[panel_def::text_options], panel_def::text_no_icons.mask);
    // The sizing dialog was never opened here, so the panel keeps the width it began with.
    EXPECT_EQ(stored[panel_def::width], 60);
}

TEST_F(OptionDialogs, AColourKeyShowsItsBoxAgainOnlyFromTheBox) {
    panel().with(panel_def::colr, colr::info);
    // This click takes the tick off the colour's box. The next step moves to the description
    // before pressing F2, where F2 does not bring the colour back.
    chooses(menu_id::appearance).clicks(on_row(layouts::appearance, 3));
    user().clicks(on_row(layouts::appearance, 1)).presses(function_key(2)).presses(enter);
    chooses(menu_id::input_options).clicks(on_row(layouts::input, 0)).presses(function_key(2)).presses(enter);
    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::colr], colr::standard) << "F2 on the description leaves the untick";
    EXPECT_EQ(stored[panel_def::cur_fld_colr], colr::standard) << "F2 on the box shows that there is none";
}

TEST_F(OptionDialogs, KeysAreTypedCapturedAndMarked) {
    std::vector<int> keys;
    for (int code = 401; code <= 510; ++code) keys.push_back(code);
    panel().control_keys(keys);
    // The list begins with Enter and Escape. F3 therefore marks Enter, two lines down is 401, and
    // three presses of Del remove its three digits.
    chooses(menu_id::control_keys).presses(function_key(3)).presses(down_arrow, 2).presses(del, 3);
    // The next line holds 402, which is replaced by the captured F7.
    user().presses(down_arrow).presses(function_key(2)).presses(function_key(7)).presses(enter);
    chooses(menu_id::cursor_keys).presses(function_key(2)).presses(ctrl + 'B').presses(tab).types("0");
    // A mouse click ends the wait for a key without giving one, so the up key keeps its value.
    user().presses(tab).presses(function_key(2)).clicks(on_row(layouts::cursor_keys, 2)); // no key
    retypes(on_row(layouts::cursor_keys, 15), "373").presses(enter);

    const Panel stored = saved();
    // The expected list is built from the same steps: 401 goes, 402 becomes F7, and Enter and
    // Escape go in front. Enter is negative because F3 marked it. The 108 codes from 403 to 510
    // stay as they were.
    keys.erase(keys.begin());
    keys.front() = key::f7;
    keys.insert(keys.begin(), {-key::enter, key::escape});
    EXPECT_EQ(stored[panel_def::ctrl_keys], words(keys));
    EXPECT_EQ(stored[panel_def::left_key], key::ctrl_b);
    EXPECT_EQ(stored[panel_def::right_key], key::none);
    EXPECT_EQ(stored[panel_def::up_key], key::up);
    EXPECT_EQ(stored[panel_def::end_pan_key], 373);
}

TEST_F(OptionDialogs, AControlKeyTypedBehindABlankIsDropped) {
    panel().control_keys({315, 316});
    // The third line holds 315. Its digits are replaced by a blank and 20, which is not read as
    // key 20, so the line vanishes and 316 moves up.
    chooses(menu_id::control_keys).presses(down_arrow, 2).presses(del, 3).types(" 20").presses(down_arrow);
    user().presses(enter);
    EXPECT_EQ(saved()[panel_def::ctrl_keys], words({key::enter, key::escape, 316}));
}

TEST_F(OptionDialogs, F2TakesAKeyForTheLineLastLeftAndTheCursorStaysWhereItWas) {
    panel().with(panel_def::right_key, key::f9);
    chooses(menu_id::cursor_keys).clicks(on_row(layouts::cursor_keys, 12)).presses(function_key(2));
    user().presses(function_key(7)).clicks(on_row(layouts::cursor_keys, 23)).presses(function_key(2));
    // The 5 is typed after the capture. Had taking F8 moved the cursor to the line that received
    // it, the digit would have gone into that line and F8 would not be stored.
    user().presses(ctrl + 'B').presses(tab).presses(function_key(2)).presses(function_key(8)).types("5");
    user().presses(enter);

    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::home_key], key::f7) << "the first line of the right column";
    EXPECT_EQ(stored[panel_def::right_key], key::f9);
    EXPECT_EQ(stored[panel_def::curs_keys.word(19)], key::f8) << "from the button, for the line last left";
}

TEST_F(OptionDialogs, F2OnAButtonBeforeAnyLineWasLeftTakesNoKey) {
    // Gives the first line a known key, so that a capture landing there by mistake would show.
    panel().with(panel_def::left_key, key::f9);
    chooses(menu_id::cursor_keys).presses(tab, 25).presses(function_key(2)).presses(function_key(7)).presses(enter);
    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::left_key], key::f9);
    // With no line to take it, F7 must not turn up in any of the words 0 to 24.
    for (int slot = 0; slot < 25; ++slot) EXPECT_NE(stored[panel_def::curs_keys.word(slot)], key::f7) << slot;
}

TEST_F(OptionDialogs, F3MarksAControlKeyWhateverItsNumber) {
    panel().control_keys({315});
    // The fourth line is still free. It is marked while its number is 0, which has no negative
    // form, and gets 316 only afterwards. The stored -316 shows that the mark is kept apart from
    // the number.
    chooses(menu_id::control_keys).clicks(on_field("$ctrkeys", "CODE", 4)).types("0").presses(function_key(3));
    user().presses(home).presses(del, 3).types("316").presses(enter);
    EXPECT_EQ(saved()[panel_def::ctrl_keys], words({key::enter, key::escape, 315, -316}));
}

TEST_F(OptionDialogs, DividingTheFontsCellRescalesEveryItemOnce) {
    panel().dialog_font().entry("NAME").at(2, 5).size(10, 1);
    panel().label("Name").at(2, 1);
    panel().custom("CELL").at(5, 3).size(4, 1);
    panel().repeat({"CELL"}, 2, 2);
    // Moves on to the two divisors: two steps down divide the width of the font's cell by 4, and
    // one step divides the height by 2.
    chooses(menu_id::sizing).clicks(on_row(layouts::sizing, 2, 1)).presses(tab).presses(down_arrow, 2);
    user().presses(tab).presses(down_arrow).presses(enter);

    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::cell_size], cell_units::small_font);
    EXPECT_EQ(std::pair(stored[panel_def::cell_width], stored[panel_def::cell_height]),
              (std::pair<int16_t, int16_t>{2, 8}));
    // Positions and sizes grow by the divisors: 60 columns times 4 and 24 rows times 2.
    EXPECT_EQ(std::pair(stored[panel_def::width], stored[panel_def::height]), (std::pair<int16_t, int16_t>{240, 48}));
    const Field name = field_named(stored, "NAME");
    EXPECT_EQ(name[field_def::col], 20);
    EXPECT_EQ(name[field_def::row], 4);
    // Item sizes are kept in tenths of a cell, so 10 columns become 40 and are stored as 400.
    EXPECT_EQ(name[field_def::width], 400);
    EXPECT_EQ(stored.statics()[0][static_def::col], 4);
    // The second occurrence stood one row below the first, at row 6, which becomes 12.
    EXPECT_EQ(stored.fields().back()[field_def::row], 12);
    // Four columns times 4 in tenths give 160. Scaling the shared width once for each occurrence
    // would give 640.
    EXPECT_EQ(stored.fields().back()[field_def::width], 160) << "an occurrence shares its width";
    // The field's control must still be a visible window in the editor after the rescaling.
    EXPECT_TRUE(IsWindowVisible(reinterpret_cast<HWND>(field("NAME")[field_def::handle])));
}

TEST_F(OptionDialogs, AnItemTooTallForItsNewCellsTakesTheMostAWordHolds) {
    panel().dialog_font().entry("SHORT").at(1, 5).size(10, 1);
    panel().custom("TALL").at(2, 5).size(10, 210);
    // Four steps down choose a divisor of 16, which leaves cells one pixel high.
    chooses(menu_id::sizing).clicks(on_row(layouts::sizing, 2, 1)).presses(tab, 2).presses(down_arrow, 4);
    user().presses(enter);

    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::cell_height], 1);
    // One row becomes 16, stored in tenths as 160.
    EXPECT_EQ(field_named(stored, "SHORT")[field_def::height], 160);
    EXPECT_EQ(field_named(stored, "TALL")[field_def::row], 32);
    // 210 rows times 16 in tenths is 33600, more than the 32767 of a signed word, so the height is
    // held at that limit and does not turn negative.
    EXPECT_EQ(field_named(stored, "TALL")[field_def::height], INT16_MAX) << "33600 does not fit";
}

TEST_F(OptionDialogs, LargerCellsKeepItemsInOrderAndHalfATotalSizeIsNone) {
    panel().entry("RIGHT").at(2, 30);
    panel().entry("LEFT").at(3, 2);
    panel().label("Right").at(6, 20);
    panel().label("Left").at(7, 2);
    // Higher cells bring rows 2 and 3 together, and likewise 6 and 7. Items on one row are ordered
    // by column, so those further left have to move to the front.
    chooses(menu_id::sizing).presses(tab).types("32").clicks(on_row(layouts::sizing, 7, 2));
    retypes(on_row(layouts::sizing, 6), "300").presses(enter);

    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::cell_height], 32);
    EXPECT_EQ(stored.fields().front(), field_named(stored, "LEFT"));
    EXPECT_EQ(stored.statics().front()[static_def::text], "Left");
    // Only one of the two total sizes was typed. A single one counts as no total size, and the
    // choice of its unit is dropped with it.
    EXPECT_EQ(stored[panel_def::tot_height], 0);
    EXPECT_FALSE(stored[panel_def::size_in_hundredths]);
}

// The control of a dialog's field, counted as its rows count them.
HWND dialog_control(const OptionLayout& layout, Text place, int button = 0) {
    // The loaded dialog is found by its name and the id of its window, so this can only be called
    // while the dialog is open, from within a `does` step.
    const Panel shown{find_loaded_object(layout.panel, find_window(layout.panel)[window_def::window_id])};
    return reinterpret_cast<HWND>(shown.field(layout.field_number(place) + button)[field_def::handle]);
}

// Whether the font's cells can be chosen in the sizing dialog.
bool font_cells_offered() {
    // Button 1 of the units row is the same choice that other tests click as row 2, button 1, of
    // the sizing dialog.
    return IsWindowEnabled(dialog_control(layouts::sizing, layouts::sizing_place::units, 1)) != FALSE;
}

TEST_F(OptionDialogs, OnEnterTheCellUnitsAreThoseOfThePanelsFont) {
    // The panel says small font while its font is another stock font, so the stored unit and the
    // font disagree before the dialog opens.
    panel().with(panel_def::font_id, -3).with(panel_def::cell_size, cell_units::small_font).cell(4, 16);
    panel().with(panel_def::div_width, 1).entry("NAME").at(2, 5);
    chooses(menu_id::sizing).does([] { EXPECT_TRUE(font_cells_offered()); });
    user().clicks(on_row(layouts::sizing, 2, 1)).presses(enter);
    const Panel stored = saved();
    EXPECT_EQ(stored[panel_def::cell_size], cell_units::large_font);
    EXPECT_EQ(stored[panel_def::cell_width], 4) << "half of the cell that the choice showed";
    // The choice showed a cell 8 wide, and half of that is the width of 4 the panel already had,
    // so the column needs no rescaling.
    EXPECT_EQ(field_named(stored, "NAME")[field_def::col], 5);
}

TEST_F(OptionDialogs, OnlyAStockFontOffersItsCells) {
    // Font 2 is one of the file's own, though the panel still claims the cells of a stock font.
    // Enter turns that claim into pixels.
    panel().with(panel_def::font_id, 2).with(panel_def::cell_size, cell_units::small_font);
    chooses(menu_id::sizing).does([] { EXPECT_FALSE(font_cells_offered()); });
    user().clicks(on_row(layouts::sizing, 7, 1)).presses(enter);
    EXPECT_EQ(saved()[panel_def::cell_size], cell_units::pixels) << "a font of the file's own has no cells to give";
}

TEST_F(OptionDialogs, AChangeOf3dEffectsMakesTheCellsFollowAStockFont) {
    panel().dialog_font().entry("NAME").at(2, 5);
    chooses(menu_id::appearance).clicks(on_row(layouts::appearance, 7)).presses(enter);
    const Panel stored = saved();
    EXPECT_FALSE(stored[panel_def::use_3d_effects]);
    EXPECT_EQ(stored[panel_def::cell_size], cell_units::small_font);
    // The unit is set anew but the item keeps its column, unlike after a change of divisor.
    EXPECT_EQ(field_named(stored, "NAME")[field_def::col], 5);
}

TEST_F(OptionDialogs, AFieldsOptionsAreStored) {
    panel().entry("QTY").at(1, 2).picture("ZZ9").with(field_def::fill, '*').offset(40);
    user().clicks(in_editor(1, 3));
    chooses(item_dialog::display)
        .presses(space)
        .presses(tab)
        .presses(space)
        .clicks(on_row(layouts::field_display, 3, 2));
    retypes(on_row(layouts::field_display, 4), "85").presses(enter);
    chooses(item_dialog::input).presses(down_arrow).clicks(on_row(layouts::field_input, 5));
    // A 0 typed for the fill character stands for the zero byte and not for the digit, and it
    // replaces the asterisk.
    retypes(on_row(layouts::field_input, 3), "0").presses(enter);
    chooses(item_dialog::program_data).presses(space).clicks(on_row(layouts::field_data, 6));
    user().presses(tab).types("2").presses(enter);
    chooses(item_dialog::support);
    retypes(on_row(layouts::field_support, 3), "How many?").presses(enter);
    edit();

    const Field qty = field("QTY");
    EXPECT_EQ(qty[field_def::colr], colr::window);
    EXPECT_EQ(qty[field_def::font_id], -1);
    EXPECT_EQ(qty[field_def::justify], Justify::right);
    EXPECT_EQ(qty[field_def::width], 85);
    EXPECT_EQ(qty[field_def::letter_case], LetterCase::upper);
    EXPECT_EQ(qty[field_def::imbed_blanks], YesNo::no);
    EXPECT_EQ(qty[field_def::fill], '\0');
    EXPECT_EQ(qty[field_def::prog_spec], field_def::own_prog_dec.mask);
    // The offset was not touched in the dialog and must come back as it was, although other
    // program data changed.
    EXPECT_EQ(qty[field_def::prog_off], 40);
    EXPECT_EQ(qty[field_def::prog_dec], 2);
    EXPECT_EQ(qty[field_def::msg_text], "How many?");
}

TEST_F(OptionDialogs, ProgramDataKeepsTheOptionsThatItDoesNotShow) {
    // Neither of these two options has a box in the dialog. Enter must add the new bit to them and
    // not rebuild the word from the visible boxes alone.
    panel().entry("QTY").at(1, 2).with(field_def::value_from_record).with(field_def::select_item_prog_off);
    user().clicks(in_editor(1, 3));
    chooses(item_dialog::program_data).clicks(on_row(layouts::field_data, 2)).presses(enter);
    edit();
    EXPECT_EQ(field("QTY")[field_def::prog_spec],
              field_def::own_prog_len.mask | field_def::value_from_record.mask | field_def::select_item_prog_off.mask);
}

TEST_F(OptionDialogs, AStaticsBlankWhenZeroBoxIsClearAndCanBeTicked) {
    panel().label("Label").at(1, 2);
    user().clicks(in_editor(1, 3));
    // The state of the box can only be read while the dialog is open, so the checks run as a step
    // before the Escape.
    chooses(item_dialog::display).does([] {
        const HWND box = dialog_control(layouts::field_display, layouts::blank_zero_box);
        EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        EXPECT_NE(IsWindowEnabled(box), FALSE);
    });
    user().presses(escape);
    edit();
}

TEST_F(OptionDialogs, ALargeProgramOffsetGoesToItsLongWord) {
    panel().entry("QTY").at(1, 2).offset(40);
    user().clicks(in_editor(1, 3));
    chooses(item_dialog::program_data);
    retypes(on_row(layouts::field_data, 1), "40000").presses(enter);
    edit();
    // 40000 is beyond the 32767 of a signed word. The short offset becomes -1 to say that the long
    // one holds the value.
    EXPECT_EQ(field("QTY")[field_def::prog_off], -1);
    EXPECT_EQ(field("QTY")[field_def::prog_off_l], 40'000);
}

TEST_F(OptionDialogs, ItemDialogsSayWhatTheyNeed) {
    panel().label("Label").at(1, 2);
    panel().add_field(ControlKind::image, "LOGO").at(4, 2).size(4, 2);
    // Nothing has been clicked yet, so the cursor is on no item.
    chooses(item_dialog::display).answers_box("Cursor must be positioned on a field");
    user().clicks(in_editor(1, 3));
    chooses(item_dialog::input).answers_box("Cursor must be positioned on a non-static field");
    // For the label the display dialog does open, and its first tick is checked at the end. The
    // image clicked next is a field, but one without values.
    chooses(item_dialog::display).presses(space).presses(enter).clicks(in_editor(4, 3));
    chooses(item_dialog::values).answers_box("Current field format cannot accept values");
    chooses(menu_id::toolbar_options).answers_box("No toolbar present");
    edit();
    EXPECT_EQ(edited_panel().statics()[0][static_def::colr], colr::window);
}

TEST_F(OptionDialogs, ValuesAreTypedAsTheFieldShowsThem) {
    panel().entry("PRICE").at(1, 2).picture("ZZ9.99");
    panel().entry("CODE").at(3, 2).length(1).with(field_def::disc_vals, "a" + std::string(109, 'v'));
    panel().entry("LONG").at(5, 2).length(100);
    panel().add_field(ControlKind::check_box, "TICK").caption("Tick").at(7, 2).size(6);
    panel().list_box("PICK", {"One", "Two", "Three"}).at(9, 2);
    // With this tool a click on an item opens its values. The PRICE picture has five digits, so
    // 1.5 is stored as 00150.
    clicks_tool(editor::tool_key::field_values).clicks(in_editor(1, 3));
    // Two tabs skip the upper end of the range and reach the list. The line left empty between 7
    // and 12.25 makes no value.
    user().types("1.5").presses(tab, 2).types("7").presses(down_arrow, 2).types("12.25").presses(enter);
    clicks_tool(editor::tool_key::field_values).clicks(in_editor(3, 3)).presses(tab, 2).presses(del).presses(enter);
    clicks_tool(editor::tool_key::field_values).clicks(in_editor(5, 3)).types("a").presses(tab).types("b");
    user().presses(enter);
    clicks_tool(editor::tool_key::field_values).clicks(in_editor(7, 3)).types("y").presses(enter);
    // The items are at most five wide, so the first five characters typed are blank. The line
    // still counts because of the text behind them.
    clicks_tool(editor::tool_key::field_values).clicks(in_editor(9, 3)).presses(tab, 2).types("      abc");
    user().presses(down_arrow).types("Two").presses(enter);
    edit();
    // The upper end was left empty and is stored as five zero bytes, not as blanks or digits.
    EXPECT_EQ(field("PRICE")[field_def::range_vals], std::string("00150").append(5, '\0'));
    EXPECT_EQ(field("PRICE")[field_def::disc_vals], "0070001225");
    EXPECT_EQ(field("CODE")[field_def::disc_vals], std::string(109, 'v'));
    EXPECT_EQ(field("LONG")[field_def::range_vals], padded("a", 100) + padded("b", 100)) << "each line holds 80";
    EXPECT_EQ(field("TICK")[field_def::prog_len], 1) << "a check box gets room for its value";
    EXPECT_EQ(field("TICK")[field_def::range_vals], std::string("y").append(1, '\0'));
    EXPECT_EQ(field("PICK")[field_def::disc_vals], "     Two  ") << "text beyond an item's width is still a value";
}

// A side left blank is stored as zero bytes, which are no value to show and none to read back on Enter.
TEST_F(OptionDialogs, ASideOfTheRangeLeftBlankComesBackBlank) {
    panel().entry("PRICE").at(1, 2).picture("ZZ9.99").with(field_def::range_vals, std::string("00150").append(5, '\0'));
    clicks_tool(editor::tool_key::field_values).clicks(in_editor(1, 3));
    std::string low;
    std::string high;
    // Reads the dialog's own data while it is open. The two strings are captured by reference and
    // filled before the checks below look at them.
    user().does([&] {
        low = as_text(current.panel.runtime().field_data.at(layouts::field_values::low.offset, 80));
        high = as_text(current.panel.runtime().field_data.at(layouts::field_values::high.offset, 80));
    });
    user().presses(enter);
    edit();
    // The stored 00150 is shown through the picture: leading zeros become blanks and the point
    // goes before the last two digits.
    EXPECT_EQ(trimmed(low), "  1.50");
    EXPECT_TRUE(std::ranges::all_of(high, [](char c) { return c == ' ' || c == '\0'; })) << high;
    // Enter writes the same bytes back, so merely looking at a half-open range does not close it.
    EXPECT_EQ(field("PRICE")[field_def::range_vals], std::string("00150").append(5, '\0'));
}

TEST_F(OptionDialogs, AFrameThatBecomesAGroupGathersItsMembersAndKeepsItsTitle) {
    constexpr auto rows = layouts::group_rows(group_def::colr);
    const OptionLayout dialog = layouts::group(rows);
    panel().check_box("BOX", "Box").at(4, 3).size(8);
    // The group starts without members. Its frame covers rows 3 to 5 and columns 2 to 15, and the
    // check box at row 4, columns 3 to 10, lies inside.
    panel().group().frame("Title").at(3, 2).size(14, 3).with(group_def::select_type, SelectType::no_member);
    user().clicks(in_editor(4, 4));
    chooses(menu_id::new_group).types("CHOICES").clicks(on_row(dialog, 1, 5)).clicks(on_row(dialog, 2, 8));
    user().clicks(on_row(dialog, 3)).presses(enter);
    edit();

    const Group group = edited_panel().group(1);
    EXPECT_EQ(trimmed(group[group_def::name]), "CHOICES");
    // The box was never named as a member. It is taken in because it stands within the frame.
    EXPECT_EQ(group[group_def::fld_ids], words({field("BOX").id()}));
    // The title was not typed in the dialog, so it has to come from the frame.
    EXPECT_EQ(group[group_def::title], "Title");
    EXPECT_EQ(group[group_def::bor_type], Border::raised_thick);
    EXPECT_EQ(group[group_def::cur_colr], colr::highlight);
    EXPECT_EQ(group[group_def::colr], colr::standard);
}

TEST_F(OptionDialogs, ARepeatGroupTakesRowsAndANegativeGap) {
    panel().custom("CELL").at(2, 3).size(4).length(2);
    panel().repeat({"CELL"}, 2, 4).size(12, 4);
    user().clicks(in_editor(2, 4));
    chooses(menu_id::new_repeat).types("4");
    // The gap is typed over, sign included. A negative one must be stored as it is and not turned
    // into none.
    retypes(on_row(layouts::repeat, 3), "-2").presses(enter);
    edit();
    EXPECT_EQ(edited_panel().repeat(1)[repeat_def::vert_occ], 4);
    EXPECT_EQ(edited_panel().repeat(1)[repeat_def::hor_gap], -2);
    // Four rows of the one cell give the panel four fields.
    EXPECT_EQ(edited_panel().fields().size(), 4u);
}

} // namespace
} // namespace wyn::test
