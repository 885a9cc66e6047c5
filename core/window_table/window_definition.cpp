#include "core/window_table/window_definition.h"

#include "core/panels/current.h"
#include "core/panels/record_parts.h"
#include "core/window_table/window_entries.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/window_def.h"

#include <string>

namespace wyn {
namespace {

constexpr size_t max_caption_length = 200;
// In the TITLE-ROWS of a GET-WINDOW-DEF record.
constexpr int tab_query = -1;

// Puts items of an entry back when it goes.
template <class Item>
class [[nodiscard]] Kept {
public:
    Kept(const Window& window, Item item) : window_{window}, item_{item}, value_{window[item]} {}
    ~Kept() { window_.set(item_, value_); }

private:
    Window window_;
    Item item_;
    decltype(Window{}[std::declval<Item>()]) value_;
};

void store_title(const Window& window, RecordView record) {
    const ConstBytes title = record.part(Part::variable);
    widen_title_area(window, round_up_even(title.size()));
    const Bytes area = window.part(Part::variable);
    if (!title.empty()) copy_padded(area, as_text(title), 0);
    if (!record.has(window_def::title.length())) return;

    const size_t length = std::min(as_size(record[window_def::title.length()]), area.size());
    window.set(window_def::title.length(), length);
    fill_bytes(slice(area, length), 0);
}

void answer_tab_query(RecordView record, const Window& window, int tab_number) {
    const Restore selection{current.window, window};
    if (!window[window_def::has_tab_control]) record.set(window_def::menu_rows, tab_index_of_window() + 1);
    else if (tab_number > 0) record.set(window_def::menu_name, tab_page_window_name(tab_number - 1));
}

void fill_title(RecordView record, const Window& window) {
    if (!asks_for_whole_variable_part(record, 1)) {
        copy_bytes(record.bytes(window_def::title), window.bytes(window_def::title));
        return;
    }
    const size_t length = copy_part(record, window, Part::variable);
    record.set(record_head::var_len, length);
    record.set(window_def::title.length(), std::min(length, window[window_def::title].size()));
}

} // namespace

Window add_window_from(RecordView record) {
    const Window window = append_window_entry();
    store_window_def(window, record);
    const ScrollBars bars = window[window_def::sbar_sw];
    if (bars == ScrollBars::scroll || bars == ScrollBars::set_bars) window.set(window_def::sbar_sw, {});
    return window;
}

void store_window_def(const Window& window, RecordView record) {
    // A record that was not fetched from this entry must not cut it off from its panels and its Windows window.
    const Kept id{window, window_def::window_id};
    const Kept handle{window, window_def::handle};
    const Kept x_scale{window, window_def::x_scale};
    const Kept y_scale{window, window_def::y_scale};
    const Kept paint_state{window, window_def::paint_sw};
    const InitState init_state = window[window_def::init_sw];
    const ScrollBars bars = window[window_def::sbar_sw];

    copy_part(window, record, Part::numeric);
    copy_part(window, record, Part::character);
    store_title(window, record);

    if (init_state != InitState::done) window.set(window_def::init_sw, init_state);
    if (window[window_def::sbar_sw] == ScrollBars::repaint) window.set(window_def::sbar_sw, bars);
}

ReturnCode get_window_def(RecordView record) {
    const Name name = record[window_def::name];
    const int id = record[window_def::window_id];
    const Window window = !name.empty() ? find_window(name) : id != 0 ? find_window(id) : first_window();
    if (!window) return rc::not_found;

    const bool asks_for_tab = record[window_def::title_rows] == tab_query;
    const int tab_number = record[window_def::menu_rows];
    copy_part(record, window, Part::numeric);
    copy_part(record, window, Part::character);
    if (asks_for_tab && window[window_def::bor_type] == WindowBorder::tab) answer_tab_query(record, window, tab_number);
    fill_title(record, window);
    return rc::ok;
}

void set_window_title(std::string_view title) {
    const std::string text{slice(title, 0, max_caption_length)}; // it may lie in the table
    const Window& window = current.window;
    const size_t old_length = window[window_def::title].size();
    if (text.size() > old_length) {
        widen_title_area(window, window.part(Part::variable).size() + text.size() - old_length);
        window.set(window_def::title.length(), text.size());
    }
    copy_padded(window.bytes(window_def::title), text, 0);
}

void set_window_caption(std::string_view title) {
    set_window_title(title);
    set_window_title_and_icon();
}

} // namespace wyn
