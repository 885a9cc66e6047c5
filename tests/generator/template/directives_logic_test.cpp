// Lines, values, formats, variables and conditions.
#include "tests/generator/template/template_test.h"
#include "wyn/records/color_def.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/font_def.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/window_def.h"

#include <random>

namespace wyn::generator {
namespace {

using Directives = TemplateTest;

// A keyword needs to match only the start of the text, so $orange is $or with the rest left over,
// and a longer keyword has to win over its own beginning: $new-file-ask over $new-file, $var-12
// over $var-1. Blanks and noise words do not count even inside a word, which is why "twith ab"
// still reads as tab. Code -1 stands for no match.
TEST(Keywords, AreMatchedByPrefixInTableOrderWithoutNoiseWords) {
    const struct {
        std::string_view text;
        int code;
        std::string_view token;
    } cases[] = {
        {"$perform for  fields with tab!", 56, "$perform for  fields with tab"},
        {"$perform fields tab panel and subpanels", 145, "$perform fields tab panel and subpanels"},
        {"$perform fields twith ab\r\n", 56, "$perform fields twith ab"},
        {"$perform\tfields", 117, "$perform\tfields"},
        {"$new-file-ask x", 29, "$new-file-ask"},
        {"$new-file x", 0, "$new-file"},
        {"$var-7.", 47, "$var-7"},
        {"$var-12", 72, "$var-12"},
        {"$var-25", 125, "$var-25"},
        {"$var-40", -1, "$var-40"},
        {"$orange", 113, "$or"},
        {"$5.00", 50, "$5.0"},
        {"$xyzzy", -1, "$xyz"},
        {"$", -1, "$"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(static_cast<int>(parse_directive_code(each.text).code), each.code) << each.text;
        EXPECT_EQ(parse_directive_code(each.text).token, each.token);
    }
}

TEST_F(Directives, ReplaceThemselvesOrDropTheirLine) {
    // -1 in the short field makes the long one count: $002 gives 40000 and $003 gives 70000.
    panel.definition.set(panel_def::prog_len, -1);
    panel.definition.set(panel_def::prog_len_l, 40000);
    panel.definition.set(panel_def::prog_cnt, -1);
    panel.definition.set(panel_def::prog_cnt_l, 70000);
    // An end of loop or an exit with no loop open ends the whole run and takes its own line along:
    // of a, b$008 and c only a is left.
    expect_all({
        {"   MOVE $001 TO X\r\n", "   MOVE MAIN TO X\r\n"},
        {"$002 $003 $013 $022 $087\n", "40000 70000 1 user.pan ,\n"},
        {"$036$143$102 $xyz $004 $011\n", "$\") $xyz $004 $011\n"},
        {"$on 1.$if repeat.$el\n", "$on .$if .$el\n"},
        {"a$104\r\nb\r\n", "ab\r\n"},
        {"[$119DIR]\n[$119NON]\n", "[panels]\n"},
        {"$009\n$017\n$098\n$118N0(N)\n$141\n$146\n$049\n$054R0(U)\nend", "end"},
        {"[$115]\n$027$115=(LV)\nzero\n$028\n", "[ ]\nzero\n"},
        {"$050$070=(315)\n[$114]\n$050$070=(1)\n[$114]\n", "[TAB1    ]\n[        ]\n"},
        {"a\nb$008\nc\n", "a\n"},
        {"a\n$exit perform\nb\n", "a\n"},
        {"a $", "a $"},
        {"a\n$119D", "a\n"},
    });
    const std::string long_line = std::string(198, '-') + "$001\n"; // read in two pieces, which part the directive
    EXPECT_EQ(expand(long_line), long_line);
}

TEST_F(Directives, EndTheirConstructOrSetSwitchesAlsoInSkippedLines) {
    // In the last case the $if fails, yet $100 still makes a blank of what would read LV, and $104
    // still joins b to the line before. The skipped $052, on the other hand, ends nothing.
    expect_all({
        {"a\nb$028\nc\n", "a\n"},
        {"a\n$053\nc\n", "a\n"},
        {"a\n$061\nc\n", "a\n"},
        {"$if 1 = 2\n$100\n$104\n$052\n$end-if\n[$032C8(1)]\nb\n", "[ ]b\n"},
    });
}

TEST_F(Directives, WriteIntoTheFileThatWasNamedLast) {
    // This file is there beforehand, so $029old leaves its text alone and the line after it goes
    // into no file.
    files["old"] = "kept";
    // The count is shown also from a line that is not written.
    expand_template(
        "lost\n$000 $001.cpy \r\n1\n2\n$020\n$if 1 = 2\n$020\n$end-if\n3\n$029old\nlost\n$140\n$029new\n3\n", panel,
        *this, variables);
    EXPECT_EQ(files, (decltype(files){{"MAIN.cpy", "1\n2\n3\n"}, {"new", "3\n"}, {"old", "kept"}}));
    EXPECT_EQ(shown_counts, (std::vector{0, 2, 2, 0}));
    EXPECT_EQ(traced, "in: $029new\nin: 3\nout: 3\n");
}

TEST_F(Directives, ReadItemsByAreaOffsetAndLength) {
    // Width and height lie side by side, low byte first. -2 is FFFE, so N0(2) gives -2 and N0(U)
    // 65534, and the four bytes together give 1 * 65536 + 65534 = 131070.
    panel.definition.set(panel_def::width, -2);
    panel.definition.set(panel_def::height, 1);
    panel.definition.set(panel_def::title, "Orders");
    panel.definition.set(panel_def::toolbar_name, "");
    panel.definition.set(panel_def::help, Name{std::string_view{"AB\0\0\0\0\0\0", 8}});
    panel.definition.set(panel_def::colr, 7);
    panel.definition.set(panel_def::right_key, 333);
    panel.panel_record.assign(70000, 0xAB);
    // The differing last byte shows where reading stops: R69998(20000) is cut to the two bytes
    // left and gives AB0C. R0(N) is signed: ABAB is 43947 - 65536 = -21589.
    panel.panel_record.back() = 0x0C;
    // Named forms count from 1 and numbered ones from 0, so $panel-num (1+1+1:2) reads the height
    // at offset 2. The last case holds reads that fail, such as the byte at 70000 just past the
    // record, and a failed read drops its line.
    expect_all({
        {"$032N0(2) $032N0(U) $032N0(4) $032N0(L) $032N0(3) $032L2(N)", "-2 65534 131070 131070 0 48"},
        {"$panel-num (1+1+1:2) $panel-CHAR (2:3) $panel-var-b (1:$panel-len (11:N))", "1 AIN Orders"},
        {"$032VB0($032L10(N))|$032VB4(900)|$032VC2(N)|$032VC49(N)|$032VZ0(1)|", "Orders|rs|333|0| |"},
        {"$032C8(1) $032C57(8) $032C38(1) [$032C40(8)]", "LV SP X'07' [AB]"}, // no zero bytes in the source
        {"$100\n[$032C8(1)][$032C57(8)]", "[ ][ ]"},
        {"$032R69998(20000) $032R0(N) $101R0(N) $112R0(2)", "AB0C -21589 10 0200"},
        {"$032C0($0014)|$032C$001(4)|$032R0(L)", "MAIN|MAIN|-1414812757"},
        {"$032N47(N)\n$032C76(1)\n$032R70000(1)\n$panel-num (0:2)\n$032N0(0)\n$032N0\n$112N0(2)\n$116R0(2)\n", ""},
    });
}

TEST_F(Directives, ReadTheItemsOfTheCurrentFieldOrStaticOnly) {
    // The length 12 and the 1 behind it make 65536 + 12 = 65548 when four bytes are read; three
    // bytes are no size for a number and give 0.
    add_field(panel, "CUSTOMER-NO", 12).definition.set(field_def::item_len, 1);
    add_static(panel, "one");
    expect_all({
        {"$117\n$026N28(2) $026N28(4) $026N28(3) $field-num (29:2) $field-char (1:8) $field-len (1:N)\n$008\n",
         "12 65548 0 12 CUSTOMER 30\n"},
        {"$033\n[$009] $034VA0(9)\n$010\n$013\n$017\n$026N0(N)\n$030N0(N)\n$090\n$098\n$107N0(N)\n$110\n$008\n",
         "[ ] one\n"},
        {"$034VA0(9)\n$030N0(N)\n$107N0(N)\n$026N0(N)\nend", "end"},
    });
}

TEST_F(Directives, ReadTheWindowTheMenuAndTheConverseRecord) {
    const RecordBuffer window{window_def::layout};
    window.set(window_def::name, Name{"EDITWIN"});
    window.set(window_def::width, 80);
    window.set(window_def::title, "Orders");
    panel.window = Definition{window};
    const RecordBuffer menu{menu_def::layout};
    menu.set(menu_def::name, Name{"MAINMENU"});
    menu.set(menu_def::option_cnt, 2);
    panel.menu = Definition{menu};
    // R0(N) takes the low byte first, so 12 00 is 18, while R1(2) gives the bytes from offset 1 in
    // hex as they stand, 0034.
    panel.menu_record = {0x12, 0x00, 0x34};
    const RecordBuffer record{converse_data::layout};
    record.set(converse_data::key, 13);
    converse = Definition{record};
    expect_all({
        {"$116C0(8) $116N8(N) [$116VA0(80)] [$116VB0(1)]", "EDITWIN 80 [Orders] [ ]"},
        {"$054C0(8) $054N0(N) $054L0(N) $054R0(N) $054R1(2) $menu-char (1:4)", "MAINMENU 2 18 18 0034 MAIN"},
        {"$118N0(N) $118L2(N)", "13 40"},
    });
}

TEST_F(Directives, DescribeTheCurrentField) {
    // Without a name the field goes by FIELD-ID-1, with underscores once $103 has been read. Its
    // value loses the leading blank and the comma, which leaves 1250.5-.
    FieldSnapshot& field = add_field(panel, "");
    field.definition.set(field_def::type, FieldType::numeric);
    field.definition.set(field_def::max_len, 9);
    field.initial_value = " 1,250.5-";
    field.picture = "S9(4)V9";
    field.protection = 'p';
    EXPECT_EQ(expand("$117\n$009 $090 $110 $010\n$103\n$009\n$008\n"), "FIELD-ID-1 1250.5- p S9(4)V9\nFIELD_ID_1\n");
    // The clause goes in front of the period of a written line, or the sentence would end before
    // it; as an operand of $050 the picture stays bare.
    separate_signs = true;
    EXPECT_EQ(expand("$117\nPIC $010.\r\n$008\n"), "PIC S9(4)V9\r\n    SIGN TRAILING SEPARATE.\r\n");
    EXPECT_EQ(expand("$117\n$050$041=($010)\n$041\n$008\n"), "S9(4)V9\n");
}

// The line would have blanks where the zero bytes stood, inside a data name or as one.
TEST_F(Directives, TakeNamesWithoutTheZeroBytesThatPadThem) {
    // The length 8 has to be given, as a string_view made from the bare literal would end at the
    // first zero byte.
    panel.definition.set(panel_def::name, Name{std::string_view{"MAIN\0\0\0\0", 8}});
    add_field(panel, "").definition.set(field_def::name, std::string_view{"CUSTOMER\0\0", 10});
    add_field(panel, "").definition.set(field_def::name, std::string(30, '\0'));
    EXPECT_EQ(expand("[$001]\n$117\n[$009]\n$008\n"), "[MAIN]\n[CUSTOMER]\n[FIELD-ID-2]\n");
}

TEST_F(Directives, FormatValues) {
    panel.definition.set(panel_def::div_height, 1);
    // 125 ends up as 100 with $038 and as 200 with $039. A text that is no number passes through,
    // so $035$001 gives MAIN.
    variables = {"125", "7", "  ~A&B C"};
    expect_all({
        {"$035$040 $037$040 $038$040 $039$040", "12,5 126 100 200"},
        {"$083$041 $089$041 $086$040", "4,50 3,50 6,25"},
        {"$084$041 $088$041 $085$040", "8,00 7,00 12,50"},
        {"$055$042|$097$042|$105$042", "  &A&B C|A&B C|++%7eA%26B+C"},
        {"a$035$001", "aMAIN"},
    });
}

TEST_F(Directives, GiveColoursAndFontsOfTheItemInContext) {
    const auto side = [&](int number, Text which) {
        if (!colours[number]) colours[number] = Definition{RecordBuffer{color_def::layout}};
        return color_def::fg_bg(colours[number], which);
    };
    for (const auto& [which, index] : {std::pair{color_def::foreground, 15}, std::pair{color_def::background, 1}}) {
        side('A', which).set(color_def::type, ColourType::palette);
        side('A', which).set(color_def::text, index);
    }
    side(20, color_def::background).set(color_def::type, ColourType::rgb);
    // Only the green part is set, hence the 00ab00 that the static's background gives.
    side(20, color_def::background).set(color_def::green, 0xAB);
    fonts[3] = Definition{RecordBuffer{font_def::layout}};
    fonts[3].set(font_def::name, "Arial");

    panel.definition.set(panel_def::colr, 2);
    add_field(panel, "F").colour = 'A';
    add_static(panel, "S").set(static_def::colr, 20);
    panel.statics[0].set(static_def::font_id, 3);
    expect_all({
        {"$058 $108 $109 $101N0(N)", "Default FFFFFF 0000FF 0"},
        {"$117\n$058 $059 $109\n$008\n$108", "White Blue 000080\nFFFFFF"},
        {"$033\n$117\n$008\n$059 $108 $109 $101VA0(30)\n$008\n", "Default Default 00ab00 Arial\n"},
        {"$050$040=(X'41')\n$080$040 $081$040 $082$040 $080$032C38(1)", "69704 4104 2050 0"},
    });
}

TEST_F(Directives, ComputeWithVariablesThatOutliveTheRun) {
    // Each step starts from what the one before left in the variable, so their order matters. The
    // B that a replacement brings in is not searched again; @(3) counts from 0 and picks the B of
    // "AX BCAX BC", whose code is 66, and 66 - 70 gives -4. Dividing by 0 gives 0, and the lowest
    // number divided by -1 stays as it is, since 2147483648 does not fit into 32 signed bits.
    const Case steps[] = {
        {"$050$041=(ABCABC)", "ABCABC"},
        {"$inspect $var-1 replacing B by \"X B\"", "AX BCAX BC"},
        {"$050$041@(3)", "B"},
        {"$050$041#($041)", "66"},
        {"$set $var-1 - 70 a comment", "-4"},
        {"$set $041 * (-50)", "200"},
        {"$050$041&(128)", "128"},
        {"$050$041%(100)", "28"},
        {"$050$041/(0)", "0"},
        {"$050$041#(SP)", "32"},
        {"$050$041@(9)", " "},
        {"$set $var-1 = \"a $panel-name\"", "a MAIN"},
        {"$027a=(b)\n$050$041=(no)\n$028", "a MAIN"},
        {"$050$041=(-2147483648)\n$050$041/(-1)", "-2147483648"},
        {"$050$001=(no)", "-2147483648"},
        {"$050 $var-1 = (x)", "(x)"},
        {"$set $var-1", "(x)"},
        {"$inspect $var-1 replacing \"\" by y", "(x)"},
        // A named operand is a word up to a blank; a tab is part of it.
        {"$set $var-1 = x\ty", "x\ty"},
        {"$inspect $var-1 replacing \ty by z", "xz"},
    };
    for (const Case& step : steps) {
        EXPECT_EQ(expand(step.lines), "");
        EXPECT_EQ(variables[1], step.output) << step.lines;
    }
    // A variable holds 80 characters of these 100; the rest is cut off.
    expand("$050$041=(" + std::string(100, 'x') + ")");
    EXPECT_EQ(variables[1].size(), 80U);
}

TEST_F(Directives, CompareNumbersAsNumbersAndTextsAsBytes) {
    variables = {"128", "a b", "a\tb"};
    const auto holds = [&](const char* condition) { return expand(std::string{condition} + "\r\ny\n$028\n") == "y\n"; };
    // In the named form a tab is no blank: it belongs to the operand.
    for (const char* condition : {"$027$040=(128) comment", "$02710>(2)", "$027-5<(3)", "$0275-3<(6)", "$027ABC>(AB)",
                                  "$027AB<=(AB )", "$027$032C8(1)=(X'00')", "$027X'E9'>(z)", "$if $var-1 = \"a b\"",
                                  "$if 1 2 >= 12 x", "$if $panel-name!=\"=\"", "$if $var-2 = a\tb"})
        EXPECT_TRUE(holds(condition)) << condition;
    // 128 with a blank behind it is no longer taken as a number, and as text it differs from 128.
    for (const char* condition : {"$027$040=(128 )", "$027x!=()", "$027$049!=(1)", "$0279<(-A)", "$if first-time",
                                  "$if", "$if a\t= a", "$if a =\ta"})
        EXPECT_FALSE(holds(condition)) << condition;
}

TEST_F(Directives, ChooseOneBranch) {
    // $or adds to the condition instead of starting another branch: once 1 = 1 has held, a false
    // $or changes nothing and b is written after a. In a skipped part an inner $if still keeps its
    // own $else and $end-if, so its b is not written and the outer $else is found.
    expect_all({
        {"$if 1 = 2\na\n$or 1 = 1\nb\n$else\nc\n$end-if\nd\n", "b\nd\n"},
        {"$if 1 = 1\na\n$or 1 = 2\nb\n$else\nc\n$end-if\n", "a\nb\n"},
        {"$if 1 = 2\n$if 1 = 2\na\n$else\nb\n$end-if\n$000other\n$else\nc\n$end-if\n", "c\n"},
        // A condition that is passed over is still read.
        {"$if 1 = 2\n$if $050$042=(read)\n$end-if\n$end-if\n$042\n", "read\n"},
    });
}

TEST_F(Directives, EndARunThatNestsWithoutEnd) {
    for (const char* opener : {"$if 1 = 1\n", "$117\n", "$060\n"}) {
        add_field(panel, "F");
        std::string lines;
        for (int line = 0; line < 20000; ++line) lines += opener;
        expand(lines);
        EXPECT_EQ(outcome, Outcome::nested_too_deeply) << opener;
    }
}

// The sanitizers are the judges here. $051 is left out: without its exit it runs until the engine ends it, which takes
// long.
TEST_F(Directives, SurviveAnyJumbleOfThemselves) {
    add_field(panel, "F").subpanel = "SUB";
    add_static(panel, "S");
    panel.groups.emplace_back();
    panel.repeats.emplace_back();
    panel.definition.set(panel_def::div_width, 255);
    stored_panels = {panel_named("SUB")};
    toolbar = panel_named("BAR");
    const char* const pieces[] = {"\n", "\n",          "\n", "(", ")",  "=",     "N",    "C",     "VB",
                                  "R",  "-1",          "@",  "$", "\"", "N0(2)", "$if ", "$set ", "$field-num (",
                                  ":",  "x99999999999"};
    // The default seed draws the same lines in each run of the test, so a failure comes back.
    std::mt19937 random;
    for (int round = 0; round < 3000; ++round) {
        std::string lines;
        for (int count = 0; count < 30; ++count) {
            // The codes run from 0 to 146. Adding 1000 and dropping the first digit pads them to
            // three digits: 7 becomes 1007 and then 007. A drawn 51 falls through to one of the
            // pieces.
            const unsigned code = random() % 147;
            lines += random() % 2 != 0 && code != 51 ? '$' + std::to_string(1000 + code).substr(1)
                                                     : pieces[random() % std::size(pieces)];
        }
        // Variables are not reset between rounds, so the lines printed on a failure may need those
        // of earlier rounds to fail again.
        expand(lines);
        ASSERT_EQ(outcome, Outcome::done) << lines;
    }
}

} // namespace
} // namespace wyn::generator
