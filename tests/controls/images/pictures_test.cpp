/*
 * Checks pictures in image fields from the file to the painted pixel, first with the library's own
 * bitmap loading and then with a fake image library. The first tests write bitmaps of known
 * colours, display them and compare pixels. Later ones look at the cache that stands between file
 * and painting: it shares a picture among fields, keeps it until a reload is asked for and gives
 * up slots in turn. The fake library records the calls it gets, by operation, so its tests compare
 * the bytes of those records instead of pixels.
 */
#include "controls/images/image_cache.h"
#include "tests/controls/images/image_fixture.h"
#include "tests/support/outside_library.h"

namespace wyn::test {
namespace {

// Red above on the left, green above on the right, blue below.
std::string quarters(const TestBitmap& form, uint32_t left, uint32_t right, uint32_t below) {
    // The three values are palette indexes or colours, as the form's depth requires. y counts from
    // the top even in a file with a negative height, hence the abs().
    return form.file([&](int x, int y) {
        return y >= std::abs(form.height) / 2 ? below : x < form.width / 2 ? left : right;
    });
}

using Pictures = ImageTest;

TEST_F(Pictures, RunLengthBitmapsArePainted) {
    // The headers take 14 + 40 = 54 bytes and the two table entries 4 each, so the runs start at
    // 62.
    constexpr size_t file_size_at = 2, compression_at = 30, pixels_at = 54 + 2 * 4;
    const auto encoded = [](int bits, uint32_t compression, uint16_t blue_run) {
        // Headers and table are taken from an ordinary file, and its plain rows are cut off to
        // make room for the runs.
        std::string file = TestBitmap{16, 2, bits, {file_red, file_blue}}.plain(0).substr(0, pixels_at);
        // The size in the header would be that of the plain file; at zero, it cannot help the
        // loader.
        store<uint32_t>(as_writable_bytes(file), file_size_at, 0);
        store<uint32_t>(as_writable_bytes(file), compression_at, compression);
        // Each word is a count and a value, low byte first: 0x0110 is 16 pixels of index 1, 0 ends
        // the row, 0x0010 is 16 pixels of index 0 and 0x0100 ends the bitmap. The bottom row comes
        // first, so blue lies below red. With 4 bits the value holds two pixels, hence 0x11.
        return file + words({blue_run, 0, 0x0010, 0x0100});
    };
    write_file("runs8.bmp", encoded(8, BI_RLE8, 0x0110));
    write_file("runs4.bmp", encoded(4, BI_RLE4, 0x1110));
    for (const char* name : {"runs8.bmp", "runs4.bmp"}) image(name, {name});
    display();
    for (const char* name : {"runs8.bmp", "runs4.bmp"}) {
        // Column 15 is the last of the run, so the whole count was unpacked.
        EXPECT_EQ(pixel(name, 15, 0), red) << name;
        EXPECT_EQ(pixel(name, 15, 1), blue) << name;
    }
}

// Five bits of red, six of green and five of blue, as the masks after the header say.
std::string with_colour_masks(const TestBitmap& form, uint32_t left, uint32_t right, uint32_t below) {
    constexpr size_t compression_at = 30;
    // The masks are passed as a colour table because they lie in the same place, straight after
    // the 40 bytes of the header.
    std::string file = quarters({form.width, form.height, form.bits, {0xF800, 0x07E0, 0x001F}}, left, right, below);
    store<uint32_t>(as_writable_bytes(file), compression_at, BI_BITFIELDS);
    return file;
}

TEST_F(Pictures, EveryDepthIsPaintedInEveryMode) {
    const std::vector<FileColour> table{file_red, file_green, file_blue};
    // The core header has no field for the number of colours, so a 4-bit file must bring all 16;
    // the added ones are black.
    std::vector<FileColour> full_table = table;
    full_table.resize(16);
    // One bit has only two colours, so that file is red over its whole upper half. The 16-bit
    // values have five bits for each colour without masks, and six for green with them. The
    // negative height puts the top row first.
    const std::pair<std::string, std::string> files[] = {
        {"1.bmp", quarters({16, 16, 1, {file_red, file_blue}}, 0, 0, 1)},
        {"4.bmp", quarters({16, 16, 4, table}, 0, 1, 2)},
        {"core.bmp", quarters({16, 16, 4, full_table, true}, 0, 1, 2)},
        {"8.bmp", quarters({16, 16, 8, table}, 0, 1, 2)},
        {"16.bmp", quarters({16, 16, 16}, 0x7C00, 0x03E0, 0x001F)},
        {"565.bmp", with_colour_masks({16, 16, 16}, 0xF800, 0x07E0, 0x001F)},
        {"24.bmp", quarters({16, -16, 24}, file_red, file_green, file_blue)},
        {"32.bmp", quarters({16, 16, 32}, file_red, file_green, file_blue)},
        {"alpha.bmp", quarters({16, 16, 32}, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF)},
    };
    struct Mode {
        SpecialFormat format;
        RECT covered;
    };
    // Enlarged with its proportions kept, a square picture becomes 48 by 48 and starts at (80 -
    // 48) / 2 = 16.
    const Mode modes[] = {{SpecialFormat::none, {0, 0, 16, 16}},
                          {SpecialFormat::size_field_to_image, {0, 0, 16, 16}},
                          {SpecialFormat::size_image_to_field, {0, 0, 80, 48}},
                          {SpecialFormat::keep_aspect, {16, 0, 64, 48}}};
    const auto name_of = [](const std::string& file, const Mode& mode) {
        return file + std::to_string(static_cast<int>(mode.format));
    };
    // Nine files in four modes make 36 fields, in eight rows of five; the last row starts at 1 + 7
    // * 4 = 29 and is three cells high.
    panel().size(60, 34);
    for (const auto& [file, bytes] : files) {
        write_file(file, bytes);
        for (const Mode& mode : modes) image(name_of(file, mode), {file}).with(field_def::spec_fmt, mode.format);
    }
    display();

    for (const auto& [file, bytes] : files)
        for (const Mode& mode : modes) {
            const std::string field = name_of(file, mode);
            const auto [left, top, right, bottom] = mode.covered;
            // Three corners of the covered area must have their colours, and the pixels just
            // beyond its right and lower sides must be bare panel. Together they fix both the size
            // and the place.
            EXPECT_EQ(pixel(field, left, top), red) << field;
            EXPECT_EQ(pixel(field, right - 1, top), file == "1.bmp" ? red : green) << field;
            EXPECT_EQ(pixel(field, right - 1, bottom - 1), blue) << field;
            EXPECT_EQ(pixel(field, right, bottom - 1), ground()) << field;
            EXPECT_EQ(pixel(field, left, bottom), ground()) << field;
        }
}

TEST_F(Pictures, ALargePictureIsCutOffAtItsFieldOrSizesIt) {
    write_file("large.bmp", quarters({100, 50}, file_red, file_green, file_blue));
    image("CUT", {"large.bmp"});
    image("SIZED", {"large.bmp"}).with(field_def::spec_fmt, SpecialFormat::size_field_to_image);
    display();

    // The picture keeps its scale: red ends at column 49, half of 100, and green runs on to the
    // field's last column.
    EXPECT_EQ(pixel("CUT", 49, 0), red);
    EXPECT_EQ(pixel("CUT", 79, 0), green);
    EXPECT_EQ(pixel("CUT", 80, 0), ground());
    RecordBuffer sized{field_def::layout};
    sized.set(field_def::id, id_of("SIZED"));
    call(Function::get_field_def, sized);
    // In tenths of a cell, 100 pixels are 100 * 10 / 8 = 125, and 50 pixels are 50 * 10 / 16 =
    // 31.25, rounded up to 32.
    EXPECT_EQ(sized[field_def::width], 125);
    EXPECT_EQ(sized[field_def::height], 32);
}

TEST_F(Pictures, TheWindowShowsThroughAlphaAndThroughWhiteInATransparentField) {
    // The top byte is the opacity: none, about half and full. The test of the depths shows a
    // 32-bit file with zero in every top byte painted solid; here other pixels have opacity, and
    // so zero means clear.
    write_file("alpha.bmp", quarters({16, 16, 32}, 0x00FF0000, 0x80000000, 0xFF0000FF));
    write_file("white.bmp", quarters({16, 16}, file_white, file_green, file_blue));
    image("ALPHA", {"alpha.bmp"});
    image("CLEAR", {"white.bmp"}).with(field_def::colr, colr::greyed);
    image("SOLID", {"white.bmp"});
    display();

    EXPECT_EQ(pixel("ALPHA", 0, 0), ground());
    // Black at half opacity halves the ground below it; the tolerance is for rounding.
    EXPECT_NEAR(GetRValue(pixel("ALPHA", 15, 0)), GetRValue(ground()) / 2, 2);
    EXPECT_EQ(pixel("CLEAR", 0, 0), ground());
    EXPECT_EQ(pixel("CLEAR", 15, 0), green);
    EXPECT_EQ(pixel("SOLID", 0, 0), RGB(255, 255, 255));
}

TEST_F(Pictures, AGreyedFieldIsChequeredUnlessItHasAPictureForThat) {
    image("ONE", {"red.bmp"}).with(field_def::output, Protection::greyed);
    image("THREE", {"red.bmp", "green.bmp", "blue.bmp"})
        .with(field_def::output, Protection::greyed)
        .with(field_def::multiple_image_button);
    display();

    // Every second one of the 16 * 16 = 256 pixels is replaced by the grey.
    EXPECT_EQ(count_of(red, "ONE"), 128);
    EXPECT_EQ(count_of(GetSysColor(COLOR_GRAYTEXT), "ONE"), 128);
    // The third picture is the one for the greyed state, and it is shown whole, without the
    // chequer.
    EXPECT_EQ(count_of(blue, "THREE"), 256);
}

// Its picture under the mouse is for a field whose own window holds the mouse, and this one has no window.
TEST_F(Pictures, AFieldOfSeveralPicturesShowsTheFirstWhileNothingHoldsTheMouse) {
    image("THREE", {"red.bmp", "green.bmp", "blue.bmp"}).with(field_def::multiple_image_button);
    display();
    // If a window held the mouse, the count below would prove nothing.
    ASSERT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(count_of(red, "THREE"), 256);
}

// The picture is wider than the field, and so cut off at it: its ends are drawn at both edges of what is left.
TEST_F(Pictures, ACaptionsBackgroundInAPlainFieldHasItsEndsAndIsNeverChequered) {
    // Each end is 40 pixels wide and the field 80, so the two ends fill it and no green is left.
    write_file("three.bmp", TestBitmap{120, 24}.file([](int x, int) {
        return x < 40 ? file_red : x < 80 ? file_green : file_blue;
    }));
    image("WIDE", {"Go", "three.bmp"})
        .with(field_def::multiple_image_button)
        .with(field_def::spec_fmt, SpecialFormat::button_text_with_image);
    // This field has a single item, from which both the picture and some caption pixels are
    // expected below.
    image("OFF", {"three.bmp"})
        .with(field_def::output, Protection::greyed)
        .with(field_def::spec_fmt, SpecialFormat::button_text_with_image);
    display();

    for (const std::string_view field : {"WIDE", "OFF"}) {
        // Two neighbours are compared at each edge, since a chequer would change one of them.
        EXPECT_EQ(pixel(field, 0, 0), red) << field;
        EXPECT_EQ(pixel(field, 1, 0), red) << field;
        EXPECT_EQ(pixel(field, 78, 0), blue) << field;
        EXPECT_EQ(pixel(field, 79, 0), blue) << field;
        EXPECT_EQ(pixel(field, 79, 24), ground()) << field;
        int caption = 0;
        // With only red and blue in the background, whatever else appears belongs to the caption.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 80; ++x) caption += pixel(field, x, y) != red && pixel(field, x, y) != blue;
        EXPECT_GT(caption, 10) << field;
    }
}

TEST_F(Pictures, WhatCannotBeLoadedShowsTheHatch) {
    // The file has 54 + 16 * 48 = 822 bytes, so the headers survive the cut but most of the pixels
    // are gone.
    write_file("cut.bmp", read_file("red.bmp").substr(0, 200));
    write_file("photo.jpg", "there is no image library");
    const char* const names[] = {"cut.bmp", "missing.bmp", "photo.jpg", "x", ""};
    // The prefix gives the field a name even where the picture's name is empty.
    for (const char* name : names) image(std::string{"F"} + name, {name});
    image("HOSTED", {"grid.ocx"}, FieldType::hosted_control);
    image("FILE", {"red.bmp"});
    display();

    for (const char* name : names) EXPECT_TRUE(shows_hatch(std::string{"F"} + name)) << name;
    EXPECT_TRUE(shows_hatch("HOSTED"));
    EXPECT_EQ(count_of(red, "FILE"), 256) << "without the image library, bitmap files still show";
}

// The first field to show a picture gives its background to the picture's background colour, for every field.
TEST_F(Pictures, APictureRecolouredForOneFieldLooksTheSameInTheNext) {
    const std::string picture = TestBitmap{16, 16, 8, {file_red, file_blue}}.file([](int x, int) { return x / 8; });
    write_file("badge.bmp", picture);
    // The same bytes under another name are a picture of their own for the cache, so "OWN" shows
    // what colour its field gives to a picture not yet recoloured.
    write_file("other.bmp", picture);
    image("FIRST", {"badge.bmp"}).with(field_def::dynamic_icon_mods).with(field_def::colr, colr::highlight);
    image("SECOND", {"badge.bmp"}).with(field_def::dynamic_icon_mods).with(field_def::colr, colr::info);
    image("OWN", {"other.bmp"}).with(field_def::dynamic_icon_mods).with(field_def::colr, colr::info);
    display();

    EXPECT_NE(pixel("FIRST", 0, 0), red);
    EXPECT_NE(pixel("OWN", 0, 0), pixel("FIRST", 0, 0));
    EXPECT_EQ(pixel("SECOND", 0, 0), pixel("FIRST", 0, 0));
    // Only the picture's background colour is replaced; its other colour stays.
    EXPECT_EQ(pixel("SECOND", 15, 0), blue);
}

TEST_F(Pictures, AFileIsReadAgainOnlyWhenTheProgramAsks) {
    FieldBuilder& field = image("PHOTO", {"red.bmp"});
    display();
    // Counted when the first picture is already loaded, so that an equal count at the end shows
    // that the reload gave up the old one's handles.
    const int handles = owned_handle_count;
    write_file("red.bmp", read_file("green.bmp"));
    repaint();
    // Still red, although the file now holds green: painting uses the cached picture.
    EXPECT_EQ(pixel("PHOTO", 0, 0), red);

    // The redraw value is what asks for the file again; the repaint above was not enough.
    call(Function::display_field, field.with(field_def::output, Protection::redraw).record());
    dispatch_waiting_messages();
    EXPECT_EQ(pixel("PHOTO", 0, 0), green);
    EXPECT_EQ(owned_handle_count, handles);
}

TEST_F(Pictures, AFullCacheGivesUpItsSlotsInTurn) {
    // Two slots for three pictures, yet all the fields must get theirs painted.
    configure("IMA", "2");
    for (const char* name : {"red.bmp", "green.bmp", "blue.bmp"}) image(name, {name});
    display();
    EXPECT_EQ(pixel("red.bmp", 0, 0), red);
    EXPECT_EQ(pixel("blue.bmp", 0, 0), blue);

    // The turn goes on after the end of a session: "c" takes the slot after the one that "z" took.
    clear_image_cache();
    for (const char* name : {"x", "y", "z"}) claim_image_slot(name);
    // Where the turn stood before is not known, so the test finds out which slot "z" took: if "x"
    // is gone, it was the first.
    const bool z_took_the_first = !find_cached_image("x");
    clear_image_cache();
    std::string kept;
    for (const char* name : {"a", "b", "c"}) claim_image_slot(name);
    for (const char* name : {"a", "b", "c"}) kept += find_cached_image(name) ? name : "";
    // "a" and "b" fill the empty slots in order. If "z" had taken the first slot, "c" takes the
    // second and drives out "b"; otherwise it drives out "a".
    EXPECT_EQ(kept, z_took_the_first ? "ac" : "bc");
    // Two further claims must take different slots, or "e" would have driven out "d".
    for (const char* name : {"d", "e"}) claim_image_slot(name);
    EXPECT_TRUE(find_cached_image("d") && find_cached_image("e"));
}

// The record is read here by its offsets, as a library written in C does.
class ImageLibrary : public ImageTest {
protected:
    ImageLibrary() {
        // An empty file will do, because the library is asked for a file only if it exists, and
        // the fake one never reads it.
        write_file("photo.jpg", "");
        install_outside_library("WYNIMA64.DLL").image = [this](int operation, int, uint8_t* bytes) {
            const Bytes record{bytes, 320};
            // Copied before the answer is written, so a test sees the record as it was sent.
            calls[operation].emplace_back(record.begin(), record.end());
            // Operation 1 loads and is the only one answered. The tests below see 2 for drawing at
            // the picture's own scale, 3 for freeing and 4 for drawing fitted to the field.
            if (operation != 1) return 0;
            // This byte reports success. The two handles stored next must come back later, the
            // first when drawing and the second when freeing.
            record[255] = 'y';
            store<uint64_t>(record, 256, 0x1111'0000'0001);
            store<uint64_t>(record, 304, 0x2222'0000'0002);
            store<SIZE>(record, 280, answered_size);
            return 0;
        };
    }

    // Left, top, right and bottom. The size in the answer to a load lies at 280, where right and
    // bottom are here.
    static std::array<int32_t, 4> target_of(ConstBytes record) { return load<std::array<int32_t, 4>>(record, 272); }

    std::map<int, std::vector<std::vector<uint8_t>>> calls;
    // The size given for a loaded picture; a test that changes it must do so before display().
    SIZE answered_size{40, 100};
};

TEST_F(ImageLibrary, LoadsAPictureOnceDrawsItInEachModeAndFreesIt) {
    image("FITTED", {"photo.jpg"}).with(field_def::spec_fmt, SpecialFormat::size_image_to_field);
    image("CLIPPED", {"photo.jpg"}, FieldType::bitmap_exact).with(field_def::spec_fmt, SpecialFormat::clip_image);
    display();

    // Both fields name the same file, so the second must find it in the cache. The lines below
    // read the first record, hence the ASSERT.
    ASSERT_EQ(calls[1].size(), 1U);
    EXPECT_TRUE(std::string_view{as_text(calls[1][0]).data()}.ends_with("photo.jpg"));
    EXPECT_EQ(calls[1][0][255], 0);
    EXPECT_NE(load<HDC>(calls[1][0], 264), nullptr);
    EXPECT_EQ(load<HWND>(calls[1][0], 312), window_handle());
    const std::vector<uint8_t> fitted = calls[4].at(0);
    // The first field starts at 1 * 8, 1 * 16 and is 80 by 48 pixels.
    EXPECT_EQ(target_of(fitted), (std::array{8, 16, 88, 64}));
    EXPECT_EQ(load<uint64_t>(fitted, 256), 0x1111'0000'0001U);
    EXPECT_EQ(load<HWND>(fitted, 312), window_handle());
    EXPECT_EQ(load<int32_t>(fitted, 296), 480);
    const std::vector<uint8_t> clipped = calls[2].at(0);
    // The second field starts at column 12, pixel 96. The picture's 40 columns fit and end at 136,
    // while its 100 rows are cut at the field's 48.
    EXPECT_EQ(target_of(clipped), (std::array{96, 16, 136, 64}));
    // The picture is narrower than the field and higher: only its width is a source side.
    EXPECT_EQ((load<std::array<int32_t, 2>>(clipped, 247)), (std::array{40, 0}));
    EXPECT_EQ(clipped[255], 'z');

    call(Function::end_session);
    // One load is matched by one release, although two fields showed the picture, and afterwards
    // the module itself is unloaded.
    ASSERT_EQ(calls[3].size(), 1U);
    EXPECT_EQ(load<uint64_t>(calls[3][0], 304), 0x2222'0000'0002U);
    EXPECT_EQ(GetModuleHandleA("WYNIMA64.DLL"), nullptr);
}

// The cache keeps a picture's size in 16-bit words. A wider picture is drawn as wide as a word can say.
TEST_F(ImageLibrary, APictureWiderThanItsSizeWordsHoldIsDrawnAsWideAsTheyGo) {
    answered_size = {70000, 100};
    image("WIDE", {"photo.jpg"});
    display();
    const std::array<int32_t, 4> target = target_of(calls[2].at(0));
    // The width stops at 32767 and does not wrap, which would make 70000 into 4464. The height is
    // not cut to the field's 48 either.
    EXPECT_EQ(target[2] - target[0], INT16_MAX);
    EXPECT_EQ(target[3] - target[1], 100);
}

TEST_F(ImageLibrary, IsAskedOnlyForFilesThatExistAndForStreams) {
    image("MISSING", {"missing.jpg"});
    image("STREAM", {"STREAMING-1"});
    // The record has room for 254 characters and the end of the name.
    const std::string longest = "STREAMING" + std::string(245, 'x');
    // initial() replaces the value that image() built, so the blanks before the first item must be
    // given here too.
    image("LONGEST", {}).initial("        " + longest).with(field_def::item_len, 255);
    image("LONG", {}).initial("        " + longest + "x").with(field_def::item_len, 255);
    display();

    // The two calls are for "STREAM" and "LONGEST"; the missing file and the name that is too long
    // never reach the library.
    ASSERT_EQ(calls[1].size(), 2U);
    EXPECT_STREQ(as_text(calls[1][0]).data(), "STREAMING-1");
    EXPECT_EQ(as_text(calls[1][1]).data(), longest);
    EXPECT_TRUE(shows_hatch("MISSING"));
}

} // namespace
} // namespace wyn::test
