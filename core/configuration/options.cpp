#include "core/configuration/options.h"

#include "core/configuration/configuration.h"
#include "core/configuration/system_hooks.h"
#include "core/files/environment.h"
#include "core/text/numbers.h"
#include "core/text/text.h"

#include <utility>

namespace wyn {
namespace {

constexpr size_t font_option_length = 20;

struct Options {
    bool main_set_read = false;
    MainOptions main;
    std::optional<std::string> fon_switches;
    std::optional<std::string> str_letters;
};

Options options;

std::optional<int> number_if_digit_first(std::string_view key) {
    if (!is_digit(config_letter(key))) return std::nullopt;
    return config_number(key);
}

void read_locale_numbers(MainOptions& main) {
    const NumberFormat locale = locale_number_format();
    main.decimal_point = locale.decimal_point;
    main.thousands_separator = locale.thousands_separator;
    main.negative_sign_position = locale.negative_sign_position;
}

void read_options(MainOptions& main) {
    main.decimal_options = config_number("?DEC");
    if (main.decimal_options & decimal_option::comma) std::swap(main.decimal_point, main.thousands_separator);
    main.separate_sign = config_switch("?SGN");
    main.ibm_flags = config_number("?IBM");
    if (main.ibm_flags != 0) main.ibm_flags |= ibm_flag::no_oem_conversion;
    main.century_cutoff = number_if_digit_first("?CEN");
    main.icon_scaling = static_cast<uint8_t>(number_if_digit_first("?OIC").value_or(0));
    main.hide_switch = config_switch("?HID");
    main.grid_switch = config_switch("?GRI");
    main.greyed_icon_switch = config_switch("?IGI");
    const int euro = config_number("?EUR");
    if (euro >= 128 && euro <= 255) main.euro_code = static_cast<uint8_t>(euro);
    main.toolbar_switch = config_switch("?TBF");
    main.current_field_colour = static_cast<uint8_t>(config_number("?CCO"));
    // The locale's numbers win over "?DEC".
    if (config_switch("?NUM")) read_locale_numbers(main);
    main.visual_styles = config_switch("?VST");
    if (main.visual_styles) activate_visual_styles();
    constexpr int copy_mode_bits = 0x03; // the first is an older spelling of the second
    main.custom_copy_mode = (config_number("?CUS") & copy_mode_bits) != 0;
}

int read_language_number() {
    if (const std::optional<std::string> number = config_value("?LNG")) return parse_digits(*number);
    const std::optional<std::string> language = read_environment("KX4LANGUAGE");
    if (!language) return 0;

    constexpr size_t code_length = 2;
    const std::string codes = config_value("?LCD").value_or("");
    int number = 1;
    for (size_t at = 0; at < codes.size(); at += code_length + 1, ++number) {
        if (codes.substr(at, code_length) != language->substr(0, code_length)) continue;
        write_environment(config_prefix() + "LNG", format_number(number));
        return number;
    }
    return 0;
}

std::optional<std::string> read_date_format() {
    std::optional<std::string> value;
    if (language_number() != 0) value = config_value("?D" + format_number(language_number(), 2));
    if (!value) value = config_value("?DTE");
    if (!value) return std::nullopt;

    if (value->starts_with('1')) return locale_date_picture().value_or("MM/DD/YYYY");
    const bool is_format = value->size() == 10 && value->find_first_of("DMY") == 0;
    return is_format ? value : std::nullopt;
}

} // namespace

void read_main_options() {
    if (std::exchange(options.main_set_read, true)) return;
    read_options(options.main);
}

const MainOptions& main_options() { return options.main; }

int language_number() {
    static const int number = read_language_number();
    return number;
}

const std::optional<std::string>& configured_date_format() {
    static const std::optional<std::string> format = read_date_format();
    return format;
}

char configured_case() {
    static const char letter = to_lower_ascii(config_letter("?CAS"));
    return letter;
}

int get_pfk_option() {
    static const int option = config_number("?PFK");
    return option;
}

int get_own_flags() {
    static const int flags = config_number("?OWN");
    return flags;
}

const std::string& get_fon_switches() {
    if (!options.fon_switches) {
        options.fon_switches = config_value("?FON").value_or("");
        options.fon_switches->resize(font_option_length, '0');
    }
    return *options.fon_switches;
}

const std::string& get_str_letters() {
    if (!options.str_letters)
        options.str_letters = config_value("?STR").value_or("abcdeghknopqsuxyz").substr(0, font_option_length);
    return *options.str_letters;
}

void forget_font_options() {
    options.fon_switches.reset();
    options.str_letters.reset();
}

} // namespace wyn
