/*
 * Prints panels onto an in-memory sheet or a PostScript printer and checks the pixels, the page
 * text or the calls that reach replaced outside libraries. A test describes fields, sets values
 * and options and hands a context to print, which opens the panel, passes the field values and
 * calls the print function. Expected places follow from cells of 8 by 16 pixels, so row 2, column
 * 3 lies at (24, 32), and the printer's dots are 300/96 of that. Options and library handlers must
 * be set before print, since the work is done inside that call. The last tests print windows or
 * the screen through a dialog.
 */
#include "controls/printing/forms_hooks.h"
#include "core/fonts/fonts.h"
#include "core/text/numbers.h"
#include "tests/controls/images/image_fixture.h"
#include "tests/controls/printing/sheet.h"
#include "tests/support/looks.h"
#include "tests/support/outside_library.h"
#include "tests/support/printer.h"
#include "windows/owners.h"
#include "wyn/records/color_def.h"
#include "wyn/records/group_def.h"

#include <climits>
#include <regex>
#include <set>

namespace wyn::test {
namespace {

constexpr COLORREF white = RGB(255, 255, 255);

// The record of PRINT-PANEL-DC.
struct PrintRequest {
    // The function gets the address of this record, so the order and widths of the members are
    // part of the call.
    HDC dc = nullptr;
    HDC reference = nullptr;
    // Receives the print when dc is null, as in the test of the origin below.
    HDC second_dc = nullptr;
    // With use_origin at 1, row and col move the panel by that many cells.
    int16_t unused = 0, use_origin = 0, row = 0, col = 0;
};

class Printing : public ImageTest {
protected:
    // Printing has to work for a window that is not shown; a test that needs one on the screen
    // sets the switch back before it displays.
    Printing() { window_record().set(window_def::hide_sw, ShowState::no_window); }

    // A colour number with that background.
    static uint8_t on(COLORREF background) {
        // The foreground gets a type but no red, green or blue, and the tests look for its text in
        // black. The number is read from the record after the call, which puts it there.
        RecordBuffer colour{color_def::layout};
        color_def::fg_bg(colour, color_def::foreground).set(color_def::type, ColourType::rgb);
        const RecordView side = color_def::fg_bg(colour, color_def::background);
        side.set(color_def::type, ColourType::rgb);
        side.set(color_def::red, GetRValue(background));
        side.set(color_def::green, GetGValue(background));
        side.set(color_def::blue, GetBValue(background));
        call(Function::set_color_def, colour);
        return static_cast<uint8_t>(colour[color_def::id]);
    }

    void print(PrintRequest request) {
        open();
        if (!field_area().empty()) call(Function::set_panel_fields, field_area().data());
        const WindowDc screen{nullptr};
        request.reference = screen.get();
        // The record begins with dc, so a return code written to its start would show as a changed
        // handle.
        const PrintRequest before = request;
        call(Function::print_panel_dc, &request);
        EXPECT_EQ(request.dc, before.dc) << "the record has no RET-CODE";
    }

    Sheet sheet;
};

TEST_F(Printing, PutsFieldsAtTheirPixelsAndMakesNoControls) {
    // The panel's own row does not count on paper: row 2 of the field still prints at 2 * 16 = 32.
    panel().with(panel_def::row, 5);
    panel().custom("NAME").at(2, 3).size(10, 1).with(field_def::colr, on(red)).with(field_def::bor_type, Border::none);
    // Windows controls do not print.
    panel().entry("ENTRY").at(6, 3).with(field_def::colr, on(blue));
    panel().button("Save", key::f2).at(6, 20).with(field_def::colr, on(blue));
    panel().list_box("LIST", {"one", "two"}).at(11, 3).size(10, 3).with(field_def::colr, on(blue));
    panel().combo_box("COMBO", {"one", "two"}).at(11, 20).with(field_def::colr, on(blue));
    panel().scroll_bar("BAR").at(15, 3).size(10, 1).with(field_def::colr, on(blue));
    panel().label("Total").at(9, 3);
    set_value("NAME", "Smith");
    print({sheet.dc()});
    // extent_of starts from {300, 300, 0, 0} and gives that back when no pixel has the colour, so
    // this means no blue at all.
    EXPECT_EQ(sheet.extent_of(blue), (std::array{300, 300, 0, 0}));

    EXPECT_EQ(sheet.extent_of(red), (std::array{24, 32, 104, 48}));
    EXPECT_EQ(sheet.at(40, 104), white);
    // The black ink is that of Smith, whose row runs from 32 to 48, and of Total, whose row runs
    // from 144 to 160.
    const auto [left, top, right, bottom] = sheet.extent_of(black);
    EXPECT_TRUE(left >= 24 && top >= 32 && top < 48 && bottom > 144 && bottom <= 160)
        << left << ' ' << top << ' ' << bottom;
    EXPECT_EQ(control("ENTRY"), nullptr);
}

TEST_F(Printing, ABoxedFieldGetsItsBorderAndATransparentTextItsInk) {
    window_record().set(window_def::use_3d_effects, false);
    panel()
        .custom("BOXED")
        .at(2, 3)
        .size(10)
        .with(field_def::bor_type, Border::standard)
        .with(field_def::colr, on(red));
    panel().label("HHHH").at(6, 3).with(static_def::colr, define_transparent_colour(blue));
    print({sheet.dc()});
    // The border adds half a cell to the height: 32 + 16 + 8 = 56. The colour fills the inside,
    // one pixel in from each edge.
    EXPECT_EQ(sheet.extent_of(black), (std::array{24, 32, 104, 56}));
    EXPECT_EQ(sheet.extent_of(red), (std::array{25, 33, 103, 55}));
    EXPECT_NEAR(sheet.extent_of(blue)[1], 100, 4);
}

TEST_F(Printing, ATransparentFieldOfAWindowOnTheScreenIsPrintedToo) {
    window_record().set(window_def::hide_sw, ShowState::normal);
    panel().custom("NOTE").at(6, 3).size(10).with(field_def::colr, define_transparent_colour(blue));
    set_value("NOTE", "HHHH");
    display();
    ASSERT_EQ(call(Function::get_window_def, window_record()), rc::ok);
    ASSERT_TRUE(window_record()[window_def::init_sw] == InitState::done) << "the window has settled";
    print({sheet.dc()});
    EXPECT_NEAR(sheet.extent_of(blue)[1], 100, 4);
}

TEST_F(Printing, TakesTheOriginOfTheRequestAndThePanelsHeightIncrement) {
    panel().with(panel_def::cell_height_increment, 50);
    panel().label(" ").at(8, 0).size(2, 1).with(static_def::colr, on(red));
    // dc stays null and the sheet goes into second_dc. An increment of 50 makes a cell 16.5 pixels
    // high, so the top is (2 + 8) * 16.5 = 165, and the left edge is 4 * 8 = 32.
    print({.second_dc = sheet.dc(), .use_origin = 1, .row = 2, .col = 4});
    EXPECT_EQ(sheet.extent_of(red), (std::array{32, 165, 48, 181}));
}

// The fonts are only measured on the caller's context, which may outlive the fonts of the session.
TEST_F(Printing, LeavesTheReferenceContextAsItWasAndTheWindowWithAStandInHandle) {
    panel().label("Total").at(1, 1);
    open();
    const OwnedDc reference{CreateCompatibleDC(nullptr)};
    const OwnedFont own{CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Courier New")};
    // Declared after the context and the font, so it is destroyed while both still exist.
    const SelectedObject kept{reference.get(), own.get()};
    SetTextCharacterExtra(reference.get(), 3);
    // The helper print would put a screen context in place of this reference, so the call is made
    // directly.
    PrintRequest request{sheet.dc(), reference.get()};
    call(Function::print_panel_dc, &request);
    EXPECT_EQ(GetCurrentObject(reference.get(), OBJ_FONT), own.get());
    EXPECT_EQ(GetTextCharacterExtra(reference.get()), 3);

    // A record as long as the table's entry reads the handle's high half too.
    RecordBuffer whole{Layout{{10, window_def::entry_num_len, 38, 80, 80}, 1}};
    whole.set(window_def::name, window_record()[window_def::name]);
    ASSERT_EQ(call(Function::get_window_def, whole), rc::ok);
    EXPECT_EQ(whole[window_def::handle], (uint64_t{1} << 32) | 1) << "each half of it is 1";
}

TEST_F(Printing, NeedsNeitherAWindowNorCellSizesNorTheFormsLibrary) {
    // No panel has been opened at this point, so there is nothing to draw and the sheet has to
    // stay white.
    PrintRequest request{sheet.dc()};
    call(Function::print_panel_dc, &request);
    EXPECT_EQ(sheet.at(0, 0), white);

    // Cell sizes of 0 give the usual 8 by 16 pixels: the label in row 6, column 1 comes out at (8,
    // 96).
    panel().cell(0, 0).check_box("PAID", "Paid").at(1, 1);
    image("LOGO", {"blue.bmp"});
    panel().label(" ").at(6, 1).size(2, 1).with(static_def::colr, on(red));
    print(request);
    EXPECT_EQ(sheet.extent_of(red), (std::array{8, 96, 24, 112}));
    EXPECT_EQ(sheet.at(100, 20), white);
}

TEST_F(Printing, LeavesPicturesAndChoiceButtonsToTheFormsLibrary) {
    std::set<std::string> calls;
    const auto note = [&](std::string what, std::initializer_list<long> numbers) {
        for (const long number : numbers) what += ' ' + std::to_string(number);
        calls.insert(what);
    };
    OutsideEntries& forms = install_outside_library("dlk.dll");
    forms.do_bitmap = [&](int kind, HFILE file, HDC dc, const int32_t* block) {
        // Two bytes are read and the third stays zero, so the array can be used as a string. The
        // handler closes the file it was handed.
        char signature[3]{};
        _lread(file, signature, 2);
        _lclose(file);
        note(signature + std::string{static_cast<char>(kind)},
             {dc == sheet.dc(), block[0], block[1], block[2], block[3]});
        if (kind == 'z') note("source", {block[4], block[5]});
    };
    forms.do_check_box = [&](const RECT& box, HDC, int state) { note("check", {box.left, box.top, state}); };
    forms.do_radio_button = [&](const RECT& box, HDC, int state) { note("radio", {box.left, box.top, state}); };
    image("WHOLE", {"red.bmp"});
    image("CLIPPED", {"red.bmp"}).with(field_def::spec_fmt, SpecialFormat::clip_image);
    panel().check_box("PAID", "~Paid").at(6, 1);
    panel().radio_button("CASH", "Cash", "c").at(8, 1);
    set_value("PAID", "y");
    set_value("CASH", "x");
    print({sheet.dc()});

    // The first number of a picture is 1 when the context is the sheet's. The whole picture gets
    // its field of 80 by 48 pixels, the clipped one the 16 by 16 of its source. CASH holds x
    // instead of its value c, so its state is 0.
    EXPECT_EQ(calls, (std::set<std::string>{"BMy 1 8 16 80 48", "BMz 1 96 16 16 16", "source 16 16", "check 8 96 1",
                                            "radio 8 128 0"}));
    EXPECT_GE(sheet.extent_of(black)[0], 16) << "the captions leave room for the boxes";
}

TEST_F(Printing, AChoiceButtonsCaptionLosesItsMnemonicMarkOnPaper) {
    panel().check_box("MARKED", "~Paid").at(2, 1);
    panel().check_box("PLAIN", "Paid").at(6, 1);
    print({sheet.dc()});
    // Measures from the first to the last inked column of a row 16 pixels high. Without ink it
    // gives 0 - INT_MAX, a negative number that fails the check for ink below.
    const auto ink_width = [&](int top) {
        int left = INT_MAX, right = 0;
        for (int y = top; y < top + 16; ++y)
            for (int x = 0; x < 200; ++x)
                if (sheet.at(x, y) != white) left = std::min(left, x), right = std::max(right, x + 1);
        return right - left;
    };
    // Two blank rows would be equally wide, so ink is required first. A printed mark would make
    // the upper caption wider.
    EXPECT_GT(ink_width(96), 0);
    EXPECT_EQ(ink_width(32), ink_width(96));
}

TEST_F(Printing, TheFormsProductsLibraryIsItsPrintEngineAndComesBackAfterASession) {
    const auto engine_answers = [] {
        HDC dc = nullptr;
        forms_hook_get_hdc(&dc);
        return GetModuleHandleA("hvb.dll") != nullptr;
    };
    EXPECT_FALSE(engine_answers());
    call_named(Function::set_prefix, "DLK");
    EXPECT_TRUE(engine_answers());
    call(Function::end_session);
    // Has to be looked at before the next call of the lambda, which loads the library again.
    EXPECT_EQ(GetModuleHandleA("hvb.dll"), nullptr);
    EXPECT_TRUE(engine_answers());
}

TEST_F(Printing, OnPaperScalesPlacesAndFontsAndPassesEscapesThrough) {
    PostScriptPrinter printer;
    std::vector<std::string> trace;
    install_outside_library("dlk.dll").log = [&](const char* line) { trace.emplace_back(line); };
    configure("FON", "00010000");
    panel().label("Invoice").at(3, 10).size(20, 1).with(static_def::colr, on(red));
    panel().label("Second text in the same font").at(5, 10);
    panel().label(R"(\25%Marker\0a)").at(7, 1).with(static_def::escape_sequence);
    open();
    const HDC page = printer.begin_page();
    print({page});
    const std::string post_script = printer.end_page(page);

    // At 300 dots to the inch the column gives 10 * 8 * 300 / 96 = 250 and the row 3 * 16 * 300 /
    // 96 = 150, while the size of 160 by 16 pixels becomes 500 by 50.
    EXPECT_NE(post_script.find("250 150 moveto\n500 0 rlineto\n0 50 rlineto"), std::string::npos);
    EXPECT_NE(post_script.find("%%Marker\n"), std::string::npos);
    // One match writes two lines under these options, so a second match for the other label would
    // make four.
    ASSERT_EQ(trace.size(), 2U) << "the font is matched once";
    EXPECT_EQ(trace[0], "fon6=0");
    const WindowDc screen{nullptr};
    const SelectedObject font{screen.get(), GetStockObject(DEFAULT_GUI_FONT)};
    SIZE digits{};
    GetTextExtentPoint32A(screen.get(), "0123456789", 10, &digits);
    const int printed_width = std::stoi(trace[1].substr(trace[1].rfind('=') + 1));
    // The printed digits may not be wider than the screen's at paper scale, nor shrink to two
    // thirds of that: 60 pixels on the screen allow 126 to 187 dots.
    EXPECT_LE(printed_width, digits.cx * 300 / 96) << trace[1];
    EXPECT_GT(printed_width, digits.cx * 200 / 96) << trace[1];
}

// The title is the sole text of the panel, so the one line logged must come from its font.
TEST_F(Printing, TheTitleOfAFrameGetsAPrinterFontToo) {
    int fonts_matched = 0;
    install_outside_library("dlk.dll").log = [&](const char*) { ++fonts_matched; };
    panel().group().frame("Goods").at(2, 2).size(20, 4);
    print({sheet.dc()});
    EXPECT_EQ(fonts_matched, 1);
}

TEST_F(Printing, TheTwoLinesOfAnEtchedFrameLieSideBySideOnPaper) {
    PostScriptPrinter printer;
    panel().group().frame("Goods").at(2, 2).size(30, 2);
    const HDC page = printer.begin_page();
    print({page});
    printer.end_page(page);
    // The frame runs half a cell outside its area: (16 - 4) * 300 / 96 = 37 and (32 - 8) * 300 /
    // 96 = 75. The second line lies one screen pixel further in, at 13 and 25 pixels, which makes
    // 40 and 78 dots.
    EXPECT_TRUE(printer.has_printed("37 75 moveto"));
    EXPECT_TRUE(printer.has_printed("40 78 lineto"));
}

TEST_F(Printing, AFramePrintsTheColoursOfBothItsLines) {
    window_record().set(window_def::use_3d_effects, true);
    panel().group().at(2, 2).size(20, 3).with(group_def::bor_type, Border::standard);
    print({sheet.dc()});
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    EXPECT_EQ(sheet.at(12, 50), shadow) << "the outer line";
    EXPECT_NE(sheet.at(13, 50), shadow) << "the inner line, in the light colour";
}

// The title starts 45 - 37 = 8 dots from the edge. Scaled like the cells, 8 would have become 25
// and the title would start at 62.
TEST_F(Printing, AFramesTitleKeepsItsFewDotsFromTheCornerOnPaperToo) {
    PostScriptPrinter printer;
    panel().group().frame("Goods").at(2, 2).size(30, 2);
    const HDC page = printer.begin_page();
    print({page});
    const std::string post_script = printer.end_page(page);
    const std::regex place{"[0-9]+ [0-9]+ moveto"};
    std::string places;
    for (std::sregex_iterator at{post_script.begin(), post_script.end(), place}, end; at != end; ++at)
        places += at->str() + "; ";
    // The frame's left edge lies at 37.
    EXPECT_TRUE(std::regex_search(post_script, std::regex{"\n45 [0-9]+ moveto\n"})) << places;
}

TEST_F(Printing, MatchedFontsKeepTheWidthOfTheSampleAndLeaveNothingBehind) {
    std::vector<std::string> trace;
    install_outside_library("dlk.dll").log = [&](const char* line) { trace.emplace_back(line); };
    configure("FON", "00010011");
    configure("STR", "iiii");
    configure("FNT", "?-5");
    panel()
        .label(R"(one \f000two three)")
        .at(1, 1)
        .size(9, 4)
        .with(static_def::type, StaticType::multi_line)
        .with(static_def::special_text);
    print({sheet.dc()});
    // Counted after the first print, so that what stays for the session is not taken for something
    // the second print left behind.
    const int handles = owned_handle_count;
    print({sheet.dc()});

    ASSERT_EQ(trace.size(), 4U) << "each print matches its fonts anew";
    EXPECT_EQ(trace[0], "fon6=1");
    EXPECT_EQ(trace[1].find("x=00"), std::string::npos) << "narrow letters are spread over their cells: " << trace[1];
    EXPECT_EQ(trace[3], trace[1]) << "the screen font has come back";
    EXPECT_EQ(owned_handle_count, handles);
}

TEST_F(Printing, ThePagesClipRegionReplacesTheCallersForTheTimeOfThePrint) {
    configure("CLP", "1");
    panel().label(" ").at(2, 2).size(2, 1).with(static_def::colr, on(red));
    IntersectClipRect(sheet.dc(), 0, 0, 8, 8);
    print({sheet.dc()});
    // The point lies inside the printed label but outside the caller's 8 by 8 region, so the
    // caller's region is back.
    EXPECT_FALSE(PtVisible(sheet.dc(), 20, 40));
    // GetPixel answers CLR_INVALID outside the clip region, so the region has to go before the
    // sheet is read.
    SelectClipRgn(sheet.dc(), nullptr);
    EXPECT_EQ(sheet.extent_of(red), (std::array{16, 32, 32, 48}));
}

// Ten letters of the fixed font, whose cells are 8 pixels wide.
class FixedPitchPrinting : public Printing {
protected:
    int printed_width() {
        std::string trace;
        // Keeps just the last line logged, which is the one that holds the numbers.
        install_outside_library("dlk.dll").log = [&](const char* line) { trace = line; };
        panel().label("Total").at(1, 1).with(static_def::font_id, font_id::fixed);
        print({sheet.dc()});
        const auto number = [&](const char* item) { return std::stoi(trace.substr(trace.rfind(item) + 2)); };
        // The ten letters each get the extra x on top of the text's width t: 70 and 1 would make
        // 80, for example.
        return number("t=") + 10 * number("x=");
    }
};

TEST_F(FixedPitchPrinting, CanBeWidenedToTheCells) {
    configure("FON", "0011");
    EXPECT_EQ(printed_width(), 80);
}

TEST_F(FixedPitchPrinting, CanBeHeldToWholeDotsOfACoarserPrinter) {
    configure("FON", "0001001");
    configure("STR", "0123456789");
    configure("DPI", "32");
    // A printer dot covers 96 / 32 = 3 pixels. A cell of 8 pixels holds two whole dots, 6 pixels,
    // and ten letters take 60.
    EXPECT_EQ(printed_width(), 60) << "two dots of three pixels to a letter";
    configure("DPI", "96");
    EXPECT_EQ(printed_width(), 80) << "each print reads the printer's dots again";
}

TEST_F(Printing, WrappedLinesCanKeepTheirDistancesOfTheScreen) {
    configure("FON", "000000001");
    panel().with(panel_def::cell_height_increment, 100);
    panel()
        .label(R"(x\n\n\n\n\n\n\n\n\c)" + format_number(on(red), 3) + "x")
        .at(0, 1)
        .size(9, 12)
        .with(static_def::type, StaticType::multi_line);
    print({sheet.dc()});
    const WindowDc screen{nullptr};
    const SelectedObject font{screen.get(), GetStockObject(DEFAULT_GUI_FONT)};
    SIZE letter{};
    GetTextExtentPoint32A(screen.get(), "x", 1, &letter);
    // An increment of 100 makes cells 17 pixels high instead of 16. The red x stands eight lines
    // down, so with letters 13 high its top is 8 * 13 * 1700 / 1600 = 110.
    EXPECT_EQ(sheet.extent_of(red)[1], 8 * letter.cy * 1700 / 1600);
}

TEST_F(Printing, ACaptureFieldPrintsAnotherWindowInsideItsRectangle) {
    Conversation shown{"SHOWN"};
    shown.window_record().set(window_def::colr, on(green));
    shown.window_record().set(window_def::bor_type, WindowBorder::none);
    shown.panel().with(panel_def::colr, on(green));
    shown.display();
    // The picture's name is the name of the window followed by .PRN.
    image("CAPTURE", {"SHOWN.PRN"});
    image("UNKNOWN", {"NOBODY.PRN"});
    print({sheet.dc()});
    EXPECT_EQ(sheet.extent_of(green), (std::array{8, 16, 88, 64}));
    // The second picture field starts at x 96, so this point lies in it; a name without a window
    // leaves it white.
    EXPECT_EQ(sheet.at(100, 20), white);
}

TEST_F(Printing, APictureOfTheImageLibraryIsPrintedByTheLibraryOnTheSheet) {
    write_file("photo.jpg", "");
    std::vector<std::pair<int, std::vector<uint8_t>>> calls;
    install_outside_library("WYNIMA64.DLL").image = [&](int operation, int, uint8_t* bytes) {
        const Bytes record{bytes, 320};
        // Copied before the handler writes its answer, so calls holds the bytes as they arrived.
        calls.emplace_back(operation, std::vector<uint8_t>(record.begin(), record.end()));
        if (operation == 1) {
            store<uint64_t>(record, 256, 7);
            store<SIZE>(record, 280, {40, 30});
        }
        return 0;
    };
    image("PHOTO", {"photo.jpg"});
    print({sheet.dc()});

    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 5);
    const std::vector<uint8_t>& printed = calls[1].second;
    EXPECT_EQ(load<uint64_t>(printed, 256), 7U);
    EXPECT_EQ(load<HDC>(printed, 264), sheet.dc());
    // These four numbers reach over the place where operation 1 left the size: right is 8 + 40 =
    // 48 and bottom is 16 + 30 = 46.
    EXPECT_EQ((load<std::array<int32_t, 4>>(printed, 272)), (std::array{8, 16, 48, 46}));
    EXPECT_EQ(load<HWND>(printed, 312), GetDesktopWindow());
}

using PrintScreen = LibraryTest;

TEST_F(PrintScreen, PrintsTheNamedWindowAcrossThePageAndNothingForAnUnknownName) {
    PostScriptPrinter printer;
    panel().size(20, 5);
    window_record().set(window_def::bor_type, WindowBorder::none);
    display();
    Conversation current{"OTHER"};
    current.display();

    // No answer to a dialog is queued for the unknown name, so the call has to return without
    // opening one.
    EXPECT_EQ(call_named(Function::print_screen, "NOBODY"), rc::ok);
    // The answer is queued first, because the call does not return until its dialog is closed.
    user().does([] { answer_box(open_dialog(), IDCANCEL); });
    EXPECT_EQ(call_named(Function::print_screen, "MAIN"), rc::ok);
    EXPECT_FALSE(file_exists(PostScriptPrinter::output));

    user().does([] { answer_box(open_dialog(), IDOK); });
    EXPECT_EQ(call_named(Function::print_screen, "MAIN"), rc::ok);
    const std::string post_script = read_file(PostScriptPrinter::output);
    EXPECT_NE(post_script.find("%%Title: rn5t"), std::string::npos);
    // The window is 20 * 8 = 160 by 5 * 16 = 80 pixels, so the height is half of the 2329 dots of
    // the width, rounded down.
    EXPECT_NE(post_script.find("2329 1164 scale"), std::string::npos) << post_script.substr(0, 3000);
}

// A capture field's picture name ends in .PRN after the window's name; here the point belongs to
// the window's name and must not end it.
TEST_F(PrintScreen, PrintsAWindowWhoseNameHoldsAPoint) {
    PostScriptPrinter printer;
    Conversation dotted{"SALES.EU"};
    dotted.display();
    user().does([] { answer_box(open_dialog(), IDOK); });
    EXPECT_EQ(call_named(Function::print_screen, "SALES.EU"), rc::ok);
    EXPECT_TRUE(file_exists(PostScriptPrinter::output));
}

TEST_F(PrintScreen, PrintsTheWholeScreenWhenNoNameIsGiven) {
    PostScriptPrinter printer;
    user().does([] { answer_box(open_dialog(), IDOK); });
    EXPECT_EQ(call_named(Function::print_screen, Name{}), rc::ok);
    // The screen's proportions are kept: 1920 by 1080 pixels give 2329 * 1080 / 1920 = 1310.
    const int height = 2329 * GetSystemMetrics(SM_CYSCREEN) / GetSystemMetrics(SM_CXSCREEN);
    EXPECT_TRUE(printer.has_printed("2329 " + std::to_string(height) + " scale"));
}

} // namespace
} // namespace wyn::test
