// The colours and fonts of the item that the loops have made current.
#include "tests/generator/template/template_test.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"
#include "wyn/records/group_def.h"

namespace wyn::generator {
namespace {

// Fills a panel with a static, a group and two fields that refer to different colours, so that the
// text a template writes tells which item its colour was taken from. SetUp defines colours 20, 21
// and 23 and font 3, while the panel's colour 7 and the static's colour 8 and font 9 get no record
// there. The tests then expand short templates against that one state.
class ColoursInContext : public TemplateTest {
protected:
    RecordView side(int number, Text which) {
        // The record is made on the first use of a number only; a new one each time would wipe the
        // side that an earlier call had set.
        if (!colours[number]) colours[number] = Definition{RecordBuffer{color_def::layout}};
        return color_def::fg_bg(colours[number], which);
    }
    void name_colour(int number, Text which, int index) {
        side(number, which).set(color_def::type, ColourType::palette);
        side(number, which).set(color_def::text, index);
    }

    void SetUp() override {
        name_colour(20, color_def::foreground, 14);
        name_colour(20, color_def::background, 9);
        side(21, color_def::foreground).set(color_def::type, ColourType::gradient);
        // 12, 34 and 56 are 0c, 22 and 38 in hex, hence the 0c2238 that is expected of field A.
        side(21, color_def::foreground).set(color_def::red, 12);
        side(21, color_def::foreground).set(color_def::green, 34);
        side(21, color_def::foreground).set(color_def::blue, 56);
        side(21, color_def::background).set(color_def::type, ColourType::pattern);
        name_colour(23, color_def::foreground, 3);
        name_colour(23, color_def::background, 12);
        fonts[3] = Definition{RecordBuffer{font_def::layout}};
        fonts[3].set(font_def::id, 3);
        fonts[3].set(font_def::name, "Arial");

        panel.definition.set(panel_def::colr, 7);
        add_static(panel, "S").set(static_def::colr, 8);
        panel.statics[0].set(static_def::font_id, 9);
        FieldSnapshot& a = add_field(panel, "A");
        a.colour = 21;
        a.definition.set(field_def::group_id, 4);
        a.definition.set(field_def::font_id, 3);
        // B comes after the last use of a, because adding a field may move those that are already
        // there.
        add_field(panel, "B").colour = 23;
        const Definition& group = panel.groups.emplace_back(RecordBuffer{group_def::layout});
        group.set(group_def::id, 4);
        group.set(group_def::colr, 20);
    }
};

// Rank goes by kind, not by nesting: with a field loop inside a static loop both lines still show
// the static's EEEEEE, neither A's Default nor B's ff0000.
TEST_F(ColoursInContext, ComeFromTheInnermostKindOfItem) {
    expect_all({
        {"$058 $059 $108 $109\n", "Default Default 000000 FFFFC0\n"},
        {"$117\n$058 $059 $108 $109\n$008\n", "Default Default 0c2238 Default\nCyan Pink 008080 ff0000\n"},
        {"$057\n$058 $109\n$008\n", "Yellow 0000ff\n"},
        // A group loop counts before the field loop around it, which has its field's colour again afterwards.
        {"$117\n$057\n$059\n$008\n$059\n$008\n", "Light blue\nDefault\nLight blue\nPink\n"},
        // So does a static loop.
        {"$033\n$117\n$109\n$008\n$008\n", "EEEEEE\nEEEEEE\n"},
        {"$091\n$108 $109\n$008\n$108\n", "000000 EEEEEE\n0c2238 Default\n008080 ff0000\n000000\n"},
    });
}

TEST_F(ColoursInContext, GiveCodesOfNamedColoursOnly) {
    // The operands give the colour's number in hex: X'17' is 1 * 16 + 7, colour 23.
    const struct {
        std::string_view colour;
        std::string_view codes;
    } cases[] = {
        {"X'17'", "133284 2052 4101"}, // a dark foreground on a light background
        {"X'14'", "135239 4103 4098"},
        {"X'15'", "0 0 0"}, // no named colours
        {"X'16'", "0 0 0"}, // not defined
        {"X'07'", "0 0 0"}, // built in
    };
    for (const auto& each : cases)
        EXPECT_EQ(expand("$050$040=(" + std::string{each.colour} + ")\n$080$040 $081$040 $082$040"), each.codes)
            << each.colour;
}

// The static's font 9 is not defined, so the $091 case starts with 0 and not with 9.
TEST_F(ColoursInContext, GiveTheFontOfTheItemOrAnEmptyOne) {
    expect_all({
        {"$101N0(N)\n", "0\n"},
        {"$117\n$101N0(N)\n$008\n", "3\n0\n"},
        {"$117\n$027$009=(A)\n$101VA0(30)\n$028\n$008\n", "Arial\n"},
        {"$091\n$101N0(N)\n$008\n", "0\n3\n0\n"},
    });
}

} // namespace
} // namespace wyn::generator
