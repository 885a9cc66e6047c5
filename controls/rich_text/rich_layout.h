// Flowing a rich text into lines. Measuring is left to the caller, and so is drawing the runs that come out.
#pragma once

#include "wyn/records/letters.h"

#include <string>
#include <string_view>
#include <vector>

namespace wyn {

// A font or a colour: by the name of a style class, else by number, else the one that the text began with.
struct RichChoice {
    int number = 0;
    std::string class_name{};

    bool operator==(const RichChoice&) const = default;
};

struct RichExtent {
    int width = 0;
    int height = 0;
    std::vector<int> advances{}; // of each character; empty when they are the font's own
};

class RichMeasures {
public:
    virtual bool class_has_font(std::string_view class_name) = 0;
    // The two below measure in the font that was used last; at first, that of the text's beginning.
    virtual void use_font(const RichChoice& font) = 0;
    virtual int line_height() = 0;
    // `carry` is -1 at the start of a line, and belongs to the measurer within it.
    virtual RichExtent measure(std::wstring_view text, int& carry) = 0;
    // A sum of line heights, in the units of the widths.
    virtual int depth_of(int line_heights) { return line_heights; }

protected:
    ~RichMeasures() = default;
};

// Positions count from the top left corner of the block.
struct RichRun {
    std::wstring_view text;
    RichChoice font;
    RichChoice colour;
    int x = 0;
    int y = 0;
    RichExtent extent;
};

struct RichLayout {
    std::vector<RichRun> runs;
    // Before the lines are justified.
    int width = 0;
    int height = 0;
};

// With any justification but `none`, each line is justified on its own. The runs point into the text.
RichLayout lay_out_rich_text(std::wstring_view text, int width, Justify justify, RichMeasures& measures);

} // namespace wyn
