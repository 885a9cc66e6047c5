// Colours, texts, lines and frames, looked at by single pixels and by where their ink lies.
#include "controls/fonts/screen_fonts.h"
#include "controls/text/text_measure.h"
#include "core/fonts/fonts.h"
#include "tests/support/library_test.h"
#include "tests/support/looks.h"
#include "windows/context/drawing.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"
#include "wyn/records/value_tables.h"

#include <map>
#include <optional>
#include <set>

namespace wyn::test {
namespace {

constexpr COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);

// Fixture whose tests build a panel, show it with display() or converse(), and then read pixels
// back from the window. The expected numbers rest on cells of 8 by 16 pixels unless a test sets
// its own with cell(), so the cell at row 2, column 1 starts at x 8, y 32.
class Drawing : public LibraryTest {
protected:
    COLORREF pixel(int x, int y) const { return pixel_at(window_handle(), x, y); }

    // Around all that is not of the ground's colour in the area.
    RECT ink_in(RECT area, COLORREF ground) const {
        // Starts empty, and since UnionRect ignores an empty rectangle, the first dot found
        // becomes the result as it is. A single dot at (3, 5) gives {3, 5, 4, 6}: right and bottom
        // lie one past the ink. An area without ink gives all zeros, which tests use as "nothing
        // drawn". Coordinates are the window's, not the area's.
        RECT ink{};
        for (LONG y = area.top; y < area.bottom; ++y)
            for (LONG x = area.left; x < area.right; ++x)
                if (const RECT dot{x, y, x + 1, y + 1}; pixel(x, y) != ground) UnionRect(&ink, &ink, &dot);
        return ink;
    }

    // Ten cells from column 0 make a run of 80 pixels, x 0 to 79. An empty text becomes a blank
    // and a dot, whose ink stays near the left, away from the right-hand pixels that the colour
    // tests sample. The builder is returned so that a test can still overrule position and size.
    StaticBuilder& block(int row, uint8_t colour, std::string_view text = "") {
        return panel().label(text.empty() ? " ." : text).at(row, 0).size(10).with(static_def::colr, colour);
    }

    // The character code travels as the label's one-character text; the line type makes the
    // library draw it as a line and not as a letter.
    StaticBuilder& line(uint8_t code, int row, int col) {
        const std::string text(1, static_cast<char>(code));
        return panel().label(text).at(row, col).size(1, 1).with(static_def::type, StaticType::line);
    }

    // Measures the font the control really uses by selecting it into a memory DC. The font is just
    // borrowed from the control, so the DC is deleted and the font is not.
    TEXTMETRICA font_of(std::string_view field) {
        const HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control(field), WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        DeleteDC(dc);
        return metrics;
    }
};

TEST_F(Drawing, EachColourNumberFillsItsRun) {
    // The place in the list is the row on the panel. The number 99 is not defined by the test and
    // is expected to fall back to the window colour.
    const std::pair<uint8_t, COLORREF> cases[] = {{colr::standard, GetSysColor(COLOR_BTNFACE)},
                                                  {colr::highlight, GetSysColor(COLOR_HIGHLIGHT)},
                                                  {colr::white_on_grey, RGB(128, 128, 128)},
                                                  {colr::editor_preview, GetSysColor(COLOR_WINDOW)},
                                                  {define_colour(black, red), red},
                                                  {99, GetSysColor(COLOR_WINDOW)},
                                                  {252, RGB(240, 240, 255)}};
    for (int row = 0; const auto& test : cases) block(row++, test.first);
    display();
    // Samples the bottom right pixel of each run, clear of the text: row 2 is read at x 79, y 47.
    // The unary plus prints the colour as a number, as a uint8_t would be streamed as a character.
    for (int row = 0; const auto& [colour, ground] : cases) EXPECT_EQ(pixel(79, 16 * row++ + 15), ground) << +colour;
}

TEST_F(Drawing, GradientsRunAcrossOrDown) {
    block(0, define_gradient(red, blue));
    block(1, define_gradient(red, blue, true));
    display();
    EXPECT_EQ(pixel(0, 15), red);
    // An even ramp over 80 pixels reaches about 255 * 79 / 80 = 251 at its last pixel. The ramp
    // running down has just 16 steps and ends near 255 * 15 / 16 = 239, hence the lower limit of
    // 230 below.
    EXPECT_GT(GetBValue(pixel(79, 0)), 240);
    // The top right corner is still red and the bottom left one is blue, which shows that the
    // second gradient changes with y and not with x.
    EXPECT_EQ(pixel(79, 16), red);
    EXPECT_GT(GetBValue(pixel(0, 31)), 230);
}

TEST_F(Drawing, ColoursBeyondTheCacheShareItsFirstSlotUntilTheSessionEnds) {
    panel().size(20, 30).cell(8, 8);
    // Two runs to a row of 8 pixels, each in a ground of its own: i = 59 lands in row 29, column
    // 10, so its last column is x 159 and its top is y 232. The later at() and size() replace what
    // block() has set.
    for (int i = 0; i < 60; ++i) block(i / 2, define_colour(black, RGB(i + 1, 0, 9))).at(i / 2, i % 2 * 10).size(10, 1);
    display();
    EXPECT_EQ(pixel(79, 0), RGB(1, 0, 9));
    // The sixtieth colour found no slot of its own, so its run shows another ground than the one
    // defined.
    EXPECT_NE(pixel(159, 29 * 8), RGB(60, 0, 9));
    call(Function::close_window);
    call(Function::end_session);

    // The same colour is defined again after the session has ended. It now gets its true ground,
    // which shows that the slots were given up with the session.
    Conversation next{"NEXT"};
    next.panel().with(panel_def::colr, define_colour(black, RGB(60, 0, 9)));
    next.display();
    EXPECT_EQ(pixel_at(next.window_handle(), 5, 5), RGB(60, 0, 9));
}

TEST_F(Drawing, BuiltInColoursAreReportedAsRgb) {
    const RecordBuffer colour{color_def::layout};
    colour.set(color_def::id, colr::white_on_grey);
    ASSERT_EQ(call(Function::get_color_def, colour), rc::ok);
    // The views are given their length of 6 because the bytes contain zeros, at which a plain
    // string literal would end. The three last bytes of the background are 0x80, the 128 that the
    // drawn run shows too.
    EXPECT_EQ(colour[color_def::foreground].substr(1, 6), std::string_view("r\0\0\xFF\xFF\xFF", 6));
    EXPECT_EQ(colour[color_def::background].substr(1, 6), std::string_view("r\0\0\x80\x80\x80", 6));
    // This number can be drawn, as the first test shows, yet it has no record to report.
    colour.set(color_def::id, colr::editor_preview);
    EXPECT_EQ(call(Function::get_color_def, colour), rc::not_found);
}

// Each side of a colour record says which slot of the colour cache draws it; equal definitions share one.
TEST_F(Drawing, AColourRecordTellsTheCacheSlotOfEachSideOnceDrawn) {
    const uint8_t first = define_colour(red, white);
    const uint8_t second = define_colour(red, blue);
    panel().entry("ONE").with(field_def::colr, first);
    panel().entry("TWO").at(2, 0).with(field_def::colr, second);
    // Asks with a fresh record each time, so that the slot numbers come from the library and not
    // from an earlier answer. The pair holds the text's slot first, then the ground's.
    const auto slots_of = [](int number) {
        const RecordBuffer colour{color_def::layout};
        colour.set(color_def::id, number);
        EXPECT_EQ(call(Function::get_color_def, colour), rc::ok);
        return std::pair<int, int>{color_def::fg_bg(colour, color_def::foreground)[color_def::num],
                                   color_def::fg_bg(colour, color_def::background)[color_def::num]};
    };
    // Before anything is drawn both sides report 0, so a number other than 0 below means that
    // drawing has assigned a slot.
    EXPECT_EQ(slots_of(first), (std::pair{0, 0}));
    display();
    const auto [first_text, first_ground] = slots_of(first);
    const auto [second_text, second_ground] = slots_of(second);
    EXPECT_NE(first_text, 0);
    // Both colours have red text and share its slot, while their white and blue grounds must get
    // different ones.
    EXPECT_EQ(second_text, first_text);
    EXPECT_NE(first_ground, 0);
    EXPECT_NE(second_ground, 0);
    EXPECT_NE(second_ground, first_ground);
}

TEST_F(Drawing, TextIsJustifiedWrappedAndClippedInItsRectangle) {
    // Panel and blocks share the white ground, so whatever differs from white is text.
    const uint8_t plain = define_colour(black, white);
    panel().with(panel_def::colr, plain);
    block(0, plain, "HH");
    block(1, plain, " HH ").with(static_def::justify, Justify::centre);
    block(2, plain, "HH  ").with(static_def::justify, Justify::right);
    block(3, plain, std::string(40, 'H'));
    block(4, plain, "HHHHHHH HHHHHHH").size(10, 2).with(static_def::type, StaticType::multi_line);
    // Text turned by 90 degrees runs upwards, so the block is narrow and four rows high.
    block(6, plain, "HHHH").size(2, 4).with(static_def::font_id, define_font("Arial", 0, 14, 90));
    display();
    // Looks 100 pixels wide although the blocks end at 80, so that text running out of its
    // rectangle is seen as well.
    const auto ink = [&](int row, int rows = 1) { return ink_in({0, 16 * row, 100, 16 * (row + rows)}, white); };
    EXPECT_LE(ink(0).left, 2);
    // Compares the two margins: ink from 30 to 50 would leave 30 on the left and 80 - 50 = 30 on
    // the right.
    EXPECT_NEAR(ink(1).left, 80 - ink(1).right, 4);
    // The two trailing blanks of the text must not count, or the ink would end well before the
    // right edge.
    EXPECT_NEAR(ink(2).right, 78, 2);
    // Forty characters are far wider than the block, so ink ending near 78 means they were cut off
    // at its edge.
    EXPECT_NEAR(ink(3).right, 78, 2);
    // Ink below y 80, where row 5 begins, shows that the second word was wrapped to a second line.
    EXPECT_GT(ink(4, 2).bottom, 5 * 16);
    const RECT upright = ink(6, 4);
    // The turned text starts at the bottom of its block, which spans rows 6 to 9 and ends at y
    // 160, and is more than twice as high as wide.
    EXPECT_NEAR(upright.bottom, 10 * 16, 2);
    EXPECT_GT(upright.bottom - upright.top, 2 * (upright.right - upright.left));
}

TEST_F(Drawing, ATransparentTextLeavesNothingOfTheOneBefore) {
    panel().with(panel_def::colr, define_colour(black, red));
    panel()
        .custom("TEXT")
        .at(0, 0)
        .display_only()
        .with(field_def::bor_type, Border::none)
        .with(field_def::colr, define_transparent_colour(blue));
    // The long text is shown first, so the short one has to get rid of nine letters although its
    // field has no ground of its own to paint over them.
    for (const char* value : {"HHHHHHHHHH", "H"}) {
        set_value("TEXT", value);
        display();
    }
    const RECT ink = ink_in({0, 0, 100, 16}, red);
    EXPECT_GT(ink.right, 0);
    // One letter ends within 12 pixels; leftovers of the ten would reach much further right.
    EXPECT_LT(ink.right, 12);
}

TEST_F(Drawing, AMarkColoursOnlyItsRange) {
    FieldBuilder& field =
        panel().custom("TEXT").at(0, 0).with(field_def::bor_type, Border::none).with(field_def::font_id, -1);
    set_value("TEXT", "a      b");
    display();
    const RecordBuffer mark = field.record();
    // The marked range covers blanks alone, so the red can be measured without letters in the way.
    mark.set(field_def::prog_off, 2);
    mark.set(field_def::prog_len, 3);
    mark.set(field_def::colr, define_colour(black, red));
    ASSERT_EQ(call(Function::mark_field, mark), rc::ok);
    // One pixel line is enough, and its ground is taken at x 150, far right of the text.
    const RECT ink = ink_in({0, 14, 160, 15}, pixel(150, 14));
    EXPECT_EQ(pixel(ink.left, 14), red);
    // Offset 2 and length 3 put the mark from 2 to 5 character widths, whatever that width is.
    // With 8 pixels it runs from 16 to 40, and 16 * 5 = 40 * 2.
    EXPECT_EQ(ink.left * 5, ink.right * 2);
}

TEST_F(Drawing, TheCaretOfADrawnFieldFollowsTheTextAndStaysInside) {
    panel().custom("TEXT").at(1, 2).size(8).length(30).with(field_def::curs_show, CursorShow::vertical_bar);
    std::vector<POINT> places;
    // Adds a point and lets GetCaretPos fill it in place. The steps run during converse(), so the
    // places can be compared after it returns.
    const auto note_caret = [&] { GetCaretPos(&places.emplace_back()); };
    user().does(note_caret).types("H").does(note_caret).types("H").does(note_caret);
    user().types(std::string(20, 'H')).does(note_caret).presses(enter);
    converse();
    // The field's cell at row 1, column 2 starts at (16, 16); with nothing typed the caret stands
    // 3 pixels further right and 4 further down.
    EXPECT_EQ(std::pair(places[0].x, places[0].y), std::pair(19L, 20L));
    EXPECT_GT(places[1].x, places[0].x);
    EXPECT_EQ(places[2].x - places[1].x, places[1].x - places[0].x);
    // The field takes 8 cells, from x 16 to 80, and 22 letters do not fit. The caret must stay
    // near the right edge and not follow the text out of the field.
    EXPECT_GT(places[3].x, 60);
    EXPECT_LT(places[3].x, 80);
}

// A font may be given by the height of its characters, as a negative number; its caret still lies on the field.
TEST_F(Drawing, TheCaretOfADrawnFieldInAFontGivenByItsCharacterHeightLiesOnTheField) {
    const int font = define_font("Arial", 0, -14);
    panel().custom("TEXT").at(1, 2).size(8).with(field_def::bor_type, Border::none).with(field_def::font_id, font);
    POINT caret{};
    user().types("H").does([&] { GetCaretPos(&caret); }).presses(enter);
    converse();
    const RECT field = rectangle("TEXT");
    // A caret placed by the negative height itself could land above or below the field, so both
    // edges are checked.
    EXPECT_GE(caret.y, field.top);
    EXPECT_LT(caret.y, field.bottom);
}

TEST_F(Drawing, ASecretFieldsCaretGivesNothingAwayOfItsText) {
    for (const char* name : {"NARROW", "WIDE"})
        panel().custom(name).size(20).with(field_def::secure).with(field_def::curs_show, CursorShow::vertical_bar);
    std::vector<POINT> places;
    const auto note_caret = [&] { GetCaretPos(&places.emplace_back()); };
    // The same number of very narrow and very wide letters is typed into two fields that start at
    // the same column.
    user().types("iiii").does(note_caret).presses(tab).types("WWWW").does(note_caret).presses(enter);
    converse();
    // Makes sure that the caret has moved at all; two carets left at the start would be equal too.
    EXPECT_GT(places[0].x, 10);
    EXPECT_EQ(places[0].x, places[1].x);
}

// Paints the client area over without the library knowing, and then finds what was painted again.
class Repainting {
public:
    // DCX_CACHE without a clipping flag gives a DC that is not cut out around child windows, so
    // the cover also lies over the controls. Painting this way invalidates nothing, so the cover
    // itself causes no repaint.
    explicit Repainting(HWND window) : window_{window} {
        GetClientRect(window, &client_);
        HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
        FillRect(dc, &client_, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window, dc);
        // The cover is read back and not taken to be black, so that the comparison rests on what
        // the screen really held. It needs client_, which is filled above.
        before_ = pixels();
    }

    // Around every pixel that differs from what the cover left.
    RECT painted_again() const {
        // Pixels repainted in the very colour of the cover do not count. Without any change the
        // result is the empty rectangle.
        const std::vector<COLORREF> now = pixels();
        RECT painted{};
        for (LONG y = 0; y < client_.bottom; ++y)
            for (LONG x = 0; x < client_.right; ++x)
                if (const RECT dot{x, y, x + 1, y + 1}; now[index(x, y)] != before_[index(x, y)])
                    UnionRect(&painted, &painted, &dot);
        return painted;
    }

private:
    // Rows follow each other without gaps, so index(0, client_.bottom) is also the number of all
    // pixels.
    size_t index(LONG x, LONG y) const { return static_cast<size_t>(y * client_.right + x); }

    std::vector<COLORREF> pixels() const {
        BITMAPINFO info{};
        // The negative height puts the top row first, and 32 bits a pixel leave no padding between
        // rows; index() relies on both. The bytes are not in the order of a COLORREF, so these
        // values serve for comparing with each other and not with RGB().
        info.bmiHeader = {sizeof info.bmiHeader, client_.right, -client_.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC source = GetDCEx(window_, nullptr, DCX_CACHE);
        HDC copy = CreateCompatibleDC(source);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, client_.right, client_.bottom, source, 0, 0, SRCCOPY);
        // GDI may still hold the copying back in its batch; it has to be done before the bits are
        // read directly.
        GdiFlush();
        const auto* first = static_cast<const COLORREF*>(bits);
        // The pixels are copied out here because the bits belong to the bitmap and vanish with it.
        std::vector<COLORREF> result(first, first + index(0, client_.bottom));
        // The DC goes first, since a bitmap cannot be deleted while it is selected into one.
        DeleteDC(copy);
        DeleteObject(bitmap);
        ReleaseDC(window_, source);
        return result;
    }

    HWND window_;
    RECT client_{};
    std::vector<COLORREF> before_;
};

TEST_F(Drawing, TypingRepaintsNothingButTheField) {
    // The panel carries labels, a frame, a line and four kinds of field, so that a repaint
    // reaching too far has something to disturb.
    panel().size(50, 14).with(panel_def::colr, define_colour(black, RGB(0, 200, 0)));
    panel().label("Name").at(1, 1);
    panel().entry("CONTROL").at(1, 10).size(20);
    panel().custom("DRAWN").at(3, 10).size(20);
    panel().custom("SUM").at(5, 10).size(10).picture("ZZ9.99").with(field_def::justify, Justify::right);
    panel().custom("CLEAR").at(7, 10).size(20).with(field_def::colr, define_transparent_colour(blue));
    panel().group().at(10, 2).size(30, 2).frame("Frame");
    panel().label("\xC4").at(13, 1).size(40, 1).with(static_def::type, StaticType::line);
    // Each use of covers replaces the earlier cover, so a field is compared with the state just
    // before its own typing.
    std::optional<Repainting> cover;
    const auto covers = [&] { cover.emplace(window_handle()); };
    const auto repaints_only = [&](std::string_view field) {
        // The check runs later, during the conversation, so the field's name is captured by value;
        // a reference to the parameter would be dead by then.
        return [&, field] {
            // A boxed field without a height of its own is 24 pixels high, and its border lies around it.
            RECT allowed = rectangle(field);
            allowed.bottom = std::max(allowed.bottom, allowed.top + 24);
            InflateRect(&allowed, 3, 3);
            const RECT painted = cover->painted_again();
            RECT both{};
            // The union equals the allowed area exactly when the painted one lies within it.
            UnionRect(&both, &painted, &allowed);
            EXPECT_FALSE(IsRectEmpty(&painted)) << field << " shows nothing of what was typed";
            EXPECT_TRUE(EqualRect(&both, &allowed)) << field << " painted " << painted.left << "," << painted.top
                                                    << " to " << painted.right << "," << painted.bottom;
        };
    };
    for (const char* field : {"CONTROL", "DRAWN", "SUM", "CLEAR"}) {
        // One cover serves both checks, so the second also sees what typing has painted. The tab
        // key comes after them, which keeps the repaint caused by the changing focus out of the
        // comparison.
        user().does(covers).types("42").does(repaints_only(field)).presses(backspace).does(repaints_only(field));
        user().presses(tab);
    }
    user().presses(enter);
    converse();
}

TEST_F(Drawing, FontsFitTheirCell) {
    panel().entry("NARROW").with(field_def::font_id, define_font("System", 5, 12));
    // A width of 0 leaves the choice to the font. Once displayed, the font record must report the
    // average width that the control's font really has.
    const int own_width = define_font("Arial", 0, 20);
    panel().entry("NATURAL").with(field_def::font_id, own_width);
    display();
    EXPECT_LE(font_of("NARROW").tmHeight, 12);
    EXPECT_EQ(font_of("NARROW").tmAveCharWidth, 5);
    const RecordBuffer font{font_def::layout};
    font.set(font_def::id, own_width);
    call(Function::get_font_def, font);
    EXPECT_EQ(font[font_def::width], font_of("NATURAL").tmAveCharWidth);
}

TEST_F(Drawing, ASampleFittedFontIsSpreadOverItsCells) {
    configure("FON", "00000011");
    // The sample is the very text shown below, made of letters much narrower than the 8 pixels
    // asked for.
    configure("STR", "iiiiiii");
    panel().with(panel_def::colr, define_colour(black, white));
    block(0, colr::standard, "iiiiiii").with(static_def::font_id, define_font("Arial", 8, 16));
    display();
    // Six whole cells and half of the seventh: 6 * 8 + 4 = 52. Letters set at their natural width
    // would end far earlier.
    EXPECT_NEAR(ink_in({0, 0, 80, 16}, white).right, 6 * 8 + 4, 4);
}

TEST_F(Drawing, AnUnfittedFontsPointSizeDoesNoHarmAsItsCharacterExtra) {
    const RecordBuffer font{font_def::layout};
    font.set(font_def::height, 16);
    font.set(font_def::decipoints, 5);
    call(Function::set_font_def, font);
    block(0, define_colour(black, white), "HH").with(static_def::font_id, font[font_def::id]);
    display();
    EXPECT_GT(ink_in({0, 0, 80, 16}, white).right, 0);
}

// Counted from below nothing, the characters that get the spare pixel would never reach the end of the text.
TEST_F(Drawing, ANegativePointSizeSpreadsNoPixelsOverTheText) {
    const RecordBuffer font{font_def::layout};
    font.set(font_def::height, 16);
    font.set(font_def::decipoints, -5);
    call(Function::set_font_def, font);
    display();
    select_font_color(font[font_def::id]);
    // The negative number has to arrive as the character extra first, or the empty result below
    // would prove nothing.
    ASSERT_EQ(current_font[font_def::character_extra], -5);
    const WindowDrawing window;
    select_panel_font();
    EXPECT_TRUE(spread_character_extra(L"HH").empty());
}

TEST_F(Drawing, LinesAndBoxCharactersRunThroughTheMiddleOfTheirCells) {
    panel().with(panel_def::colr, define_colour(red, white));
    // The rectangles are relative to a cell whose middle is at (4, 8). The top left corner runs
    // from there right and down, {4, 8, 8, 16}; the bottom right one comes from the left and above
    // and includes the middle pixel, hence 5 and 9.
    const std::pair<uint8_t, RECT> cases[] = {{line_char::top_left, {4, 8, 8, 16}},
                                              {line_char::bottom_right, {0, 0, 5, 9}},
                                              {line_char::top_t, {0, 8, 8, 16}},
                                              {line_char::right_t, {0, 0, 5, 16}},
                                              {223, {0, 8, 8, 9}},
                                              {'A', {4, 0, 5, 16}}};
    for (int col = 0; const auto& test : cases) line(test.first, 0, 2 * col++);
    line(line_char::horizontal, 2, 0).size(10, 1).with(static_def::line_3d);
    display();
    for (int x = 0; const auto& [code, expected] : cases) {
        // Looks 4 pixels past the cell on the right and below, into space left blank by using
        // every other column, so that a line drawn too long is noticed.
        RECT ink = ink_in({x, 0, x + 12, 20}, white);
        OffsetRect(&ink, -x, 0);
        EXPECT_TRUE(EqualRect(&ink, &expected)) << +code;
        x += 16;
    }
    // The line in row 2 has its middle at 2 * 16 + 8 = 40: the shadow lies just above it and the
    // highlight on it. Reading at x 79 also shows that it spans all ten cells.
    EXPECT_EQ(pixel(79, 39), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pixel(79, 40), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(Drawing, EachFrameHasItsEdgesHalfACellOutsideItsGroup) {
    const COLORREF ground = RGB(0, 200, 0), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   dark = GetSysColor(COLOR_BTNSHADOW);
    using Edge = std::array<COLORREF, 3>; // from the outside in
    // Three pixels each for the left and the right edge. The border can be fetched by its type
    // below because it occurs once in the tuple.
    const std::tuple<Border, Edge, Edge> cases[] = {
        {Border::standard, {dark, light, ground}, {light, dark, ground}},
        {Border::group_line, {black, ground, ground}, {black, ground, ground}},
        {Border::thick, {black, black, ground}, {black, black, ground}},
        {Border::system_3d, {dark, black, ground}, {light, GetSysColor(COLOR_BTNFACE), ground}},
        {Border::raised, {light, light, ground}, {dark, dark, ground}},
        {Border::lowered, {dark, dark, ground}, {light, light, ground}},
        {Border::engraved_thick, {black, dark, light}, {light, dark, black}},
        {Border::rimmed, {light, dark, ground}, {dark, light, ground}},
        {Border::rimmed_thick, {light, dark, black}, {black, dark, light}},
    };
    panel().with(panel_def::colr, define_colour(black, ground));
    for (int col = 1; const auto& test : cases)
        panel().group().at(1, std::exchange(col, col + 6)).size(4, 2).with(group_def::bor_type, std::get<Border>(test));
    display();
    // The first group starts at column 1, x 8, so its frame starts half a cell before, at 4. It
    // ends at column 5, x 40, and its last line is at 44, which is left + 40. At y 32 the upright
    // edges are crossed halfway down.
    for (int left = 4; const auto& [border, left_edge, right_edge] : cases) {
        const auto edge = [&](int x, int step) {
            // A step of 1 walks right from the left edge and -1 walks left from the right edge, so
            // both are read from the outside in.
            return Edge{pixel(x, 32), pixel(x + step, 32), pixel(x + 2 * step, 32)};
        };
        EXPECT_EQ(edge(left, 1), left_edge) << static_cast<char>(border);
        EXPECT_EQ(edge(left + 40, -1), right_edge) << static_cast<char>(border);
        left += 48;
    }
}

TEST_F(Drawing, TheColourOfAThickEngravedOrRimmedBoxCoversTheLowerLineOfItsFirstEdge) {
    const COLORREF ground = RGB(0, 200, 0), inside = RGB(0, 0, 200), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   dark = GetSysColor(COLOR_BTNSHADOW);
    using Edge = std::array<COLORREF, 4>; // from the outside in
    // The left edges keep their three lines. On the right the third line, black or light when the
    // group has no colour of its own, gives way to the inside colour.
    const std::tuple<Border, Edge, Edge> cases[] = {
        {Border::engraved_thick, {black, dark, light, inside}, {light, dark, inside, inside}},
        {Border::rimmed_thick, {light, dark, black, inside}, {black, dark, inside, inside}},
    };
    panel().with(panel_def::colr, define_colour(black, ground));
    const uint8_t colour = define_colour(black, inside);
    for (int col = 1; const auto& test : cases)
        panel()
            .group()
            .at(1, std::exchange(col, col + 6))
            .size(4, 2)
            .with(group_def::bor_type, std::get<Border>(test))
            .with(group_def::colr, colour);
    display();
    for (int left = 4; const auto& [border, left_edge, right_edge] : cases) {
        const auto edge = [&](int x, int step) {
            return Edge{pixel(x, 32), pixel(x + step, 32), pixel(x + 2 * step, 32), pixel(x + 3 * step, 32)};
        };
        EXPECT_EQ(edge(left, 1), left_edge) << static_cast<char>(border);
        EXPECT_EQ(edge(left + 40, -1), right_edge) << static_cast<char>(border);
        left += 48;
    }
}

TEST_F(Drawing, AGradientFillsTheInsidesOfRaisedBoxesAndRoundedFramesButNotOfPlainFrames) {
    const uint8_t gradient = define_gradient(red, blue);
    const std::pair<Border, bool> cases[] = {
        {Border::group_line, false}, {Border::thick, false}, {Border::raised, true}, {Border::rounded, true}};
    for (int col = 1; const auto& [border, _] : cases)
        panel()
            .group()
            .at(1, std::exchange(col, col + 6))
            .size(4, 2)
            .with(group_def::bor_type, border)
            .with(group_def::colr, gradient);
    display();
    for (int left = 4; const auto& [border, graded] : cases) {
        // The samples are taken 4 pixels in from each edge, at x 8 and 40 for the first box. Near
        // the left all of them are red.
        EXPECT_GT(GetRValue(pixel(left + 4, 32)), 200) << static_cast<char>(border);
        const COLORREF right = pixel(left + 36, 32);
        // Plain frames are filled as well, but with the gradient's first colour throughout, so
        // their right side is exactly red.
        if (graded) EXPECT_GT(GetBValue(right), 150) << static_cast<char>(border);
        else EXPECT_EQ(right, red) << static_cast<char>(border);
        left += 48;
    }
}

TEST_F(Drawing, TheDotsOfTheWindowsColourKeepToOneGridInAScrolledWindow) {
    panel().size(40, 6).cell(10, 16);
    window_record().set(window_def::tot_width, 80);
    for (const int col : {2, 14})
        panel()
            .group()
            .at(1, col)
            .size(8, 3)
            .with(group_def::bor_type, Border::thin_3d)
            .with(group_def::colr, colr::of_window);
    display();
    RecordBuffer& window = window_record();
    // Fetches the window's present values first, so that setting the record changes nothing but
    // the scroll position.
    ASSERT_EQ(call(Function::get_window_def, window), rc::ok);
    window.set(window_def::hor_disp, 1); // ten pixels, which the pattern's eight do not divide
    ASSERT_EQ(call(Function::set_window_def, window), rc::ok);
    // Repaints at once, before the pixels are read below.
    RedrawWindow(window_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    // Where the dots of the frame's inside lie in the pattern's eight by eight.
    const auto dots_in = [&](int left) {
        std::map<COLORREF, std::vector<std::pair<int, int>>> places;
        // Sorts the pixels by colour and notes where each lies within the pattern: (17, 20)
        // becomes (1, 4).
        for (int y = 20; y < 56; ++y)
            for (int x = left; x < left + 60; ++x) places[pixel(x, y)].emplace_back(x % 8, y % 8);
        // The dots are far rarer than their ground, so the colour with the fewest pixels is
        // theirs.
        const auto fewest =
            std::ranges::min_element(places, {}, [](const auto& colour) { return colour.second.size(); });
        return std::set<std::pair<int, int>>(fewest->second.begin(), fewest->second.end());
    };
    const auto first = dots_in(16), second = dots_in(136);
    // One place means that the dots repeat at every eighth pixel without a break; a shifted part
    // would add a second place.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(first, second);
}

TEST_F(Drawing, ADeletedGroupLeavesNoTraceOfItsFrameOrTitle) {
    GroupBuilder& group = panel().group().at(2, 2).size(8, 1).frame("Title");
    display();
    const RECT around{0, 0, 100, 70};
    // The frame's top line is at 2 * 16 - 8 = 24, so ink above it can only be the title. Without
    // this check, a frame that never appeared would pass as well removed.
    EXPECT_LT(ink_in(around, pixel(0, 0)).top, 24);
    call(Function::delete_group, group.record());
    // The removal shows once the waiting paint messages have been handled.
    dispatch_waiting_messages();
    EXPECT_EQ(ink_in(around, pixel(0, 0)).right, 0);
}

TEST_F(Drawing, FrameTitlesInUtf8AreShownAsTheirCharacters) {
    configure("IBM", "32");
    panel().with(panel_def::colr, define_colour(black, white));
    panel().group().at(2, 2).size(20, 1).frame("AA");
    panel().group().at(6, 2).size(20, 1).frame("\xC3\x84\xC3\x84");
    display();
    // Above the frame's top line, which runs through the titles.
    const auto title_right = [&](int row) { return ink_in({0, 16 * row - 16, 200, 16 * row - 9}, white).right; };
    EXPECT_GT(title_right(2), 0);
    // The second title is four bytes but two characters, each about as wide as an A. Shown byte by
    // byte it would end much further right.
    EXPECT_NEAR(title_right(6), title_right(2), 2);
}

TEST_F(Drawing, ADesignCellWidthGivesEachXAWholeCell) {
    configure("OCW", "8");
    panel().with(panel_def::colr, define_colour(black, white));
    block(0, colr::standard, "xxxxx").with(static_def::font_id, define_font("System", 14, 16));
    display();
    // Four cells of 14 pixels come before the last letter, whose own ink is about 7 wide: 4 * 14 +
    // 7 = 63.
    EXPECT_NEAR(ink_in({0, 0, 80, 16}, white).right, 4 * 14 + 7, 3);
}

} // namespace
} // namespace wyn::test
