/*
 * Carries pane sizes, the main window's place and the template name from one session to the next
 * through the registry. Loading fills panes, with the present values as fallbacks. Saving reads
 * the live window definitions instead, once a maximised or minimised main window has been put back
 * to normal. Numbers are stored as text, of which loading uses the first five digits.
 */
#include "editor/session/settings.h"

#include "core/configuration/configuration.h"
#include "core/files/registry.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"

namespace wyn::editor {
namespace {

constexpr int setting_digits = 5;
// What a value may take, with its closing zero; a longer one counts as missing.
constexpr size_t number_capacity = 20;
constexpr size_t template_name_capacity = 256;

std::string editor_key() { return "Software\\Vantor\\" + config_prefix() + "\\Editor"; }

// The number that the value's first five digits make, wherever they stand in it.
int saved_number(const std::string& setting, int otherwise) {
    const std::optional<std::string> text = read_registry_string(editor_key(), setting, number_capacity);
    if (!text) return otherwise;
    std::string digits;
    // Characters other than digits are skipped, so "x640" gives 640, and "1234567" is cut to
    // 12345.
    for (const char c : *text)
        if (is_digit(c) && digits.size() < setting_digits) digits += c;
    return parse_digits(digits);
}

void save_number(const std::string& setting, int value) {
    // A negative value is stored as 0, because loading skips the minus sign and would turn -8 into
    // 8.
    write_registry_string(editor_key(), setting, format_number(std::max(value, 0), setting_digits));
}

// Only a window in its normal state tells the size that it is to come back to.
MinMax restore_main_window() {
    const RecordBuffer window = read_window_def(window_name::main);
    const ShowState state = window[window_def::hide_sw];
    if (state != ShowState::maximised && state != ShowState::minimised) return MinMax::normal;
    // state keeps the old value, so the window can go back to normal here and its former state
    // still be answered.
    window.set(window_def::hide_sw, ShowState::normal);
    set_window_def(window);
    return state == ShowState::maximised ? MinMax::maximised : MinMax::minimised;
}

} // namespace

void load_editor_settings() {
    panes.width = saved_number("Width", panes.width);
    panes.height = saved_number("Height", panes.height);
    panes.row = saved_number("Row", panes.row);
    panes.col = saved_number("Col", panes.col);
    panes.min_max = static_cast<MinMax>(saved_number("MinMax", static_cast<int>(panes.min_max)));
    panes.property_column_width = saved_number("PropWidth", panes.property_column_width);
    panes.property_pane_height = saved_number("PropHeight", panes.property_pane_height);

    const std::string name = read_registry_string(editor_key(), "GenTemplate", template_name_capacity).value_or("");
    // A missing value and an empty one both arrive here as an empty name, and leave the current
    // template as it was.
    if (!name.empty()) current_template_name = name;
}

void save_editor_settings() {
    // Has to precede the reads below, or the saved width and height would be those of the
    // maximised or minimised window.
    const MinMax min_max = restore_main_window();
    const RecordBuffer main = read_window_def(window_name::main);
    const RecordBuffer properties = read_window_def(window_name::property_frame);
    save_number("Width", main[window_def::width]);
    save_number("Height", main[window_def::height]);
    save_number("Row", main[window_def::row]);
    save_number("Col", main[window_def::col]);
    save_number("MinMax", static_cast<int>(min_max));
    save_number("PropWidth", properties[window_def::width]);
    save_number("PropHeight", properties[window_def::height]);
    write_registry_string(editor_key(), "GenTemplate", current_template_name);
}

} // namespace wyn::editor
