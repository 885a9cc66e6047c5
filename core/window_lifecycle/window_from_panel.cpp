// Opening a window that takes its name, size and style from a panel.
#include "core/menus/menu_functions.h"
#include "core/panels/current.h"
#include "core/panels/panel_definition.h"
#include "core/panels/panel_store.h"
#include "core/toolbars/toolbar_parent.h"
#include "core/window_lifecycle/changing.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_definition.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/record_buffer.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

template <class Item>
struct Inherited {
    Item from_panel;
    Item to_window;
};

constexpr Inherited<Word> inherited_words[] = {
    {panel_def::width, window_def::width},
    {panel_def::height, window_def::height},
    {panel_def::row, window_def::row},
    {panel_def::col, window_def::col},
    {panel_def::title_rows, window_def::title_rows},
    {panel_def::menu_rows, window_def::menu_rows},
};

constexpr Inherited<Byte> inherited_bytes[] = {
    {panel_def::cell_size, window_def::cell_size},     {panel_def::div_width, window_def::div_width},
    {panel_def::div_height, window_def::div_height},   {panel_def::colr, window_def::colr},
    {panel_def::system_menu, window_def::system_menu},
};

constexpr Inherited<Flag> inherited_options[] = {
    {panel_def::text_no_title_bar, window_def::text_no_title_bar},
    {panel_def::text_no_system_menu, window_def::text_no_system_menu},
    {panel_def::text_ignore_cell_size, window_def::text_ignore_cell_size},
    {panel_def::text_no_top_border, window_def::text_no_top_border},
    {panel_def::use_3d_effects, window_def::use_3d_effects},
    {panel_def::size_in_hundredths, window_def::size_in_hundredths},
    {panel_def::size_children_to_fit, window_def::size_children_to_fit},
    {panel_def::minimum_window_size, window_def::minimum_size},
    {panel_def::window_help, window_def::context_help},
    {panel_def::clip_children, window_def::clip_children},
    {panel_def::toolbar_sunken_border, window_def::toolbar_sunken_border},
    {panel_def::position_in_pixels, window_def::position_in_pixels},
    {panel_def::anchor_fields, window_def::anchored},
    {panel_def::no_visibility_adjustment, window_def::no_visibility_adjustment},
};

void inherit(const Window& window, const Panel& panel, const auto& items) {
    for (const auto& item : items) window.set(item.to_window, panel[item.from_panel]);
}

// The panel's position becomes the window's, and the panel goes to the window's origin.
void inherit_measures(const Window& window, const Panel& panel) {
    inherit(window, panel, inherited_words);
    panel.set(panel_def::row, 0);
    panel.set(panel_def::col, 0);

    const bool scrolls = panel[panel_def::tot_width] != 0 && panel[panel_def::tot_height] != 0;
    window.set(window_def::tot_width, panel[scrolls ? panel_def::tot_width : panel_def::width]);
    window.set(window_def::tot_height, panel[scrolls ? panel_def::tot_height : panel_def::height]);
    if (panel[panel_def::cell_width] != 0) window.set(window_def::cell_width, panel[panel_def::cell_width]);
    if (panel[panel_def::cell_height] != 0) window.set(window_def::cell_height, panel[panel_def::cell_height]);
}

void inherit_style(const Window& window, const Panel& panel, ShowState show) {
    inherit(window, panel, inherited_bytes);
    inherit(window, panel, inherited_options);
    window.set(window_def::panel_name, panel.name());
    window.set(window_def::menu_name, panel[panel_def::menu_name]);
    window.set(window_def::bor_type, panel[panel_def::win_bor_type]);
    window.set(window_def::status_bar,
               panel[panel_def::message_in_status_bar] && panel[panel_def::msg_len] != panel_def::main_status_bar);
    if (panel[panel_def::vertical_scroll_repeat]) window.set(window_def::sbar_sw, ScrollBars::repeat);

    if (panel[panel_def::popup_menu]) show = ShowState::popup_menu;
    if (panel[panel_def::hide]) show = ShowState::hidden;
    window.set(window_def::hide_sw, show);
}

// The current window has no Windows window yet, and the current panel has just been loaded into it.
bool build_window_for_panel(RecordView position, ShowState show) {
    const Window window = current.window;
    const Panel panel = current.panel;
    if (position) apply_panel_position(position);
    else window.set(window_def::text_autosize, panel[panel_def::text_autosize]);
    inherit_measures(window, panel);
    inherit_style(window, panel, show);
    convert_total_size();
    if (!panel[panel_def::title].empty()) set_window_title(panel[panel_def::title]);

    const Name toolbar = panel[panel_def::toolbar_name];
    if ((toolbar.given() || window[window_def::status_bar]) && !put_under_toolbar(toolbar)) return false;
    if (show != ShowState::no_window && !create_panel_window()) return false;
    if (panel[panel_def::menu_rows] != 0 && panel[panel_def::menu_name].given()) read_menu(panel[panel_def::menu_name]);

    note_window_opened();
    if (window[window_def::system_menu] != 0) set_system_menu_options();
    return true;
}

} // namespace

ReturnCode open_panel_window(const Name& panel, RecordView position, int owner_id, ShowState show) {
    const CurrentObjects before = current;
    const RecordBuffer record{window_def::layout};
    record.set(window_def::name, panel);
    record.set(window_def::ownr_id, owner_id);
    record.set(window_def::hide_sw, ShowState::no_window);
    if (open_window(record.view()) != rc::ok) return rc::not_found;

    const int id = current.window[window_def::window_id];
    if (is_loaded(load_panel(panel)) && build_window_for_panel(position, show)) return rc::ok;
    close_window_tree(id);
    current = before;
    return rc::not_found;
}

} // namespace wyn
