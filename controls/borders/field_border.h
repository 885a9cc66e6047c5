// The borders of fields and the frames of groups and repeat groups.
#pragma once

#include <string_view>

namespace wyn {

// A BOR-TYPE letter converts to the style of the same letter: `static_cast<BorderStyle>(letter)`.
enum class BorderStyle : char {
    none = 0,
    group_frame = 1, // never stored: what a group with a line border is drawn with
    flat_group_frame = 'Z',
    repeat_frame = 'R',
    line = 'l',
    coloured_line = 'L',
    flat = 'f',       // around the rectangle
    flat_field = 'F', // on the rectangle
    old_3d = '3',
    thin_3d = 't',
    old_3d_control = 'S', // around the current field's control
    thin_3d_control = 'T',
    sunken_frame = 'P',
    rounded = 'g',
    flat_rounded = 'h',
    line_box = 'a',
    thick_box = 'A',
    raised_box = 'b',
    thick_raised_box = 'B',
    lowered_box = 'c',
    thick_lowered_box = 'C',
    engraved_box = 'd',
    thick_engraved_box = 'D',
    rimmed_box = 'e',
    thick_rimmed_box = 'E',
};

// Row and column in cells; width and height in tenths of a cell. With no style but one to erase, the area
// of that border is invalidated instead. With neither, the rectangle is filled with the colour.
void draw_field_border(int row, int column, int width, int height, BorderStyle style, BorderStyle erase_style,
                       int colour);

// The title of the current group, over the top line of its frame; erased in the same way as a border.
void draw_frame_caption(int row, int column, std::string_view text, BorderStyle style, BorderStyle erase_style,
                        int colour);

} // namespace wyn
