/*
 * Checks where a configuration value comes from and how long it is remembered. A program hands
 * over a text, a file may be found, and the environment comes last; the fixture asks for keys
 * through the same library functions a program would use. What has been read is kept between
 * calls, so many tests depend on the order of writing a file, asking for a key and ending the
 * session.
 */
#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/files/environment.h"
#include "core/statics/rgb_mode.h"
#include "core/text/text.h"
#include "tests/support/library_test.h"
#include "wyn/records/buffer.h"

namespace wyn::test {
namespace {

class Configuration : public LibraryTest {
protected:
    // The key goes in padded to 20 bytes and the value comes back in the same bytes, so no more
    // than 20 characters of it can be returned. On failure the buffer must have been blanked; a
    // leftover of the key shows up as "(not blanked)".
    static std::string value(std::string_view name) {
        const RecordBuffer request = buffer_record(padded(name, 20));
        if (call(Function::get_configuration, request) == rc::ok) return std::string{trimmed(request[buffer::data])};
        return all_same_char(request[buffer::data], ' ') ? "(absent)" : "(not blanked)";
    }
    static void set_text(std::string_view text) { call(Function::set_configuration, buffer_record(text)); }
};

TEST_F(Configuration, TheTextComesBeforeTheFileAndTheFileBeforeTheEnvironment) {
    // The first line has 13 bytes, so with 493 asterisks WYNBBB starts at offset 506 and its value
    // at 513, behind the first 512 bytes. The first WYNCCC is empty and settles the matter for the
    // file: the later one is not used, and the environment answers.
    write_file("WYN.CFG", "WYNAAA=file\r\n" + std::string(493, '*') + "WYNBBB=file\r\nWYNCCC=\r\nWYNCCC=later");
    for (const char* key : {"AAA", "BBB", "CCC", "EEE"}) configure(key, "environment");
    set_text("WYNEEE= WYNAAA=text");

    EXPECT_EQ(value("WYNAAA"), "text"); // and it does not run on into the file
    EXPECT_EQ(value("WYNBBB"), "file");
    // The question mark stands for the current prefix, so this asks for WYNCCC.
    EXPECT_EQ(value("?CCC"), "environment");
    EXPECT_EQ(value("WYNEEE"), "environment");
    EXPECT_EQ(value("WYNFIL"), "(absent)");
    set_environment("PLAIN", "a variable that is too long");
    EXPECT_EQ(value("PLAIN"), "a variable that is t");
}

TEST_F(Configuration, EachSessionLooksForItsFileAnew) {
    // Ending the session first is what makes the next question search for the file again.
    const auto file_in_use = [] {
        call(Function::end_session);
        return value("WYNAAA");
    };
    write_file("other.cfg", "WYNAAA=other");
    configure("CFG", ".;other.cfg");
    EXPECT_EQ(file_in_use(), "other");
    write_file("WYN.CFG", "WYNAAA=standard\nWYNCFG=ignored");
    EXPECT_EQ(file_in_use(), "standard");
    // The entry inside the file has no say in which file is used; the value set outside stands.
    EXPECT_EQ(value("WYNCFG"), ".;other.cfg");
    configure("CFG", "other.cfg");
    EXPECT_EQ(file_in_use(), "other");

    write_file("listed\\WYNMYOWN.CFG", "WYNAAA=listed");
    configure("DIR", "listed");
    // The file in the listed folder does not displace the one named by CFG, whereas the one under
    // APPDATA, written next, does.
    EXPECT_EQ(file_in_use(), "other");
    write_file(*read_environment("APPDATA") + "\\Vantor\\WYNMYOWN.CFG", "WYNAAA=own");
    EXPECT_EQ(file_in_use(), "own");
}

TEST_F(Configuration, ANewPrefixOrSessionForgetsTheLastValue) {
    set_text("WYNAAA=old DLKAAA=forms");
    EXPECT_EQ(value("?AAA"), "old");
    // The prefix begins at the third byte, behind the two dots.
    char prefix[] = "..DLK";
    EXPECT_EQ(call(Function::set_prefix, prefix), rc::ok);
    EXPECT_EQ(value("DLKAAA"), "forms");
    call(Function::end_session);
    EXPECT_EQ(value("DLKAAA"), "(absent)");
}

TEST_F(Configuration, AFileChangedMeanwhileCountsOnceAnotherKeyOrPrefixWasAskedFor) {
    write_file("WYN.CFG", "WYNAAA=old");
    EXPECT_EQ(value("WYNAAA"), "old");
    write_file("WYN.CFG", "WYNAAA=new");
    // Asking for another key in between is what drops the remembered value of WYNAAA, so that the
    // file is read again.
    EXPECT_EQ(value("WYNBBB"), "(absent)");
    EXPECT_EQ(value("WYNAAA"), "new");

    write_file("WYN.CFG", "WYNAAA=newer");
    for (const char* prefix : {"..DLK", "..WYN"}) call(Function::set_prefix, std::string{prefix}.data());
    EXPECT_EQ(value("WYNAAA"), "newer");
}

TEST_F(Configuration, TheTextIsCutAt512Bytes) {
    // 503 blanks and the seven characters of "WYNAAA=" make 510, which leaves room for two digits
    // of the value.
    set_text(std::string(503, ' ') + "WYNAAA=12345");
    EXPECT_EQ(value("WYNAAA"), "12");
    const RecordBuffer negative = buffer_record("WYNAAA=1");
    negative.set(buffer::len, -8);
    call(Function::set_configuration, negative);
    // A negative length counts as an empty text: neither the new value nor the earlier "12" is
    // found.
    EXPECT_EQ(value("WYNAAA"), "(absent)");
}

TEST_F(Configuration, OnlyTheFontOptionsAreReadASecondTime) {
    set_text("WYNDEC=5 WYNIBM=9 WYNCEN=x50 WYNEUR=300 WYNCUS=5 WYNFON=01");
    read_main_options();
    EXPECT_EQ(get_fon_switches(), "01000000000000000000");
    // WYNDEC=0 is there to be ignored: the comma from the first reading must stay, while the font
    // switches change from 01 to 1, filled up with zeros.
    set_text("WYNDEC=0 WYNFON=1");
    read_main_options();

    EXPECT_EQ(get_fon_switches(), "10000000000000000000");
    const MainOptions& options = main_options();
    EXPECT_EQ(options.decimal_point, ',');
    EXPECT_EQ(options.thousands_separator, '.');
    EXPECT_EQ(options.ibm_flags, 9);
    EXPECT_FALSE(options.century_cutoff);
    EXPECT_EQ(options.euro_code, 0);
    EXPECT_TRUE(options.custom_copy_mode);
}

TEST_F(Configuration, TheUsersLanguageChoosesTheDateFormat) {
    set_environment("KX4LANGUAGE", "de_DE");
    set_text("WYNLCD=en,de,fr WYND02=DD.MM.YYYY WYNDTE=YYYY-MM-DD");
    // "de" is second in the WYNLCD list, so the language number is 2 and WYND02 is preferred to
    // the general WYNDTE.
    EXPECT_EQ(configured_date_format(), "DD.MM.YYYY");
    EXPECT_EQ(value("WYNLNG"), "2");
}

TEST_F(Configuration, TheColourModeIsTheFirstDigitOfItsKey) {
    const struct {
        const char* value;
        int mode;
    } cases[] = {{nullptr, -1}, {"0", 0}, {"2", 2}, {"31", 3}, {"x2", 0}};
    for (const auto& c : cases) {
        configure("RGB", c.value);
        // The mode is cached, so without the reset each round would see the first answer.
        rgb_mode_cache.reset();
        EXPECT_EQ(rgb_mode(), c.mode) << (c.value != nullptr ? c.value : "absent");
    }
    rgb_mode_cache.drawing_static = true;
    EXPECT_EQ(rgb_mode(), 1); // a static is drawn one mode higher
}

} // namespace
} // namespace wyn::test
