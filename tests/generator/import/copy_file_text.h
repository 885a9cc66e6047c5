// A stored record as a copy file carries it.
#pragma once

#include "core/text/numbers.h"
#include "wyn/bytes.h"

namespace wyn::test {

// Puts twelve bytes on a line as 24 hexadecimal digits, and what is left on the last: 30 bytes
// give lines of 12, 12 and 6. The name is written as given, without filling it up to eight.
inline std::string carried(const std::string& kind, const std::string& name, ConstBytes record) {
    std::string text = "       01  " + name + '-' + kind + "-RECORD.\r\n" +
                       "           05  FILLER PIC S9(4) COMP-5 VALUE 0.\r\n" +
                       "           05  FILLER PIC X(8) VALUE \"" + name + "\".\r\n";
    for (size_t at = 0; at < record.size(); at += 12) {
        text += "           05  FILLER PIC X(12) VALUE X\"";
        for (const uint8_t byte : slice(record, at, 12)) text += hex_digits(byte);
        text += "\".\r\n";
    }
    return text;
}

} // namespace wyn::test
