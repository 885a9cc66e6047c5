// Between the OEM character set (code page 437) and the ANSI set of the display. The character-set flags of
// "?IBM" come with `conversions_off` set, so program data and definitions are never converted and are simply
// copied. Only the reader of the message-text file clears that bit, in its own copy of the flags.
#pragma once

#include "core/configuration/options.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wyn {

// Its flags are those of "?IBM", and these are what they mean for the conversions.
struct CharacterSet {
    static constexpr int oem = ibm_flag::oem_data;
    static constexpr int blanks_for_nuls = ibm_flag::compatibility_mode;
    static constexpr int conversions_off = ibm_flag::no_oem_conversion;

    int flags = 0;
    uint8_t euro_code = 0; // the OEM byte that stands for the euro sign; 0 for none
};

std::string translate_oem_to_ansi(std::string_view text, const CharacterSet& set);
std::string translate_ansi_to_oem(std::string_view text, const CharacterSet& set);
// Bytes below 160 stay as they are.
uint8_t ansi_to_oem_char(uint8_t character);

} // namespace wyn
