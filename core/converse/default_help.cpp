#include "core/converse/default_help.h"

#include "core/api/call_api_function.h"
#include "core/configuration/configuration.h"
#include "core/text/text.h"
#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int help_columns = 70;
constexpr int help_rows = 15;
constexpr int bar_columns = 2;
constexpr int cell_tenths = 10;
constexpr int16_t line_field_id = 1;
constexpr int16_t bar_field_id = 2;

constexpr std::array<KeyCode, 18> help_cursor_keys{
    key::left, key::right, key::up,   key::down,      key::tab,       key::backtab,
    key::none, key::none,  key::del,  key::backspace, key::none,      key::insert,
    key::home, key::end,   key::pgup, key::pgdn,      key::ctrl_left, key::ctrl_right,
};

std::string_view as_words(std::span<const int16_t> words) {
    return {reinterpret_cast<const char*>(words.data()), words.size_bytes()};
}

RecordBuffer without_variable_items(const Layout& layout) {
    RecordBuffer record{layout};
    record.empty_variable_items();
    return record;
}

bool open_help_window(Name name) {
    constexpr int position = 20;
    RecordBuffer window = without_variable_items(window_def::layout);
    window.resize(Part::numeric, window_def::entry_num_len);
    for (const Word item : {window_def::width, window_def::tot_width}) window.set(item, help_columns);
    for (const Word item : {window_def::height, window_def::tot_height}) window.set(item, help_rows);
    for (const Word item : {window_def::row, window_def::col}) window.set(item, position);
    window.set(window_def::title_rows, -1);
    window.set(window_def::name, name);
    window.set(window_def::bor_type, WindowBorder::dialog);
    window.assign(window_def::title, "Help");
    return call_api_function(Function::open_window, window.address()) == rc::ok;
}

void define_panel(Name name) {
    RecordBuffer panel = without_variable_items(panel_def::layout);
    panel.set(panel_def::width, help_columns);
    panel.set(panel_def::height, help_rows);
    panel.set(panel_def::name, name);
    panel.assign(panel_def::curs_keys, as_words(help_cursor_keys));
    panel.assign(panel_def::ctrl_keys, as_words({&key::escape, 1}));
    call_api_function(Function::set_panel_def, panel.address());
}

void define_line_field() {
    constexpr int line_length = 80;
    RecordBuffer field = without_variable_items(field_def::layout);
    field.set(field_def::id, line_field_id);
    field.set(field_def::width, (help_columns - bar_columns) * cell_tenths);
    field.set(field_def::height, cell_tenths);
    field.set(field_def::max_len, line_length);
    field.set(field_def::prog_len, line_length);
    field.set(field_def::output, Protection::protect);
    call_api_function(Function::set_field_def, field.address());
}

void define_scroll_bar() {
    RecordBuffer field = without_variable_items(field_def::layout);
    field.set(field_def::id, bar_field_id);
    field.set(field_def::col, help_columns - bar_columns);
    field.set(field_def::width, bar_columns * cell_tenths);
    field.set(field_def::height, help_rows * cell_tenths);
    field.set(field_def::output, Protection::display_only);
    field.set(field_def::ctrl_type, ControlKind::vertical_scroll_bar);
    call_api_function(Function::set_field_def, field.address());
}

void define_rows(std::string_view file_name) {
    constexpr int most_lines = 999;
    RecordBuffer repeat = without_variable_items(repeat_def::layout);
    repeat.set(repeat_def::id, 1);
    repeat.set(repeat_def::width, help_columns * cell_tenths);
    repeat.set(repeat_def::height, help_rows * cell_tenths);
    repeat.set(repeat_def::vert_occ, most_lines);
    repeat.set(repeat_def::vert_bar_id, bar_field_id);
    repeat.set(repeat_def::fld_cnt, 1);
    repeat.assign(repeat_def::base_ids, as_words({&line_field_id, 1}));
    repeat.resize(Part::variable, sizeof line_field_id + repeat_def::file_name.offset + file_name.size());

    const RecordView source = repeat_def::source(repeat);
    source.set(repeat_def::file_ind, repeat_def::from_file);
    source.set(repeat_def::file_len, std::ssize(file_name));
    source.set(repeat_def::file_name, file_name);
    call_api_function(Function::set_repeat_def, repeat.address());
}

} // namespace

bool open_default_help(Name name) {
    if (!open_help_window(name)) return false;
    define_panel(name);
    define_line_field();
    define_scroll_bar();
    define_rows(std::string{trimmed(name.text())} + '.' + config_prefix());
    return true;
}

} // namespace wyn
