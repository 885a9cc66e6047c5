/*
 * Follows panels into and out of storage: written to a panel file and read back, installed by the
 * program as a record, copied under another name, or taken over by a second window. Most of the
 * calls name no panel and act on the current window, panel or menu, so the order of the set-up
 * lines decides what is written or copied. Images are built with StoredImage where an older or
 * damaged form is wanted, and otherwise taken from a panel just defined. Besides the contents, the
 * tests tell apart the answers for not found, cannot and no memory.
 */
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "tests/core/panels/stored_image.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"
#include "wyn/records/name_def.h"

namespace wyn::test {
namespace {

using Ids = std::vector<int>;

// Strings together the bytes of the panel's definition and of all its statics, fields, groups and
// repeat groups, so two panels can be compared as plain text.
std::string all_of_panel(Name name) {
    std::string bytes{as_text(panel_definition(name).all_bytes())};
    const std::pair<Function, const Layout*> walks[] = {{Function::get_next_static_def, &static_def::layout},
                                                        {Function::get_next_field_def, &field_def::layout},
                                                        {Function::get_next_group_def, &group_def::layout},
                                                        {Function::get_next_repeat_def, &repeat_def::layout}};
    for (const auto& [get_next, layout] : walks) {
        const std::vector<RecordBuffer> definitions = all_definitions(get_next, *layout);
        // A kind without definitions would add nothing on either side, and the comparison would
        // pass without testing it.
        EXPECT_FALSE(definitions.empty());
        for (const RecordBuffer& definition : definitions) bytes += as_text(definition.all_bytes());
    }
    return bytes;
}

std::string font_colour_and_menu(int font_id, int colour_id) {
    const RecordBuffer font{font_def::layout};
    const RecordBuffer colour{color_def::layout};
    const RecordBuffer menu{menu_def::layout};
    font.set(font_def::id, font_id);
    colour.set(color_def::id, colour_id);
    EXPECT_EQ(call(Function::get_font_def, font), rc::ok);
    EXPECT_EQ(call(Function::get_color_def, colour), rc::ok);
    // The record names no menu, so the current one answers; the option count shows that it was
    // found.
    call(Function::get_menu_def, menu);
    EXPECT_EQ(menu[menu_def::option_cnt], 2);
    return std::string{as_text(font.all_bytes())}.append(as_text(colour.all_bytes())).append(as_text(menu.all_bytes()));
}

// Builds the record a program hands over: a zero word, then for each variant the name, the image
// and two zero bytes. A byte 0xFF stands where another name would begin and ends the list.
ReturnCode install(Function code, Name name, const std::vector<std::vector<uint8_t>>& variants) {
    std::string record = stored_words({0});
    for (const std::vector<uint8_t>& image : variants)
        record.append(name.text()).append(as_text(image)).append(2, '\0');
    // The guarded copy lives until the call has returned, so the address is good for this one
    // call.
    return call(code, Guarded{record + '\xFF'}.address());
}

std::vector<uint8_t> current_image() { return {current.panel.image().begin(), current.panel.image().end()}; }

std::vector<std::string> names_from(Name start) {
    const RecordBuffer record{name_def::layout};
    // The record is both question and answer: the name a call leaves in it is where the next call
    // goes on. The walk ends at the first answer that is not ok.
    record.set(name_def::name, start);
    std::vector<std::string> names;
    while (call(Function::read_next_panel, record) == rc::ok) names.emplace_back(record[name_def::name].text());
    return names;
}

TEST(PanelStore, ASecondProcessReadsBackAllThatWasWritten) {
    constexpr int font_id = 5;
    constexpr int colour_id = 20;
    // The test runs in two processes. The first one skips this branch, writes the file and starts
    // the second under the name "reader", which has nothing in memory and must get everything from
    // the file.
    if (process_role() == "reader") {
        ASSERT_EQ(open_file("shop.pan"), rc::ok);
        ASSERT_EQ(call_named(Function::read_panel, "ORDER"), rc::ok);
        ASSERT_EQ(call_named(Function::read_menu, "BAR"), rc::ok);
        // No call has read the fonts or colours, so asking for them must be enough to bring them
        // in from the open file.
        EXPECT_EQ(all_of_panel("ORDER") + font_colour_and_menu(font_id, colour_id), read_file("expected"));
        return;
    }

    PanelBuilder panel{"ORDER"};
    panel.title("Orders").label("Customer").at(1, 1);
    panel.label("\xC4").at(2, 0).size(40).with(static_def::type, StaticType::line);
    panel.entry("QTY").picture("ZZ9").range("001", "100").with(field_def::help_keyword, "quantity");
    panel.custom("NOTE").initial("none");
    panel.button("~OK", key::enter);
    panel.check_box("RUSH", "Rush");
    panel.radio_button("AIR", "Air", "a");
    panel.radio_button("SEA", "Sea", "s");
    panel.group({"AIR", "SEA"}).frame("Carrier").one_choice();
    panel.list_box("SIZE", {"S", "M"});
    panel.combo_box("TOWN", {"Rome", "Oslo"});
    panel.add_field(ControlKind::image, "LOGO").initial("logo.bmp");
    panel.add_field(ControlKind::subpanel, "SUB").initial("DETAIL");
    panel.scroll_bar("BAR");
    panel.entry("LINE");
    panel.repeat({"LINE"}, 50, 4).scroll_bar("BAR");
    MenuBuilder menu{"BAR"};
    menu.option(1, "~Open").option(2, "E~xit");
    const RecordBuffer font{font_def::layout};
    font.set(font_def::id, font_id);
    font.set(font_def::height, 21);
    font.set(font_def::name, "Arial");
    const RecordBuffer colour{color_def::layout};
    colour.set(color_def::id, colour_id);
    colour.set(color_def::name, "Sand");

    ASSERT_EQ(create_file("shop.pan"), rc::ok);
    ASSERT_EQ(open_hidden_window(), rc::ok);
    ASSERT_EQ(panel.define(), rc::ok);
    ASSERT_EQ(menu.define(), rc::ok);
    call(Function::set_font_def, font);
    call(Function::set_color_def, colour);
    // The expected bytes are taken from memory before anything is written, so they do not depend
    // on the writing under test.
    write_file("expected", all_of_panel("ORDER") + font_colour_and_menu(font_id, colour_id));
    for (const Function write :
         {Function::write_panel, Function::write_menu, Function::write_fonts, Function::write_colors})
        EXPECT_EQ(call(write), rc::ok);
    // Ends this process's session before the reader opens the same file.
    call(Function::end_session);
    EXPECT_TRUE(OtherProcess{"reader"}.passes());
}

TEST(PanelStore, ReadsAnImageOfTheOlderFormWithOlderEntries) {
    ASSERT_EQ(create_file("old.pan"), rc::ok);
    ASSERT_EQ(write_record("OLD", StoredImage{}.older_form()), rc::ok);
    ASSERT_EQ(call_named(Function::read_panel, "OLD"), rc::ok);

    EXPECT_EQ(panel_definition("OLD")[panel_def::title], "Orders");
    EXPECT_EQ(all_definitions(Function::get_next_static_def, static_def::layout).at(0)[static_def::text], "Name");
    EXPECT_EQ(words_of(all_definitions(Function::get_next_field_def, field_def::layout), field_def::id),
              (Ids{1, 3, 4}));
    // Field 4 is an occurrence with a row of its own; its picture is the one field 3 has.
    const RecordBuffer occurrence = field_definition(4);
    EXPECT_EQ(occurrence[field_def::row], 3);
    EXPECT_TRUE(occurrence[field_def::name].starts_with("SECOND"));
    EXPECT_EQ(occurrence[field_def::fmt], "X(4)");
    EXPECT_EQ(group_definition(1)[group_def::fld_ids], words({1, 3}));
    const RecordBuffer by_item{group_def::layout};
    by_item.set(group_def::id, 1);
    call(Function::get_group_def, by_item);
    // Words are counted from 0, so this is the second id of the list 1, 3.
    EXPECT_EQ(by_item[group_def::fld_ids.word(1)], 3);
}

TEST(PanelStore, OlderEntriesAreWidenedOnlyForValuesThatNeedTheLongWords) {
    ASSERT_EQ(install(Function::set_record, "OLD", {StoredImage{}.current_form()}), rc::ok);
    ASSERT_EQ(call_named(Function::read_panel, "OLD"), rc::ok);
    const size_t size = current_image().size();
    const RecordBuffer field = field_definition(1);
    // Setting a definition back unchanged must not widen its entry, which the equal image size
    // shows.
    call(Function::set_field_def, field);
    EXPECT_EQ(call(Function::set_panel_def, panel_definition("OLD")), rc::ok);
    EXPECT_EQ(current_image().size(), size);

    // A short word ends at 32,767, so -1 in it sends the reader to the long word with 39,990.
    // Together with the length of 10 the data now reaches to 40,000, and the panel's own length
    // must follow in the same way.
    field.set(field_def::prog_off, -1);
    field.set(field_def::prog_off_l, 39990);
    field.set(field_def::prog_len, 10);
    call(Function::set_field_def, field);
    EXPECT_EQ(field_definition(1)[field_def::prog_off_l], 39990);
    // The wider entry pushes the later ones along, so another field is read to see that it arrived
    // whole.
    EXPECT_EQ(field_definition(3)[field_def::fmt], "X(4)");
    const RecordBuffer panel = panel_definition("OLD");
    EXPECT_EQ(panel[panel_def::prog_len], -1);
    EXPECT_EQ(panel[panel_def::prog_len_l], 40000);
    EXPECT_EQ(panel[panel_def::title], "Orders");
}

TEST(PanelStore, ADefinitionTooShortForTheInitialSwitchGrowsToHoldIt) {
    StoredImage image;
    // The lengths take 18 bytes, the numbers 40, the characters 70 and the title 6. Loading has to
    // make room in front of the title, which must still read "Orders" afterwards.
    image.definition =
        stored_entry(stored_words({18, 40, 70, 6, 0, 6, 0, 0, 0}) + zero_padded(stored_words({40, 10, 0, 0, 3}), 40) +
                     zero_padded("OLD     ", 70) + "Orders");
    ASSERT_EQ(install(Function::set_record, "OLD", {image.current_form()}), rc::ok);
    ASSERT_EQ(call_named(Function::read_panel, "OLD"), rc::ok);
    EXPECT_EQ(current.panel[panel_def::initial_sw], InitialState::loaded);
    EXPECT_EQ(panel_definition("OLD")[panel_def::title], "Orders");
}

TEST(PanelStore, LoadsAFileThatHoldsTwoEntriesWithOneId) {
    StoredImage image;
    image.fields.push_back(older_field(1, 9, "LATER"));
    // Slot 0 belongs to id 1. It now leads to entry 3, counted from 0, which is the one just
    // added, so the lookup finds row 9 and not row 1.
    image.entry_of_id[0] = 3;
    ASSERT_EQ(install(Function::set_record, "OLD", {image.current_form()}), rc::ok);
    ASSERT_EQ(call_named(Function::read_panel, "OLD"), rc::ok);
    EXPECT_EQ(field_definition(1)[field_def::row], 9);
    call(Function::delete_field, field_definition(1));
    // Once the later entry is gone, the id must lead to the earlier one, which was in the image
    // all along.
    EXPECT_EQ(field_definition(1)[field_def::row], 1);
}

TEST(PanelStore, ADamagedRecordAnswersNotFoundFromAFileAndFromTheProgram) {
    ASSERT_EQ(create_file("bad.pan"), rc::ok);
    int number = 0;
    for (const Damage& damage : damages) {
        const std::vector<uint8_t> image = damage.applied_to(StoredImage{}.current_form());
        // File and program get different names, so neither source can answer for the other.
        const Name in_file{"F" + std::to_string(++number)};
        const Name in_program{"P" + std::to_string(number)};
        ASSERT_EQ(write_record(in_file, image), rc::ok);
        EXPECT_EQ(call_named(Function::read_panel, in_file), rc::not_found) << damage.what;
        // The answer is not looked at, since the damage may be noticed here or not before the
        // read. What counts is that the read does not find the panel.
        install(Function::set_record, in_program, {image});
        EXPECT_EQ(call_named(Function::read_panel, in_program), rc::not_found) << damage.what;
    }
    // This damage must already be refused when the record is installed.
    EXPECT_EQ(install(Function::set_record, "HUGE", {damages[3].applied_to(StoredImage{}.current_form())}),
              rc::not_found);
}

TEST(PanelStore, InstallsTheVariantOfTheLanguageAndOnlyOnce) {
    // Languages are counted from 0, so 1 picks the second variant. The two titles differ in
    // length, so stepping over the first image needs its real size.
    configure("LNG", "1");
    ASSERT_EQ(open_hidden_window(), rc::ok);
    std::vector<std::vector<uint8_t>> variants;
    for (const char* title : {"Yes", "Oui, oui"}) {
        ASSERT_EQ(PanelBuilder{"ASK"}.title(title).define(), rc::ok);
        variants.push_back(current_image());
        call_named(Function::clear_panel, "ASK");
    }
    const auto title_of = [](Name name) {
        EXPECT_EQ(call_named(Function::read_panel, name), rc::ok);
        return std::string{panel_definition(name)[panel_def::title]};
    };

    EXPECT_EQ(install(Function::set_record_by_lang, "BOTH", variants), rc::ok);
    // Answers ok but must leave the first installation alone: taking this one would change the
    // title from "Oui, oui" to "Yes".
    EXPECT_EQ(install(Function::set_record, "BOTH", variants), rc::ok);
    // With a single variant there is none for language 1, and the one at hand is used.
    EXPECT_EQ(install(Function::set_record_by_lang, "ONE", {variants[0]}), rc::ok);
    EXPECT_EQ(install(Function::set_record, "FIRST", variants), rc::ok);
    EXPECT_EQ(title_of("BOTH"), "Oui, oui");
    EXPECT_EQ(title_of("ONE"), "Yes");
    EXPECT_EQ(title_of("FIRST"), "Yes");
}

TEST(PanelStore, AnotherWindowGetsACopyWithoutTheSourcesState) {
    PanelBuilder panel{"LIST"};
    panel.entry("LINE");
    panel.repeat({"LINE"}, 9, 2);
    ASSERT_EQ(open_hidden_window("one"), rc::ok);
    ASSERT_EQ(panel.define(), rc::ok);
    // Keeps hold of the panel in window one, so it can be compared after window two has become
    // current.
    const Panel source = current.panel;
    source.repeat(1).set(repeat_def::prog_num, 1);
    source.field(1).set_state(field_state::shown, true);

    ASSERT_EQ(open_hidden_window("two"), rc::ok);
    const RecordBuffer asked = request(panel_def::layout);
    asked.set(panel_def::name, "LIST");
    EXPECT_EQ(call(Function::get_panel_def, asked), rc::not_found);
    // The same question finds no LIST in this window. With a width of -2 it is answered for the
    // panel loaded in the other window.
    asked.set(panel_def::width, -2);
    EXPECT_EQ(call(Function::get_panel_def, asked), rc::ok);

    ASSERT_EQ(call_named(Function::read_panel, "LIST"), rc::ok);
    EXPECT_NE(current.panel, source);
    // The program number and the shown state were set on the source just before, so zeros here
    // mean that the copy starts afresh.
    EXPECT_EQ(repeat_definition(1)[repeat_def::prog_num], 0);
    EXPECT_EQ(current.panel.field(1).state(), 0);
}

TEST(PanelStore, ACopyTakesThePlaceOfALoadedPanelOfItsName) {
    ASSERT_EQ(PanelBuilder{"TARGET"}.title("old").define(), rc::ok);
    ASSERT_EQ(PanelBuilder{"SOURCE"}.title("new").define(), rc::ok);
    // SOURCE was defined last and is the current panel, so it is the one copied over TARGET, and
    // this state goes with it.
    current.panel.set(panel_def::initial_sw, InitialState::displayed);
    ASSERT_EQ(call_named(Function::copy_panel, "TARGET"), rc::ok);
    EXPECT_EQ(current.panel[panel_def::initial_sw], InitialState::displayed);
    EXPECT_EQ(panel_definition("TARGET")[panel_def::title], "new");
    // TARGET appears once, so the old panel was replaced and not joined by a second one. Names
    // come back padded to eight characters.
    EXPECT_EQ(names_from("\xFF"), (std::vector<std::string>{"SOURCE  ", "TARGET  "}));
}

TEST(PanelStore, ACopyWithoutAPanelToCopyMakesNothing) {
    ASSERT_EQ(open_hidden_window(), rc::ok);
    EXPECT_EQ(call_named(Function::copy_panel, "COPY"), rc::not_found);
    EXPECT_TRUE(panels_of_window(current.window[window_def::window_id]).empty());
    // A failed copy must not leave its name behind in the window either.
    EXPECT_FALSE(current.window[window_def::panel_name].given());
}

TEST(PanelStore, NoPanelTakesTheNameOfAMenuOfItsWindow) {
    ASSERT_EQ(open_hidden_window(), rc::ok);
    ASSERT_EQ(MenuBuilder{"MAIN"}.option(1, "Go").define(), rc::ok);
    EXPECT_EQ(PanelBuilder{"MAIN"}.define(), rc::cannot);
    ASSERT_EQ(PanelBuilder{"OTHER"}.define(), rc::ok);
    EXPECT_EQ(call_named(Function::copy_panel, "MAIN"), rc::cannot);
    // The refused define and copy must not have left a panel of that name behind.
    EXPECT_EQ(call_named(Function::read_panel, "MAIN"), rc::not_found);
    const RecordBuffer menu{menu_def::layout};
    call(Function::get_menu_def, menu);
    EXPECT_EQ(menu[menu_def::option_cnt], 1);

    const RecordBuffer negative = panel_definition("OTHER");
    negative.set(record_head::var_len, -2);
    EXPECT_EQ(call(Function::set_panel_def, negative), rc::cannot);
    // Copying a panel onto its own name is allowed and still leaves one panel in the window.
    EXPECT_EQ(call_named(Function::copy_panel, "OTHER"), rc::ok);
    EXPECT_EQ(panels_of_window(current.panel.owner_window_id()).size(), 1U);
}

TEST(PanelStore, WithTheHeapFullNothingIsLostAndTheFailureIsReported) {
    ASSERT_EQ(create_file("full.pan"), rc::ok);
    ASSERT_EQ(PanelBuilder{"STORED"}.write(), rc::ok);
    ASSERT_EQ(open_hidden_window(), rc::ok);
    ASSERT_EQ(PanelBuilder{"SOURCE"}.define(), rc::ok);
    const std::vector<uint8_t> image = current_image();
    // Allocates until nothing more can be had. The file, the window and SOURCE have to exist by
    // then, as they could not be made afterwards.
    while (alloc_named_object(ObjectKind::program_record, -3, "filler", 0)) {
    }

    EXPECT_EQ(call_named(Function::copy_panel, "COPY"), rc::no_memory);
    // The failed copy must leave the source current and unchanged.
    EXPECT_EQ(current_image(), image);
    EXPECT_EQ(PanelBuilder{"NEW"}.define(), rc::no_memory);
    // The file does hold a panel, so not found would wrongly tell the caller that the walk is
    // over.
    EXPECT_EQ(call_named(Function::read_next_panel, Name{}), rc::no_memory);
}

TEST(PanelStore, WalksOnlyThePanelsOfAFile) {
    ASSERT_EQ(create_file("mixed.pan"), rc::ok);
    ASSERT_EQ(PanelBuilder{"ZULU"}.write(), rc::ok);
    ASSERT_EQ(PanelBuilder{"ALPHA"}.write(), rc::ok);
    ASSERT_EQ(MenuBuilder{"MENU"}.option(1, "Go").write(), rc::ok);
    ASSERT_EQ(write_record("fontsrec", as_bytes(zero_padded(stored_words({80, 78}), 80))), rc::ok);
    // The names come in alphabetical order, not in the order of writing. The menu and the font
    // record in the same file are passed over.
    EXPECT_EQ(names_from(Name{}), (std::vector<std::string>{"ALPHA   ", "ZULU    "}));
}

TEST(PanelStore, WritingAnswersCannotWhenNothingWasWritten) {
    // Without a current panel there is nothing to write. In the second call there is a panel but
    // no open file to take it, which gives the other answer.
    EXPECT_EQ(call(Function::write_panel), rc::not_found);
    ASSERT_EQ(PanelBuilder{"MAIN"}.define(), rc::ok);
    EXPECT_EQ(call(Function::write_panel), rc::cannot);
}

} // namespace
} // namespace wyn::test
