// Loops over items, subpanels and languages, and the HTML table that one of them lays out.
#include "tests/generator/template/template_test.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn::generator {
namespace {

using Loops = TemplateTest;

// The two fields that were added last become a table of that many rows; the fields behind it must be moved by hand.
void repeat_last_two(PanelSnapshot& panel, int rows) {
    const Definition& repeat = panel.repeats.emplace_back(RecordBuffer{repeat_def::layout});
    repeat.set(repeat_def::id, 1);
    repeat.set(repeat_def::vert_occ, rows);
    repeat.set(repeat_def::prog_len, 20);
    // last(2) needs at least two fields in the panel. The id is always 1, so a second table in the
    // same panel would take the id of the first.
    for (const FieldSnapshot& field : std::span{panel.fields}.last(2)) field.definition.set(field_def::repeat_id, 1);
}

TEST_F(Loops, TakeTheFieldsOfTheirKindInTheirOrder) {
    add_field(panel, "A").program_offset = 50;
    add_field(panel, "B", 0).program_number = 9;
    add_field(panel, "C").program_offset = 0;
    add_field(panel, "D").definition.set(field_def::occurrence, 2);
    add_field(panel, "E").program_offset = 0;
    panel.fields[4].output_only = true;
    // The entries are field numbers from 1. Of 5, 4, 3, 77 and 1 the loop $056 keeps C and A: E is
    // output only, D is a second occurrence and 77 names no field.
    panel.tab_order = {5, 4, 3, 77, 1};
    // Equal offsets keep the order of the fields, C before E, and B with length 0 has no place in
    // the loop by offset. The last case has no $008; there the end of the lines closes the body.
    expect_all({
        {"$007\n$009$104\n$008\n", "CEA"},
        {"$007\n$023\n$025\n$009$104\n$008\n", "CA"},
        {"$018\n$009$104\n$008\n", "ACEB"},
        {"$019\n$009$104\n$008\n", "ABCE"},
        {"$117\n$009$104\n$008\n", "ABCFIELD-ID-4E"},
        {"$056\n$021<\n$009\n$if first-time\n>\n$end-if\n$008\n", "    <\nC\n>\nA\n"},
        {"$056\n$019\n$017$104\n$008\n$009\n$008\n.", "1235C\n1235A\n."},
        {"$019\n$009\n$027$009=(B)\n$052\nno\n$028\n$117\n$008\n$008\n.", "A\nB\n."},
        {"$027a=(b)\n$019\n$009\n$008\n$028\n.", "."},
        {"$056\n$009\n", "C\nA\n"},
    });
}

TEST_F(Loops, FindGapsAndPassOverTheFurtherRowsOfATable) {
    add_field(panel, "A");
    add_field(panel, "B").program_offset = 12;
    add_field(panel, "C");
    repeat_last_two(panel, 3000);
    // Behind 3000 rows of 20 bytes the next free byte is 12 + 60000 = 60012, so D leaves no gap. E
    // starts inside D and gives -1; T's gap of 3 counts from D's end, 60022, as the toolbar's loop
    // goes on where the panel's stopped.
    add_field(panel, "D").program_offset = 60012;
    add_field(panel, "E").program_offset = 60017;
    toolbar = panel_named("BAR");
    add_field(*toolbar, "T").program_offset = 60025;
    expect_all({
        {"$007\n$009 $024\n$008\n$060\n$007\n$009 $024\n$008\n$061\n", "A 0\nB 2\nC 0\nD 0\nE -1\nT 3\n"},
        {"$007\n$018\n$008\n$023\n$009 $024\n$025\n$008\n", "B 2\nE -1\n"},
        {"$007\n$011\ntable $013\n$014\n  $009\n$015\n$012\n$009\n$016\n$008\n", "A\ntable 3000\n  B\n  C\nD\nE\n"},
        {"$007\n$if repeat\n$perform fields repeat\n  $009\n$end-perform\n$else\n$009\n$end-if\n$008\n",
         "A\n  B\n  C\nD\nE\n"},
    });
}

// A toolbar's loops go on from one another, and a loop by number passes over a table's further rows by their
// numbers, not by the bytes that a loop by offset passed over.
TEST_F(Loops, PassOverATableByTheMeasureOfTheirOwnOrder) {
    toolbar = panel_named("BAR");
    for (const std::string_view name : {"V", "T", "U"}) add_field(*toolbar, name).program_number += 99;
    repeat_last_two(*toolbar, 3);
    // Three rows of two fields are six numbers but 60 bytes, so taking one measure for the other
    // would show up in the gaps.
    toolbar->repeats.back().set(repeat_def::fld_cnt, 2);
    expect_all({
        {"$060\n$007\n$009 $024\n$008\n$018\n$009 $024\n$008\n$061\n", "V 0\nT 0\nU 0\nV 70\nT 0\nU 0\n"},
    });
}

TEST_F(Loops, WalkStaticsGroupsAndRepeatGroups) {
    add_static(panel, "one");
    add_static(panel, "two");
    add_field(panel, "A");
    add_field(panel, "B");
    repeat_last_two(panel, 5);
    for (const int id : {4, 7}) panel.groups.emplace_back(RecordBuffer{group_def::layout}).set(group_def::id, id);
    // Only the second group gets a name, so the first goes by its id, GROUP-ID-4.
    panel.groups[1].set(group_def::name, "PAYMENT");
    // $052 in the static loop leaves the $051 loop around it as well; if it left only the inner
    // loop, the first static would be written again and again.
    expect_all({
        {"$033\n$021!\n$034VA0(9)\n$017\n$031\n$008\n", "    !\none\n$031\ntwo\n$031\n"},
        {"$057\n$019\n$008\n$098 $030N0(N)\n$008\n", "GROUP-ID-4 4\nPAYMENT 7\n"},
        {"$106\n$107N10(N) $013\n$008\n", "5 5\n"},
        {"$051\n$033\n$034VA0(9)\n$0271=(1)\n$052\nno\n$028\n$008\n$053\n.", "one\n."},
        {"$051\n$050$040+(1)\n$040\n$027$040=(3)\n$052\n$028\n-\n$053\n.", "1\n-\n2\n-\n3\n."},
    });
}

// However long a loop runs, it may end; one that never meets its exit ends the run with a word to the user. So does
// one with an empty body, which reads no line: here a loop opened in an operand after another loop took the rest.
TEST_F(Loops, EndARunThatLoopsWithoutEnd) {
    variables[0] = "0";
    // The limit on endless runs has to lie above these 30000 rounds, which end by their own exit.
    EXPECT_EQ(expand("$051\n$050$040+(1)\n$027$040=(30000)\n$052\n$028\n$053\n$040\n"), "30000\n");
    EXPECT_EQ(outcome, Outcome::done);

    EXPECT_EQ(expand("$050$040=($007$051)\nnever\n"), "");
    EXPECT_EQ(outcome, Outcome::runs_too_long);
}

TEST_F(Loops, VisitSubpanelsDepthFirstButNeverInACircle) {
    add_field(panel, "LEFT").subpanel = "ONE";
    add_field(panel, "LOST").subpanel = "NONE";
    add_field(panel, "RIGHT").subpanel = "TWO";
    panel.fields[0].definition.set(field_def::curs_skip, Usage::subpanel_popup);
    PanelSnapshot one = panel_named("ONE");
    one.definition.set(panel_def::toolbar_name, "BAR");
    add_field(one, "INNER").subpanel = "TWO";
    add_field(one, "BACK").subpanel = "MAIN";
    add_field(one, "SELF").subpanel = "ONE";
    // MAIN is stored too, so BACK leads nowhere because MAIN is still being visited and not
    // because it cannot be found. TWO comes up twice, from INNER and from RIGHT, since neither
    // time it lies inside itself.
    stored_panels = {one, panel_named("TWO"), panel_named("BAR"), panel};
    expect_all({
        {"$111\n$001\n in $141/$146 [$115]\n$060\n+$001\n$061\n$if first-time\n!\n$end-if\n$008\n$001",
         "MAIN\n!\nONE\n in MAIN/LEFT [p]\n+BAR\nTWO\n in ONE/INNER [ ]\nTWO\n in MAIN/RIGHT [ ]\nMAIN"},
        {"$145\n$001.$009\n$if first-time\n!\n$end-if\n$008\n",
         "MAIN.LEFT\n!\nONE.INNER\nONE.BACK\nONE.SELF\nMAIN.LOST\nMAIN.RIGHT\n"},
    });
}

TEST_F(Loops, RunOnceMoreForEachLanguage) {
    for (const char* text : {" Name ", "City    Code", "Name of it"}) add_static(panel, text);
    // t03 stands before t01, yet the passes go by number after a first one without translation,
    // and t20 brings none. Ville covers only the start of its text, so Code keeps its column.
    files["words"] = "s   Name  \r\nt03 Nom\r\nt01 Vor- und Zuname\r\nt20 x\r\n\r\ns   City\r\nt03 Ville\r\n"
                     "t01 Ort oder Gemeinde\r\n";
    const std::string body = "\n$033\n$034VA0(99)|$104\n$008\n$001\n$008\n";
    EXPECT_EQ(expand("$142 words" + body), " Name|City    Code|Name of it|MAIN\n"
                                           " Vor- und Zuname|Ort oder Gemeinde|Name of it|MAIN\n"
                                           " Nom|Ville   Code|Name of it|MAIN\n");
    EXPECT_EQ(expand("$142missing" + body), " Name|City    Code|Name of it|MAIN\n");
}

TEST_F(Loops, LayFieldsAndStaticsOutAsATable) {
    const auto place = [&](const char* name, int row, int col, int width, int height) {
        const Definition& field = add_field(panel, name).definition;
        field.set(field_def::row, row);
        field.set(field_def::col, col);
        field.set(field_def::width, width * 10);
        field.set(field_def::height, height * 10);
    };
    // TALL reaches from row 2 to row 5 and so meets both table rows, which begin at 2 and 4; hence
    // the 2 for its $095. The statics s and t get cells but the line does not, and t, which shares
    // its place with B, is the only one with 0 for $094.
    place("A", 2, 5, 3, 1);
    place("TALL", 2, 20, 10, 4);
    place("B", 4, 40, 5, 1);
    add_static(panel, "line", 3, 1).set(static_def::type, StaticType::line);
    add_static(panel, "s", 4, 5);
    add_static(panel, "t", 4, 40);
    EXPECT_EQ(expand("$091\n$009 $093 $094 $095 $096 $099\n$008\n"), "A 32 1 1 1 0\n"
                                                                     "TALL 32 1 2 1 0\n"
                                                                     "  32 1 1 1 0\n"
                                                                     "  32 0 1 1 0\n"
                                                                     "B 32 1 1 1 0\n");
    // A unit of width counts 8: the first column gives 5 * 8 = 40, the next (20 - 5) * 8 = 120,
    // and the last B's own 5 * 8 = 40. An index outside 0 to 3 gives -1.
    for (const auto& [column, width] : {std::pair{"0", "40"}, {"1", "120"}, {"3", "40"}, {"4", "-1"}, {"-1", "-1"}}) {
        variables[10] = column;
        EXPECT_EQ(expand("$092"), width);
    }
}

// A toolbar and a subpanel reached by the tab order are tables of their own, as the panel and subpanels loop has them.
TEST_F(Loops, LayEachPanelOutAsATableOfItsOwn) {
    const auto place = [](PanelSnapshot& in, const char* name, int col) -> FieldSnapshot& {
        FieldSnapshot& field = add_field(in, name);
        field.definition.set(field_def::col, col);
        return field;
    };
    place(panel, "A", 5).subpanel = "SUB";
    toolbar = panel_named("BAR");
    place(*toolbar, "T", 2);
    PanelSnapshot sub = panel_named("SUB");
    place(sub, "S", 3);
    stored_panels = {sub};
    variables[10] = "0";
    // A, T and S stand at 5, 2 and 3, which gives 40, 16 and 24 at 8 to a unit; the closing 40
    // shows that the panel's own table is current again after the loops.
    EXPECT_EQ(expand("$092\n$060\n$092\n$061\n$145\n$001 $092\n$008\n$092\n"), "40\n16\nMAIN 40\nSUB 24\n40\n");
}

} // namespace
} // namespace wyn::generator
