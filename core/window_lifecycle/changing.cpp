/*
 * Stores a changed window definition and brings the window on the screen into line with it. The
 * old definition is copied first, and each later step compares that copy with the current window
 * to see what there is to do. A name not yet in the table only gets a new entry, without anything
 * being created on the screen. At the end the current panel and field are matched to the window
 * that was current before.
 */
#include "core/window_lifecycle/changing.h"

#include "controls/fills/fills.h"
#include "controls/fills/inch_units.h"
#include "core/menus/menu.h"
#include "core/menus/menu_hooks.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/toolbars/toolbar_parent.h"
#include "core/window_table/window_definition.h"
#include "core/window_table/window_entries.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_scrolling.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// In all of these, `old` is the current window's definition before the change.
bool any_changed(RecordView old, auto... items) { return ((old[items] != current.window[items]) || ...); }

bool becomes_visible(RecordView old) {
    const ShowState show = current.window[window_def::hide_sw];
    // Only shown and hidden ask for a window that does not exist yet; other states leave it
    // uncreated.
    return old[window_def::hide_sw] == ShowState::no_window && (show == ShowState::shown || show == ShowState::hidden);
}

bool create_belatedly() {
    const Window window = current.window;
    if (!create_panel_window()) {
        // Back to the state without a window, so that a later change can try the creation again.
        window.set(window_def::hide_sw, ShowState::no_window);
        return false;
    }
    // Shown served as the request to create; once the window exists, its state is normal. A hidden
    // window stays hidden.
    if (window[window_def::hide_sw] == ShowState::shown) window.set(window_def::hide_sw, ShowState::normal);
    if (const Menu menu = window_menu(window)) fill_window_menu(menu);
    return true;
}

void follow_size(RecordView old) {
    const Window window = current.window;
    // A request to set the scroll bars goes through sizing even if no position, size or cell value
    // has changed.
    const bool sets_bars = window[window_def::sbar_sw] == ScrollBars::set_bars;
    if (!sets_bars && !any_changed(old, window_def::row, window_def::col, window_def::width, window_def::height,
                                   window_def::cell_width, window_def::cell_height, window_def::cell_size))
        return;

    const Restore name{window_table.resize_window_name, window[window_def::name]};
    // The old width and height are held in the table only while size_panel_window runs, then the
    // earlier values return.
    const Restore width{window_table.resize_old_width, old[window_def::width]};
    const Restore height{window_table.resize_old_height, old[window_def::height]};
    // SBAR-SW holds a request here, not a state. A window with paging bars is sized as such, and
    // the request is put back afterwards because follow_scroll_request still has to see it.
    if (sets_bars && old[window_def::sbar_sw] == ScrollBars::paging)
        window.set(window_def::sbar_sw, ScrollBars::paging);
    size_panel_window();
    if (sets_bars) window.set(window_def::sbar_sw, ScrollBars::set_bars);
}

void follow_scroll_request(RecordView old) {
    const ScrollBars request = current.window[window_def::sbar_sw];
    if (request != ScrollBars::scroll && request != ScrollBars::set_bars) return;
    // The request has overwritten the kind of bars the window has, so the old kind is restored
    // before the bars are set.
    current.window.set(window_def::sbar_sw, old[window_def::sbar_sw]);
    if (request == ScrollBars::scroll) {
        // Gets the old displacements, as the window's entry already holds the new ones.
        scroll_client_area(old[window_def::vert_disp], old[window_def::hor_disp]);
        edit_state.keep_scroll_position = true;
    }
    set_window_scroll_bar(position_from_displacement, ScrollBar::vertical);
    set_window_scroll_bar(position_from_displacement, ScrollBar::horizontal);
}

void follow_show_state(RecordView old) {
    // Going to or from the state without a window is not a change of show state; creation is
    // handled by create_belatedly.
    if (!any_changed(old, window_def::hide_sw) || old[window_def::hide_sw] == ShowState::no_window ||
        current.window[window_def::hide_sw] == ShowState::no_window)
        return;
    // The parent goes first: it takes over maximised or minimised, and the child is reset to
    // normal before its own state is applied.
    set_parent_show_state();
    apply_show_state();
}

ReturnCode follow_definition(RecordView old, bool repaint) {
    const bool creates = becomes_visible(old);
    // Creation precedes the other steps, which work on the window. If it fails, none of them run.
    if (creates && !create_belatedly()) return rc::not_found;
    set_window_title_and_icon();
    follow_size(old);
    follow_scroll_request(old);
    if (repaint || any_changed(old, window_def::colr, window_def::cell_width, window_def::cell_height))
        invalidate_field_area(0, 0, whole_window, 0);
    set_parent_window_title();
    follow_show_state(old);
    if (any_changed(old, window_def::system_menu)) set_system_menu_options();
    // Only for a window that existed before this change and had no status bar until now.
    if (!creates && !old[window_def::status_bar] && current.window[window_def::status_bar]) create_status_bar();
    if (any_changed(old, window_def::clip_children)) set_clip_children(current.window[window_def::clip_children]);
    return rc::ok;
}

ReturnCode change_window(RecordView record) {
    // Whichever way this function ends, the caller's window, panel and field are current again.
    const Restore selection{current};
    const Window window = find_window(record[window_def::name]);
    if (!window) {
        select_window(add_window_from(record));
        convert_total_size();
        return rc::ok;
    }
    if (window != current.window) {
        select_window(window);
        select_window_panel();
    }
    const Bytes entry = entry_of(window);
    // A true copy is needed, since store_window_def overwrites the entry that these bytes come
    // from.
    std::vector<uint8_t> old{entry.begin(), entry.end()};
    store_window_def(window, record);
    convert_total_size();
    return follow_definition(RecordView::within(old), record[window_def::sbar_sw] == ScrollBars::repaint);
}

} // namespace

ReturnCode set_window_def(RecordView record) {
    const ReturnCode result = change_window(record);
    // The changed window may be the current one and now name another panel, so the panel is
    // selected anew. A field of a different panel is then dropped.
    if (const Name panel = current.window[window_def::panel_name]; panel.given()) select_loaded_panel(panel);
    if (current.field.panel() != current.panel) current.field = {};
    return result;
}

void convert_total_size() {
    const Window& window = current.window;
    if (!window[window_def::size_in_hundredths]) return;
    const CellCount cells = hundredths_inch_to_cells(window[window_def::tot_width], window[window_def::tot_height]);
    window.set(window_def::tot_width, cells.columns);
    window.set(window_def::tot_height, cells.rows);
    // Marks the totals as cells; without this a second call would convert them again.
    window.set(window_def::size_in_hundredths, false);
}

} // namespace wyn
