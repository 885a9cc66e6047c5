// The sections of a loop's body that are for some items only, where bodies end, and what a cell's height is.
#include "tests/generator/template/template_test.h"
#include "wyn/records/repeat_def.h"

namespace wyn::generator {
namespace {

using LoopSections = TemplateTest;

TEST_F(LoopSections, WriteTheLinesOfATableForItsFirstRowOnly) {
    add_static(panel, "S");
    add_field(panel, "A");
    add_field(panel, "B").definition.set(field_def::repeat_id, 1);
    add_field(panel, "C").definition.set(field_def::repeat_id, 1);
    FieldSnapshot& further = add_field(panel, "B");
    further.definition.set(field_def::repeat_id, 1);
    further.definition.set(field_def::occurrence, 2);
    const Definition& repeat = panel.repeats.emplace_back(RecordBuffer{repeat_def::layout});
    repeat.set(repeat_def::id, 1);
    repeat.set(repeat_def::vert_occ, 2);
    expect_all({
        {"$117\n$014\n$009+\n$015\n$011\nR$013\n$012\nN$013\n$016\n$008\n", "A+\nN1\nB+\nR2\nC+\n"},
        // Within the first row's section an end of loop is no end.
        {"$117\n$014\n$009\n$008\nafter\n$008\n", "A\nB\nafter\nC\nafter\n"},
        // An exit counts only in a line that is written.
        {"$117\n$011\n$052\n$016\n$009\n$008\n.", "A\n."},
        // The statics before the first field count as first too.
        {"$091\n$021<$009\n$008\n", "    < \n    <A\n"},
    });
}

TEST_F(LoopSections, EndWhereTheirOwnEndIs) {
    add_field(panel, "A");
    add_field(panel, "B");
    variables[0] = "0";
    expect_all({
        {"$051\n$050$040+(1)\n$040\n$027$040=(2)\n$052\n$028\n$008\nafter\n", "1\n2\nafter\n"},
        {"$019\n$014\n$009\n$015\n$117\n$009.\n$008\n$008\n.", "A\nA.\nB.\nB\nA.\nB.\n."},
    });
}

TEST_F(LoopSections, CompareLongNumbersExactly) {
    const auto holds = [&](const std::string& condition) { return expand(condition + "\ny\n$028\n") == "y\n"; };
    for (const char* condition :
         {"$027123456789012345678901234567890>(123456789012345678901234567889)",
          "$027-123456789012345678901234567890<(-123456789012345678901234567889)", "$027007>=(7)", "$027-0>=(0)",
          "$027-1<(0)", "$027100000000000000000001>(99999999999999999999)"})
        EXPECT_TRUE(holds(condition)) << condition;
    for (const char* condition :
         {"$027007=(7)", "$027123456789012345678901234567890<=(123456789012345678901234567889)"})
        EXPECT_FALSE(holds(condition)) << condition;

    panel.definition.set(panel_def::toolbar_name, "");
    EXPECT_FALSE(holds("$027$032C57(1)>( )"));
    panel.definition.set(panel_def::toolbar_name, "BAR");
    EXPECT_TRUE(holds("$027$032C57(1)>( )"));
}

// A field is as high as its control: the second row holds it when that is no higher than a row.
TEST_F(LoopSections, GiveEachControlItsHeightInTheTable) {
    const struct {
        ControlKind kind;
        Border border;
        int height; // in tenths of a row
        std::string_view rows;
    } cases[] = {
        {ControlKind::combo_box, Border::none, 0, "2"},   {ControlKind::combo_box, Border::none, 5, "2"},
        {ControlKind::push_button, Border::none, 0, "2"}, {ControlKind::entry, Border::standard, 0, "2"},
        {ControlKind::custom, Border::standard, 0, "2"},  {ControlKind::entry, Border::none, 0, "1"},
        {ControlKind::custom, Border::none, 0, "1"},      {ControlKind::check_box, Border::standard, 0, "1"},
        {ControlKind::entry, Border::standard, 11, "1"},  {ControlKind::custom, Border::standard, 11, "2"},
        {ControlKind::entry, Border::none, 11, "2"},
    };
    for (const auto& each : cases) {
        panel = panel_named("MAIN");
        for (const int row : {2, 3}) {
            const Definition& field = add_field(panel, "F").definition;
            field.set(field_def::row, row);
            field.set(field_def::col, 1);
            field.set(field_def::width, 10);
            field.set(field_def::height, 10);
        }
        const Definition& field = panel.fields[0].definition;
        field.set(field_def::ctrl_type, each.kind);
        field.set(field_def::bor_type, each.border);
        field.set(field_def::height, each.height);
        EXPECT_EQ(expand("$091\n$095\n$008\n"), std::string{each.rows} + "\n1\n")
            << static_cast<int>(each.kind) << " " << static_cast<int>(each.border) << " " << each.height;
    }
}

// Each translation into the language goes over what the one before it left, but one that does not follow its source
// directly is none of its own.
TEST_F(LoopSections, ApplyEveryTranslationThatFollowsItsSourceDirectly) {
    add_static(panel, "City    Code");
    add_static(panel, "Name");
    files["words"] = "s   City\r\nt01 Ort oder Gemeinde\r\nt02 Ville\r\nt01 Stadt\r\n"
                     "s   Name\r\nt01 Zuname\r\n* and not\r\nt01 Vorname\r\n";
    EXPECT_EQ(expand("$142 words\n$033\n$034VA0(99)|$104\n$008\n$008\n"),
              "City    Code|Name|Stadtder Gemeinde|Zuname|Ville   Code|Name|");
}

TEST_F(LoopSections, TranslateIntoEachLanguageThatTheFileNames) {
    add_static(panel, "Name");
    files["words"] = "t02 before any source\r\ns   Name\r\nt05 " + std::string(90, 'x') + "\r\n";
    EXPECT_EQ(expand("$142 words\vnot part of it\n$033\n$034VA0(99)\n$008\n$008\n"),
              "Name\nName\n" + std::string(75, 'x') + "\n");
    files["words"] = "s   Name\r\n";
    EXPECT_EQ(expand("$142 words\n$033\n$034VA0(99)\n$008\n$008\n"), "Name\n");
}

} // namespace
} // namespace wyn::generator
