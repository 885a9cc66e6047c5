#include "core/text/text.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class HelpPanel : public LibraryTest {
protected:
    HelpPanel() { panel().with(panel_def::help_key, key::f1); }

    void expect_input_to_go_on() {
        user().types("x").presses(enter);
        EXPECT_EQ(converse(), key::enter);
        EXPECT_EQ(trimmed(value_of("TEXT")), "x");
        EXPECT_TRUE(IsWindow(window_handle()));
        EXPECT_EQ(window_titled("Help"), nullptr);
    }
};

TEST_F(HelpPanel, ATextFileIsShownWhenNoPanelHasTheName) {
    write_file("ADVICE.WYN", "First line\r\nSecond line\r\n");
    panel().with(panel_def::help, Name{"ADVICE"}).entry("TEXT");
    user().presses(function_key(1)).presses(down_arrow).does([] {
        EXPECT_NE(window_titled("Help"), nullptr);
        const RecordBuffer line{field_def::layout};
        line.set(field_def::id, 1);
        line.set(field_def::occurrence, 2);
        line.set(field_def::initial_val.length(), 80);
        call(Function::get_field_data, line);
        EXPECT_EQ(trimmed(line[field_def::initial_val]), "Second line");
    });
    user().presses(escape);
    expect_input_to_go_on();
}

TEST_F(HelpPanel, AHelpThatCannotBeOpenedLeavesTheWindowAlone) {
    panel().with(panel_def::help, Name{"MAIN"}).entry("TEXT");
    user().presses(function_key(1));
    expect_input_to_go_on();
}

TEST_F(HelpPanel, AClickOnTheProgramsWindowClosesTheHelpAndNotThatWindow) {
    window_record().set(window_def::row, 100);
    panel().size(60, 12).with(panel_def::help, Name{"ADVICE"}).entry("TEXT");
    data().set(converse_data::switch_sw, SwitchMode::report);
    user().presses(function_key(1)).clicks(on_cell(10, 50));
    user().does([] {
        if (window_titled("Help") != nullptr) press_key(escape);
    });
    expect_input_to_go_on();
}

TEST_F(HelpPanel, AValueChosenInAHelpPanelGoesThroughTheFieldsPicture) {
    ASSERT_EQ(create_file("help.pan"), rc::ok);
    PanelBuilder prices{"PRICES"};
    prices.size(30, 6).title("Prices");
    for (const char* price : {"1.5", "12.25"})
        prices.custom(price).initial(price).with(field_def::output, Protection::protect);
    ASSERT_EQ(prices.write(), rc::ok);
    panel().entry("FIRST");
    FieldBuilder& price = panel().entry("PRICE").picture("ZZ9.99").with(field_def::help_key, key::f4);
    price.with(field_def::help, Name{"PRICES"}).with(field_def::help_offers_values);

    user().presses(tab).presses(function_key(4)).presses(escape).does([this] {
        EXPECT_EQ(value_of("PRICE"), "00000");
    });
    user().presses(function_key(4)).presses(tab).presses(enter).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("PRICE"), "01225");
    EXPECT_EQ(text_of(control("PRICE")), " 12.25");
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("PRICE"));
}

TEST_F(HelpPanel, AChosenValueIsItsFirstEightyCharactersFollowedByBlanks) {
    ASSERT_EQ(create_file("help.pan"), rc::ok);
    PanelBuilder lines{"LINES"};
    lines.size(70, 3).title("Lines");
    lines.custom("LINE")
        .length(90)
        .size(60, 1)
        .initial(std::string(90, 'y'))
        .with(field_def::output, Protection::protect);
    ASSERT_EQ(lines.write(), rc::ok);
    FieldBuilder& note = panel().entry("NOTE").length(100).size(60, 1).with(field_def::help_key, key::f4);
    note.with(field_def::help, Name{"LINES"}).with(field_def::help_offers_values);
    set_value("NOTE", std::string(100, 'n'));

    user().presses(function_key(4)).presses(enter).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("NOTE"), std::string(80, 'y') + std::string(20, ' '));
}

} // namespace
} // namespace wyn::test
