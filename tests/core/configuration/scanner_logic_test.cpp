/*
 * Feeds byte strings straight to the key scanner, without files or sessions, and compares the
 * value it cuts out.
 */
#include "core/configuration/scanner.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

std::string scan(std::string_view bytes, ConfigSource source) {
    const std::optional<ConfigMatch> match = scan_for_key(bytes, source, "WYNDBG");
    if (!match) return "(absent)";
    return match->has_value ? std::string{match->value} : "(no value)";
}

TEST(ConfigScanner, FindsKeysAndEndsValues) {
    constexpr ConfigSource text = ConfigSource::text, file = ConfigSource::file;
    // In a text, a value ends at white space before the next key, so "a b " keeps its blank; in a
    // file it ends with the line and loses trailing blanks. Blanks alone give an empty value,
    // nothing at all gives none.
    const struct {
        std::string_view bytes;
        ConfigSource source;
        std::string_view value;
    } cases[] = {
        {"WYNFSW=1 WYNDBG=2 WYNDUP=1", text, "2"},
        {"WYNDBG= 5", text, "(no value)"},
        {"\tWYNDBG=a b \tWYNFSW=1", text, "a b "},
        {"", text, "(absent)"},
        {"WYNDBG= 5  \r\nWYNFSW=1", file, " 5"},
        {"WYNDBG=  \n", file, ""},
        {"WYNDBG=\xE4\xF6\n", file, "\xE4\xF6"},
        {"WYNDBG=\nWYNDBG=2\n", file, "(no value)"},
        {"* XWYNDBG1", file, "1"},
        {"WYNDBG==1", file, "=1"},
        {"WYNWYNDBG=1 wyndbg=1", file, "(absent)"},
        {"WYNDBG", file, "(no value)"},
    };
    for (const auto& c : cases) EXPECT_EQ(scan(c.bytes, c.source), c.value) << c.bytes;
    EXPECT_EQ(scan("WYNDBG=" + std::string(600, 'x'), file), std::string(511, 'x'));
}

} // namespace
} // namespace wyn
