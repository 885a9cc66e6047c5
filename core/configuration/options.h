// The options that many modules share. The main set is read once, at the first OPEN-WINDOW, and holds its
// defaults until then; the others are read on first use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wyn {

// The bits of "?DEC".
namespace decimal_option {
inline constexpr int comma = 0x01;
inline constexpr int typed_point_not_matched = 0x02;
inline constexpr int numeric_error_beeps = 0x04;
inline constexpr int move_on_after_decimals = 0x08;
inline constexpr int dec_option_sixteen = 0x10; // the entry-field variant
inline constexpr int update_fields_always = 0x20;
inline constexpr int point_in_special_format = 0x40;
inline constexpr int keypad_change_disabled = 0x80;
} // namespace decimal_option

// The bits of "?IBM".
namespace ibm_flag {
inline constexpr int oem_data = 0x01;
inline constexpr int compatibility_mode = 0x04; // many small changes at once: see docs/configuration.md
inline constexpr int no_oem_conversion = 0x08;  // set whenever any other bit is
inline constexpr int convert_find_text = 0x10;
inline constexpr int utf8 = 0x20;
} // namespace ibm_flag

struct MainOptions {
    int decimal_options = 0; // "?DEC"
    char decimal_point = '.';
    char thousands_separator = ',';
    std::optional<int> negative_sign_position; // the locale's, under "?NUM"
    bool separate_sign = false;                // "?SGN"
    int ibm_flags = 0;                         // "?IBM"
    std::optional<int> century_cutoff;         // "?CEN"
    int icon_scaling = 0;                      // "?OIC"
    bool hide_switch = false;                  // "?HID"
    bool grid_switch = false;                  // "?GRI"
    bool greyed_icon_switch = false;           // "?IGI"
    bool toolbar_switch = false;               // "?TBF"
    uint8_t euro_code = 0;                     // "?EUR"; 0: none
    uint8_t current_field_colour = 0;          // "?CCO"; 0: none
    bool visual_styles = false;                // "?VST"
    bool custom_copy_mode = false;             // "?CUS"
};

void read_main_options();
const MainOptions& main_options();

inline bool has_decimal_option(int bit) { return (main_options().decimal_options & bit) != 0; }
inline bool has_ibm_flag(int bit) { return (main_options().ibm_flags & bit) != 0; }
// "?CUS": custom fields have an edit menu that offers Cut, copies whole columns and pastes lines as they are.
inline bool is_custom_copy_mode() { return main_options().custom_copy_mode; }
inline char decimal_point_char() { return main_options().decimal_point; }

int language_number();
// The display format that the configuration gives all date fields; none when each field keeps its own.
const std::optional<std::string>& configured_date_format();
// "?CAS" in lower case; 0 when absent.
char configured_case();
int get_pfk_option();
int get_own_flags();
namespace own_flag {
inline constexpr int no_owners = 0x01;
inline constexpr int first_window_in_front = 0x02;
inline constexpr int every_window_in_front = 0x04;
inline constexpr int shown_window_in_front = 0x08;
} // namespace own_flag
inline bool has_own_flag(int bit) { return (get_own_flags() & bit) != 0; }

// "?FON", always 20 characters, and "?STR". SET-CONFIGURATION has both read again.
const std::string& get_fon_switches();
const std::string& get_str_letters();
void forget_font_options();

} // namespace wyn
