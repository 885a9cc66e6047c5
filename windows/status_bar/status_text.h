// The small language of status-bar texts. A text that begins with '/' or '\' is cut at that character: either
// into a layout (/width/style/text/width/...), or into plain pieces for the parts that the bar already has.
#pragma once

#include <string>
#include <vector>

namespace wyn {

enum class Indicator { none, caps_lock, num_lock, date, time, insert_mode };

struct StatusPart {
    static constexpr int to_the_border = -1;

    std::string text;
    int width = 0; // tenths of a cell
    bool borderless = false;
    Indicator indicator = Indicator::none;
};

struct StatusText {
    bool is_layout = false;
    std::vector<StatusPart> parts;
};

StatusText parse_status_text(std::string_view text);

} // namespace wyn
