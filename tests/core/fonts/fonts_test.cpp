#include "core/fonts/colours.h"
#include "core/fonts/fonts.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "tests/support/guarded.h"
#include "tests/support/library_test.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

namespace wyn::test {
namespace {

using namespace std::string_literals;

class FontTables : public LibraryTest {
protected:
    static RecordBuffer font(std::string_view face, int height, int id = 0) {
        RecordBuffer record{font_def::layout};
        record.set(font_def::id, id);
        record.set(font_def::height, height);
        record.set(font_def::name, face);
        return record;
    }
    static int define(const RecordBuffer& record, Function set = Function::set_font_def) {
        EXPECT_EQ(call(set, record), rc::ok);
        return record[font_def::id];
    }
    static std::string face_of(int id) {
        const RecordBuffer record = font("", 0, id);
        return call(Function::get_font_def, record) == rc::ok ? FontRecord{record.view()}.face() : "(absent)";
    }
    static RecordBuffer colour(uint8_t red, int id = 0) {
        RecordBuffer record{color_def::layout};
        record.set(color_def::id, id);
        color_def::fg_bg(record, color_def::foreground).set(color_def::type, ColourType::rgb);
        color_def::fg_bg(record, color_def::foreground).set(color_def::red, red);
        return record;
    }
    static int define_colour(const RecordBuffer& record) { return define(record, Function::set_color_def); }
    // The table as WRITE-FONTS or WRITE-COLORS has stored it.
    static size_t stored_length(Function write, Name key) {
        EXPECT_EQ(call(write), rc::ok);
        EXPECT_EQ(open_file("fonts.WYN"), rc::ok);
        const size_t length = read_record(key).size();
        call(Function::close_file);
        return length;
    }
    static LOGFONTA selected(int id) {
        select_font_color(id);
        LOGFONTA description{};
        GetObjectA(current_font.handle(), sizeof description, &description);
        return description;
    }
};

TEST_F(FontTables, AnEqualFontKeepsItsNumberAndANewOneTakesTheLowest) {
    EXPECT_EQ(define(font("Arial", 16, 2)), 2);
    EXPECT_EQ(define(font("Arial", 20)), 1);
    const RecordBuffer greek = font("Arial", 16);
    greek.set(font_def::char_set, GREEK_CHARSET);
    EXPECT_EQ(define(greek), 2);
    EXPECT_EQ(define(font("Courier New", 16)), 3);
    // A name of odd length is stored with a zero byte to make it even; that byte is no part of the name.
    const auto short_name = [] {
        RecordBuffer record = font("", 24);
        record.resize(Part::variable, 5);
        record.set(font_def::name, "Arial");
        return record;
    };
    EXPECT_EQ(define(short_name()), 4);
    EXPECT_EQ(define(short_name()), 4);

    EXPECT_EQ(call(Function::delete_font, font("", 0, 1)), rc::ok);
    EXPECT_EQ(call(Function::delete_font, font("", 0, 1)), rc::not_found);
    EXPECT_EQ(face_of(3), "Courier New");
}

TEST_F(FontTables, WithEveryNumberTakenANewFontIsNotStored) {
    for (int id = 1; id <= 500; ++id) define(font("Arial", id, id));
    const size_t full = stored_length(Function::write_fonts, "fontsrec");
    EXPECT_EQ(define(font("Tahoma", 16)), 0);
    EXPECT_EQ(define(font("Arial", 16)), 16);
    EXPECT_EQ(stored_length(Function::write_fonts, "fontsrec"), full);
}

TEST_F(FontTables, RecordsOfOtherLengthsStayInTheirOwnEntry) {
    define(font("Arial", 16, 1));
    define(font("Tahoma", 16, 2));
    RecordBuffer wide = font("", 16, 1);
    wide.resize(Part::numeric, 60);
    wide.resize(Part::variable, 41);
    wide.set(font_def::name, "Times New Roman");
    define(wide);
    wide.set(font_def::id, 3);
    define(wide);
    EXPECT_EQ(face_of(1) + face_of(2) + face_of(3), "Times New RomanTahomaTimes New Roman");

    RecordBuffer narrow = font("", 0, 2);
    narrow.resize(Part::numeric, 2);
    narrow.resize(Part::variable, 3);
    const Guarded guarded{narrow.all_bytes()};
    EXPECT_EQ(call(Function::get_font_def, guarded.address()), rc::ok);
    EXPECT_TRUE(guarded.text().ends_with("Tah"));

    // An entry's length is a 16-bit word; one that would not fit is not stored.
    RecordBuffer huge = font("Huge", 16, 4);
    huge.resize(Part::variable, 32760);
    huge.set(font_def::name, "Huge");
    define(huge);
    define(font("Tahoma", 20, 5));
    EXPECT_EQ(face_of(4) + face_of(5), "(absent)Tahoma");
    EXPECT_EQ(face_of(1), "Times New Roman");
}

TEST_F(FontTables, TheTablesOutliveTheSessionWithoutTheirHandles) {
    define(font("Arial", 16));
    define_colour(colour(200));
    selected(1);
    EXPECT_EQ(call(Function::write_fonts), rc::ok);
    EXPECT_EQ(call(Function::write_colors), rc::ok);
    call(Function::end_session);

    EXPECT_EQ(face_of(1), "Arial");
    EXPECT_FALSE(FontRecord::in_table(1).handle());
    EXPECT_EQ(define_colour(colour(200)), 11);
    EXPECT_EQ(define_colour(colour(100)), 12);

    call(Function::delete_font, font("", 0, 1));
    call(Function::write_fonts);
    call(Function::end_session);
    EXPECT_EQ(face_of(1), "(absent)");
}

TEST_F(FontTables, AnOlderTableInTheStandbyFileIsWidened) {
    const std::string entry = "\x20\0\x08\0\x0A\0\x06\0\x06\0"
                              "\x07\0\0\0\x10\0\x11\x11\x22\x22"
                              "\0b\0\0\0\0Arial "s;
    create_file("fonts000.WYN");
    write_record("fontsrec", as_bytes("\x22\0"s + entry));
    call(Function::close_file);

    const LOGFONTA description = selected(7);
    EXPECT_STREQ(description.lfFaceName, "Arial");
    EXPECT_EQ(description.lfWeight, FW_BOLD);
    EXPECT_EQ(current_font.part(Part::numeric).size(), 20U);
}

TEST_F(FontTables, AProgramsOwnTableIsPreparedAsAStoredOneAndRefusedWhenDamaged) {
    const auto install = [](const char* key, const std::string& table) {
        return call(Function::set_record, Guarded{"\0\0"s + key + table}.address());
    };
    define(font("Tahoma", 16));
    define_colour(colour(200));
    // Shaped as an older process wrote it: a shorter numeric part that still holds that process's handle.
    const std::string entry = "\x20\0\x08\0\x0A\0\x06\0\x06\0"
                              "\x07\0\0\0\x10\0\x11\x11\x22\x22"
                              "\0b\0\0\0\0Arial "s;
    EXPECT_EQ(install("fontsrec", "\x22\0"s + entry), rc::ok);
    EXPECT_EQ(face_of(1), "(absent)");
    EXPECT_STREQ(selected(7).lfFaceName, "Arial");
    EXPECT_EQ(current_font.part(Part::numeric).size(), 20U);

    EXPECT_EQ(install("fontsrec", "\x24\0"s + entry), rc::not_found); // claims more than it holds
    EXPECT_EQ(face_of(7), "(absent)");
    EXPECT_EQ(install("colorrec", "\x01\0"s), rc::not_found);
    EXPECT_EQ(call(Function::get_color_def, colour(0, 11)), rc::not_found);
}

TEST_F(FontTables, ANewFontsFileKeepsTheOtherTableOfTheStandbyFile) {
    define_colour(colour(200));
    call(Function::write_colors);
    call(Function::end_session);
    ASSERT_TRUE(MoveFileA("fonts.WYN", "fonts000.WYN"));

    define(font("Arial", 16));
    EXPECT_EQ(call(Function::write_fonts), rc::ok);
    call(Function::end_session);
    EXPECT_EQ(face_of(1), "Arial");
    EXPECT_EQ(call(Function::get_color_def, colour(0, 11)), rc::ok);
}

TEST_F(FontTables, ATableThatCouldNotBeReadDoesNotWipeTheStoredOne) {
    define(font("Arial", 16));
    call(Function::write_fonts);
    call(Function::end_session);
    {
        const File in_use = File::open("fonts.WYN", {.write = true});
        EXPECT_EQ(face_of(1), "(absent)");
    }
    call(Function::write_fonts);
    define(font("Tahoma", 16));
    EXPECT_EQ(call(Function::write_fonts), rc::cannot);
    call(Function::end_session);
    EXPECT_EQ(face_of(1), "Arial");
}

TEST_F(FontTables, TheFontsFileLeavesTheProgramsFilesAlone) {
    configure("FIL", "1");
    define(font("Arial", 16));
    call(Function::write_fonts);
    call(Function::end_session);
    create_file("orders.pan");
    write_record("colorrec", as_bytes("not the fonts file's"));

    EXPECT_EQ(define(font("Tahoma", 16)), 2); // read, though the table of open files is full
    EXPECT_EQ(define_colour(colour(1)), 11);
    EXPECT_EQ(call(Function::write_fonts), rc::ok);
    EXPECT_EQ(as_text(read_record("colorrec")), "not the fonts file's");
    EXPECT_EQ(aux_file_name("hlp"), "orders.hlp");
}

TEST_F(FontTables, ADamagedFontsFileIsNotReplaced) {
    write_file("fonts.WYN", "damaged");
    define(font("Arial", 16));
    EXPECT_EQ(call(Function::write_fonts), rc::cannot);
    EXPECT_EQ(read_file("fonts.WYN"), "damaged");
}

TEST_F(FontTables, ColourNumbersPassOverThoseThatAreBuiltIn) {
    const RecordBuffer pair{color_def::layout};
    color_def::fg_bg(pair, color_def::foreground).set(color_def::system, SystemColour::menu_text);
    color_def::fg_bg(pair, color_def::background).set(color_def::system, SystemColour::menu);
    EXPECT_EQ(define_colour(pair), 3);

    for (int number = 11; number <= 250; ++number) define_colour(colour(0, number));
    EXPECT_EQ(define_colour(colour(1)), 254);
    EXPECT_EQ(define_colour(colour(2)), 255);
    // With every number taken a new colour is not stored, where nothing could read or delete it again.
    const size_t full = stored_length(Function::write_colors, "colorrec");
    EXPECT_EQ(define_colour(colour(3)), 0);
    EXPECT_EQ(stored_length(Function::write_colors, "colorrec"), full);

    EXPECT_EQ(call(Function::delete_color, colour(0, 10)), rc::not_found);
    for (const int number : {-1, 6, 252}) EXPECT_EQ(call(Function::get_color_def, colour(0, number)), rc::not_found);
    const RecordBuffer highlight = colour(0, 2);
    EXPECT_EQ(call(Function::get_color_def, highlight), rc::ok);
    EXPECT_EQ(color_def::fg_bg(highlight, color_def::background)[color_def::blue],
              GetBValue(GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(FontTables, AColoursFontOverridesThatOfTheField) {
    RecordBuffer with_font = colour(9);
    with_font.resize(Part::numeric, color_def::entry_num_len);
    with_font.set(color_def::font_id, 5);
    panel().entry("A").length(3).with(field_def::font_id, 2).with(field_def::colr, define_colour(with_font));
    panel().entry("B").length(3).with(field_def::font_id, 2).with(field_def::colr, define_colour(colour(9)));
    open();
    current.field = current.panel.field(id_of("A"));
    EXPECT_EQ(current_field_font_id(), 5);
    current.field = current.panel.field(id_of("B"));
    EXPECT_EQ(current_field_font_id(), 2);
}

TEST_F(FontTables, ARedefinedFontIsCreatedAnew) {
    define(font("Arial", 16, 1));
    EXPECT_STREQ(selected(1).lfFaceName, "Arial");
    define(font("Courier New", 16, 1));
    EXPECT_STREQ(selected(1).lfFaceName, "Courier New");
    selected(99);
    EXPECT_EQ(current_font[font_def::id], font_id::standard);
}

TEST_F(FontTables, TheBoldStockFontIsAFontOfItsOwn) {
    EXPECT_EQ(selected(font_id::ansi_variable_bold).lfWeight, FW_BOLD);
    EXPECT_NE(selected(font_id::ansi_variable).lfWeight, FW_BOLD);
    selected(font_id::system_fixed);
    EXPECT_EQ(current_font[font_def::pitch], FontPitch::fixed);
}

} // namespace
} // namespace wyn::test
