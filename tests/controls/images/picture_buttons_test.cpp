/*
 * Checks how buttons with pictures and captions are painted and how they follow the mouse. A test
 * writes its bitmap or style files, adds buttons through the fixture's helpers, calls display()
 * and then compares single pixels, or counts of a colour, with what the layout gives. Field names
 * are the keys for these lookups, so a text button is found again by its caption. Files and
 * settings are in place before display(), and only the class test goes on to a conversation, in
 * which the pointer changes the button's state.
 */
#include "tests/controls/images/image_fixture.h"

namespace wyn::test {
namespace {

class PictureButtons : public ImageTest {
protected:
    FieldBuilder& button(std::string_view name, const std::vector<std::string_view>& values,
                         Border border = Border::none) {
        return image(name, values, FieldType::bitmap_push_button).with(field_def::bor_type, border);
    }

    // The caption is also the field's name, and as an item of image() it has at most 20
    // characters.
    FieldBuilder& text_button(std::string_view caption, std::string_view class_name) {
        return button(caption, {caption})
            .with(field_def::spec_fmt, SpecialFormat::button_text)
            .with(field_def::class_name, class_name);
    }

    // Covers the left 46 columns and upper 46 rows of an 80 by 48 face, which leaves out the edges
    // on the right and below.
    int count_in_face(COLORREF colour, std::string_view field) { return count_of(colour, field, 46); }

    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
};

// A caption is the button's whole value, however long, and a "/" in it is no picture-strip detail; of several
// captions the button shows only the one for its state.
TEST_F(PictureButtons, ATextButtonShowsItsWholeCaptionAndOfSeveralOnlyOne) {
    int place = 0;
    const auto caption = [&](std::string_view name, const std::vector<std::string_view>& values) -> FieldBuilder& {
        const int at = place++;
        // These buttons are 30 cells wide, too wide for the fixture's grid, so they get places of
        // their own, two to a row: the fifth has at = 4 and lies at row 9, column 1.
        return button(name, values, Border::button_none)
            .with(field_def::spec_fmt, SpecialFormat::button_text)
            .at(1 + at / 2 * 4, 1 + at % 2 * 36)
            .size(30, 3);
    };
    caption("LONG", {"Print the report"}).with(field_def::item_len, 0);
    caption("CUT", {"Print the re"}).with(field_def::item_len, 0);
    caption("PAGE", {"Page 1/2"});
    caption("WORD", {"Page"});
    caption("TWO", {"Go", "Stop"}).with(field_def::multiple_image_button);
    caption("ONE", {"Go"});
    display();

    const auto text_in = [&](std::string_view field) {
        int count = 0;
        // The 32 middle rows of the 48, over the full width of 30 * 8 = 240 pixels.
        for (int y = 8; y < 40; ++y)
            for (int x = 0; x < 240; ++x) count += pixel(field, x, y) == black;
        return count;
    };
    // More black pixels mean that more letters were drawn: were "LONG" cut short or "PAGE" ended
    // at its slash, the counts would not differ this way.
    EXPECT_GT(text_in("LONG"), text_in("CUT"));
    EXPECT_GT(text_in("PAGE"), text_in("WORD"));
    EXPECT_GT(text_in("ONE"), 0);
    EXPECT_EQ(text_in("TWO"), text_in("ONE"));
}

TEST_F(PictureButtons, ShowTheirPartOfAStripInTheMiddleOfARaisedFace) {
    // Columns 40 to 59 are red, which is exactly the third part when each is 20 wide; one pixel of
    // error in the choice would bring in blue.
    write_file("strip.bmp",
               TestBitmap{80, 16}.file([](int x, int) { return x >= 40 && x < 60 ? file_red : file_blue; }));
    button("THIRD", {"strip.bmp 3/20"});
    button("SMALL", {"red.bmp"}).size(2, 1);
    display();

    // The part of 20 by 16 is centred in 80 by 48: it starts at (80 - 20) / 2 = 30 and (48 - 16) /
    // 2 = 16, and its last pixel is 49, 31.
    EXPECT_EQ(pixel("THIRD", 30, 16), red);
    EXPECT_EQ(pixel("THIRD", 49, 31), red);
    EXPECT_EQ(pixel("THIRD", 29, 16), ground());
    EXPECT_EQ(pixel("THIRD", 50, 31), ground());
    EXPECT_EQ(pixel("THIRD", 0, 0), light);
    EXPECT_EQ(pixel("THIRD", 78, 46), shadow);
    // Two cells by one are 16 pixels square, and an edge of two pixels on each side leaves 12 of
    // the picture.
    EXPECT_EQ(count_of(red, "SMALL"), 12 * 12);
}

TEST_F(PictureButtons, HaveTheFrameOfTheirBorderLetter) {
    struct Frame {
        Border border;
        // At -1 the frame lies one pixel outside the field.
        int inset; // of the frame's left side
        // Whether the frame's corner pixel is drawn; the rounded frames leave it out.
        bool corner;
    };
    const Frame frames[] = {{Border::button_square, -1, true},       {Border::button_rounded, -1, false},
                            {Border::button_square_within, 0, true}, {Border::button_rounded_within, 0, false},
                            {Border::button_line, 0, true},          {Border::button_rounded_line, 0, false}};
    // The border's value is itself a character and differs for each frame, so it serves as a
    // unique field name.
    const auto name_of = [](const Frame& frame) { return std::string{static_cast<char>(frame.border)}; };
    for (const Frame& frame : frames) button(name_of(frame), {"red.bmp"}, frame.border);
    button("n", {"red.bmp"}, Border::button_none);
    display();

    for (const Frame& frame : frames) {
        EXPECT_EQ(pixel(name_of(frame), frame.inset, 20), black) << name_of(frame);
        EXPECT_EQ(pixel(name_of(frame), frame.inset, frame.inset) == black, frame.corner) << name_of(frame);
    }
    EXPECT_EQ(pixel("n", 0, 20), ground());
}

TEST_F(PictureButtons, ABackgroundPictureKeepsTheProportionsOfItsEnds) {
    write_file("three.bmp", TestBitmap{12, 12}.file([](int x, int) {
        return x < 4 ? file_red : x < 8 ? file_green : file_blue;
    }));
    // The first item is the caption and the second the picture. The height grows from 12 to 48,
    // four times, so each end of 4 pixels becomes 16 wide, and the green middle is stretched over
    // the columns 16 to 63 that remain.
    button("WIDE", {"Go", "three.bmp"}, Border::button_none)
        .with(field_def::multiple_image_button)
        .with(field_def::spec_fmt, SpecialFormat::button_text_with_image);
    display();

    EXPECT_EQ(pixel("WIDE", 15, 2), red);
    EXPECT_EQ(pixel("WIDE", 16, 2), green);
    EXPECT_EQ(pixel("WIDE", 63, 2), green);
    EXPECT_EQ(pixel("WIDE", 64, 2), blue);
    // Of the 46 columns counted, 16 to 45 are green ground, 30 in all; letters must have covered
    // some of it.
    EXPECT_LT(count_in_face(green, "WIDE"), 30 * 46) << "the caption";
}

TEST_F(PictureButtons, UnderlineTheirMnemonicAlsoWhenTheCaptionOverrunsTheirWindow) {
    // Centred in a button of its own window two cells wide, the caption starts left of the window's edge, and
    // the marked letter is the first one that is wholly inside.
    text_button("VVVVV~VVVVVV", "")
        .with(field_def::curs_skip, Usage::windowed)
        .with(field_def::bor_type, Border::button_none)
        .size(2, 1);
    display();

    int longest_line = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0, run = 0; x < 16; ++x) {
            // The strokes of a V slant and give only short runs in a row, so a long run must be
            // the underline. The run starts anew in each row.
            run = pixel("VVVVV~VVVVVV", x, y) == black ? run + 1 : 0;
            longest_line = std::max(longest_line, run);
        }
    EXPECT_GE(longest_line, 5) << "the line under the marked V";
}

TEST_F(PictureButtons, FollowTheirClassInEachState) {
    // The last rule breaks off inside its colour; the complete rules before it must still apply.
    write_file("look.css", ".go { background-color: lime; color: blue; border-style: solid; border-color: red;"
                           "      font-size: 40; font-family: Arial; font-weight: bold }"
                           ".go:hover { background-color: #0000ff } .go:active { background-color: red }"
                           ".go:disabled { background-color: black } .cut { color: #f");
    configure("CSS", "look.css");
    // The help key is what a click on this button makes the conversation return, once F2 is among
    // the panel's control keys.
    text_button("H", "go").with(field_def::curs_skip, Usage::windowed).with(field_def::help_key, key::f2);
    text_button("Off", "go").with(field_def::output, Protection::greyed);
    panel().control_keys({key::f2});
    move_mouse({1279, 1023}); // an earlier test on this display may have left the pointer where the button will be
    display();
    // Pixel 3, 3 lies inside the border and clear of the caption, so it shows the background of
    // the current state.
    EXPECT_EQ(pixel("H", 3, 3), green);
    EXPECT_EQ(pixel("H", 0, 3), red);
    EXPECT_GT(count_in_face(blue, "H"), 100);
    EXPECT_EQ(pixel("Off", 3, 3), black);

    // Pointing at the button turns its face from lime to blue and pressing turns it red. The
    // release completes the click, and with it the conversation ends with F2.
    user()
        .points_at(on("H"))
        .does([&] { EXPECT_EQ(pixel("H", 3, 3), blue); })
        .does([] { press_button(Button::left); })
        .does([&] { EXPECT_EQ(pixel("H", 3, 3), red); })
        .does([] { release_button(Button::left); });
    EXPECT_EQ(converse(), key::f2);
}

TEST_F(PictureButtons, CaptionsAndStaticsObeyInlineCodes) {
    write_file("look.css", ".alarm { background-color: red } .big { font-size: 40; background-color: lime }");
    configure("CSS", "look.css");
    // The code with a class name starts that class, and the one with an empty name ends it, so
    // only "bb" stands on red.
    text_button(R"(a\a"alarm"bb\a""c)", "");
    panel()
        .label(R"(one \a"big"two\a"" three\n\c002four)")
        .at(6, 1)
        .size(30, 6)
        .with(static_def::type, StaticType::multi_line)
        .with(static_def::special_text);
    display();

    EXPECT_GT(count_in_face(red, R"(a\a"alarm"bb\a""c)"), 30);
    std::map<COLORREF, int> lowest;
    // The label starts at row 6, pixel 96. Rows are visited downwards, so the last value stored
    // for a colour is its lowest row; every third column is enough to meet a background.
    for (int y = 96; y < 192; ++y)
        for (int x = 8; x < 100; x += 3) lowest[pixel_at(window_handle(), x, y)] = y;
    // Text 40 pixels high that starts at 96 has its last row at 96 + 39.
    EXPECT_GE(lowest[green], 96 + 39);
    EXPECT_GT(lowest[GetSysColor(COLOR_HIGHLIGHT)], lowest[green] + 8) << "the second line lies below the tall font";
}

} // namespace
} // namespace wyn::test
