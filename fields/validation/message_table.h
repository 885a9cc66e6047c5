// The texts of the input messages, and the file that may replace them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wyn {

struct InputMessageTable {
    std::string caption = "Input error";
    // In the order of InputMessage.
    std::array<std::string, 10> texts{
        "Input must be numeric",          "Invalid value entered",
        "Input is out of range",          "Input is required",
        "Input must be alphabetic",       "Input exceeds field size",
        "Input must be a valid date",     "Input must not have embedded blanks",
        "Please exit active application", "End session",
    };
};

// One text a line, after an optional caption line that begins with '-'. An empty line keeps the built-in text.
InputMessageTable parse_message_file(std::string_view content);

} // namespace wyn
