/*
 * Checks the texts that the font and colour lists show for a record, and how a typed colour name
 * is read into a colour group and described again. The records are built in memory, so no window
 * or user step is needed.
 */
#include "editor/colours/colour_names.h"
#include "editor/lists/resource_rows.h"
#include "wyn/record_buffer.h"
#include "wyn/records/font_def.h"

#include <gtest/gtest.h>

namespace wyn::editor {
namespace {

// The id goes into the first numeric word, and the variable part is made just as long as the name,
// so blanks in the name reach the code under test.
RecordBuffer named(const Layout& layout, int id, std::string_view name) {
    RecordBuffer entry{layout};
    entry.set(Word{Part::numeric, 0}, id);
    entry.resize(Part::variable, name.size());
    copy_padded(entry.part(Part::variable), name);
    return entry;
}

TEST(ResourceRows, DescribeAFontAsFarAsItsEntryGoes) {
    RecordBuffer font = named(font_def::layout, 7, "Arial  ");
    font.set(font_def::width, 8);
    font.set(font_def::height, 16);
    font.set(font_def::width_correction, 5);
    font.set(font_def::rotation, 90);
    font.set(font_def::weight, FontWeight::bold);
    font.set(font_def::underline, YesNo::yes);
    EXPECT_EQ(font_rows(std::array{font.view()}).back().text, "007 Arial/08.05/16/var/bold/underline/090r");
    // Twelve bytes end before the width correction and the rotation, so ".05" and "/090r" must
    // disappear while the fields ahead of them still show.
    font.resize(Part::numeric, 12);
    EXPECT_EQ(font_rows(std::array{font.view()}).back().text, "007 Arial/08/16/var/bold/underline");

    // The list stops at 200 rows, however many entries there are. A font's row has its id negated,
    // so font 7 gives -7.
    const std::vector<ResourceRow> many = font_rows(std::vector(300, font.view()));
    EXPECT_EQ(many.size(), 200u);
    EXPECT_EQ(many[5].id, -7);
}

TEST(ResourceRows, ListTheThirdEntryOfAGradientOnly) {
    const RecordBuffer colour = named(color_def::layout, 11, "Sky");
    const auto group = [&](Text which) { return color_def::fg_bg(colour, which); };
    group(color_def::foreground).set(color_def::system, SystemColour::info_text);
    group(color_def::background).set(color_def::type, ColourType::rgb);
    group(color_def::background).set(color_def::blue, 200);
    group(color_def::gradient_end).set(color_def::type, ColourType::gradient_end_vertical);
    // The groups write into the same record, so each call describes its present state. The
    // gradient's end is set from the start but may show only once the background's type is
    // gradient.
    const auto text = [&] { return colour_rows(std::array{colour.view()}).back().text; };
    EXPECT_EQ(text(), "011 Sky/Bad color - delete/R-000 G-000 B-200");
    group(color_def::background).set(color_def::type, ColourType::gradient);
    EXPECT_TRUE(text().ends_with("B-200/R-000 G-000 B-000"));
}

TEST(ColourNames, AreReadForTheirOwnSide) {
    using enum ColourEntry;
    const struct {
        ColourEntry entry;
        std::string_view typed, becomes;
    } cases[]{{foreground, "Default", "Default"},
              {foreground, "Default text", "Default text"},
              {background, "Default text", "RGB-specific"},
              {background, "Highlight text", "Highlight"},
              {foreground, "Light blue", "Light blue"},
              {foreground, "nonsense", "RGB-specific"},
              {background, "Gradient", "Gradient (RGB)"},
              {background, "Transparent", "Transparent"},
              {gradient_end, "Horizont", "Horizontal (RGB)"},
              {gradient_end, "Red", "RGB-specific"}};
    for (const auto& each : cases) {
        std::array<uint8_t, color_def::fg_bg_size> bytes{};
        const RecordView group = RecordView::plain(bytes);
        // Each case starts from a fresh rgb group; a text that names nothing on its own side, such
        // as "nonsense", is still described as RGB-specific afterwards.
        group.set(color_def::type, ColourType::rgb);
        read_colour_entry(each.typed, each.entry, group);
        EXPECT_EQ(describe_colour_entry(group), each.becomes) << each.typed;
    }
}

} // namespace
} // namespace wyn::editor
