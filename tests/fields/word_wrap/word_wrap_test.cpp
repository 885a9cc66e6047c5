#include "tests/support/library_test.h"

#include <string>
#include <string_view>

namespace wyn::test {
namespace {

// Each occurrence holds another field's bytes too, which no wrap may touch.
class WordWrap : public LibraryTest {
protected:
    explicit WordWrap(int edit_width = 10) {
        panel().custom("LINE").at(1, 1).length(10).with(field_def::max_len, edit_width);
        panel().custom("TAG").at(1, 20).length(2).display_only();
        panel().repeat({"LINE", "TAG"}, 4, 3).with(repeat_def::tab_sw, RepeatTabbing::word_wrap);
        panel().control_keys({key::f2});
    }

    void fill(std::string_view text) { copy_padded(field_area(), text); }

    // The rows after one key pressed at the start of the text, and F2.
    std::string after_key_at_start(std::string_view text, Key pressed) {
        fill(text);
        user().presses(pressed).presses(function_key(2));
        converse();
        return std::string{as_text(field_area())};
    }
};

TEST_F(WordWrap, TypingPastTheEndCarriesTheWordDown) {
    fill("          #1aaaa bb cc#2          #3          #4");
    user().types("hello words").presses(function_key(2));
    converse();
    EXPECT_EQ(as_text(field_area()).substr(0, 12), "hello     #1");
    EXPECT_EQ(as_text(field_area()).substr(12, 5), "words");
    EXPECT_EQ(as_text(field_area()).substr(22), "#2bb cc     #3          #4");
}

// The line takes two characters more than the program keeps of it.
class WideWordWrap : public WordWrap {
protected:
    WideWordWrap() : WordWrap{12} {}
};

TEST_F(WideWordWrap, ALineWiderThanTheProgramsBytesStopsAtThem) {
    fill("          #1aaaa bb cc#2          #3          #4");
    user().types("hello wordsxy").presses(function_key(2));
    converse();
    const std::string_view area = as_text(field_area());
    for (const size_t tag : {10, 22, 34, 46})
        EXPECT_EQ(area.substr(tag, 2), "#" + std::to_string(tag / 12 + 1)) << area;
}

TEST_F(WordWrap, EnterSplitsALineAndDeletingTheMarkJoinsItAgain) {
    panel().with(panel_def::ctrl_keys, words({key::f2}));
    fill("one two   #1three     #2          #3          #4");
    user().presses(right_arrow, 3).presses(enter).presses(function_key(2));
    converse();
    EXPECT_EQ(as_text(field_area()), "one\xB6      #1 two      #2three     #3          #4");

    user().presses(up_arrow).presses(right_arrow, 3).presses(del).presses(function_key(2));
    converse();
    EXPECT_EQ(as_text(field_area()), "one two   #1three     #2          #3          #4");
}

// Nothing lies before the first line, so Backspace there has nothing to take.
TEST_F(WordWrap, BackspaceAtTheStartOfTheTextDeletesNothing) {
    constexpr std::string_view text = "one two   #1three     #2          #3          #4";
    EXPECT_EQ(after_key_at_start(text, backspace), text);
}

// Enter is no character to be typed over the line: it splits it there, as it would without blank-first.
TEST_F(WordWrap, EnterSplitsALineThatTheFirstKeyWouldBlank) {
    panel().field("LINE").with(field_def::blank_first, YesNo::yes);
    EXPECT_EQ(after_key_at_start("one two   #1three     #2          #3          #4", enter),
              "\xB6         #1one two   #2three     #3          #4");
}

// The Backspace that would have joined the line to the one above is forgotten once the line may not be left.
TEST_F(WordWrap, ABackspaceThatCannotLeaveItsLineDeletesNothing) {
    panel().field("LINE").with(field_def::imbed_blanks, YesNo::no);
    fill("one       #1two three #2          #3          #4");
    user().presses(down_arrow).presses(backspace).answers_box("Input must not have embedded blanks");
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
    EXPECT_EQ(as_text(field_area()), "one       #1two three #2          #3          #4");
}

} // namespace
} // namespace wyn::test
