/*
 * Builds colour and font records, has the library define them and returns the number that it wrote
 * into the record. The colour functions differ in how they fill the background; define() then adds
 * the text colour and makes the call. A refused definition fails the test without stopping it, and
 * a number is still returned.
 */
#include "tests/support/looks.h"

#include "tools/panel_builder/calls.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

#include <gtest/gtest.h>

namespace wyn::test {
namespace {

// Writes one colour group of the record, `which` choosing the foreground, the background or the
// end of a gradient.
void set_group(const RecordBuffer& colour, Text which, COLORREF rgb, ColourType type = ColourType::rgb) {
    const RecordView group = color_def::fg_bg(colour, which);
    group.set(color_def::type, type);
    group.set(color_def::red, GetRValue(rgb));
    group.set(color_def::green, GetGValue(rgb));
    group.set(color_def::blue, GetBValue(rgb));
}

uint8_t define(const RecordBuffer& colour, COLORREF text) {
    set_group(colour, color_def::foreground, text);
    EXPECT_EQ(client::call(Function::set_color_def, colour), rc::ok);
    return static_cast<uint8_t>(colour[color_def::id]);
}

} // namespace

uint8_t define_colour(COLORREF text, COLORREF background) {
    const RecordBuffer colour{color_def::layout};
    set_group(colour, color_def::background, background);
    return define(colour, text);
}

uint8_t define_transparent_colour(COLORREF text) {
    const RecordBuffer colour{color_def::layout};
    // Transparency is a system colour, so this group gets no red, green or blue.
    color_def::fg_bg(colour, color_def::background).set(color_def::system, SystemColour::transparent);
    return define(colour, text);
}

uint8_t define_gradient(COLORREF from, COLORREF to, bool vertical) {
    const RecordBuffer colour{color_def::layout};
    // A gradient takes two groups: the background holds the first colour, and the end group holds
    // the last one along with the direction, which is given by its type.
    set_group(colour, color_def::background, from, ColourType::gradient);
    set_group(colour, color_def::gradient_end, to,
              vertical ? ColourType::gradient_end_vertical : ColourType::gradient_end_horizontal);
    return define(colour, RGB(0, 0, 0));
}

int define_font(std::string_view face, int width, int height, int rotation) {
    const RecordBuffer font{font_def::layout};
    font.set(font_def::name, face);
    font.set(font_def::width, width);
    font.set(font_def::height, height);
    font.set(font_def::rotation, rotation);
    EXPECT_EQ(client::call(Function::set_font_def, font), rc::ok);
    return font[font_def::id];
}

} // namespace wyn::test
