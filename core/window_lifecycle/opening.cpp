#include "core/window_lifecycle/opening.h"

#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/converse_record/converse_record.h"
#include "core/menus/menu_functions.h"
#include "core/panels/current.h"
#include "core/text/numbers.h"
#include "core/toolbars/toolbar_parent.h"
#include "core/window_lifecycle/changing.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_table/window_definition.h"
#include "core/window_table/window_entries.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/record_buffer.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int default_cell_width = 8;
constexpr int default_cell_height = 16;
constexpr int internal_window_width = 80;
constexpr int internal_window_height = 25;

void default_cell_size(RecordView record) {
    if (record[window_def::cell_width] == 0 || record[window_def::cell_height] == 0)
        record.set(window_def::cell_height, default_cell_height);
    if (record[window_def::cell_width] == 0) record.set(window_def::cell_width, default_cell_width);
}

// A status bar lies in the toolbar parent, so asking for one asks for a parent.
bool wants_toolbar_parent(RecordView record) {
    const bool is_parent = is_toolbar_parent_name(record[window_def::name]);
    if (record[window_def::status_bar] && record[window_def::toolbar_rows] == 0 && !is_parent)
        record.set(window_def::toolbar_rows, no_toolbar_panel);
    return record[window_def::toolbar_rows] != 0;
}

void complete_definition(const Window& window) {
    // A record too short to have a cell size leaves it to the entry.
    default_cell_size(RecordView::within(entry_of(window)));
    convert_total_size();
    if (window[window_def::tot_width] == 0) window.set(window_def::tot_width, window[window_def::width]);
    if (window[window_def::tot_height] == 0) window.set(window_def::tot_height, window[window_def::height]);
    window.set(window_def::init_sw, InitState::pending);
    if (window[window_def::hide_sw] == ShowState::popup_menu && window[window_def::menu_rows] == 0)
        window.set(window_def::hide_sw, ShowState::normal);
}

bool open_defined_window(RecordView record) {
    default_cell_size(record);
    const bool name_taken = static_cast<bool>(find_window(record[window_def::name]));
    if (name_taken && !config_switch("?DUP")) return false;

    Window parent;
    if (wants_toolbar_parent(record)) {
        parent = open_toolbar_parent_window(record);
        if (!parent) return false;
    }
    const int id = lowest_free_window_id();
    if (name_taken && id != 0) record.set(window_def::name, std::string_view{"winid" + format_number(id, 3)});

    if (!open_added_window(add_window_from(record))) {
        if (parent) close_window_tree(parent[window_def::window_id]);
        return false;
    }
    parent.set(window_def::name, toolbar_parent_name(id));
    return true;
}

} // namespace

bool open_added_window(const Window& window) {
    const int id = lowest_free_window_id();
    if (id == 0) {
        erase_window_entry(window);
        return false;
    }
    window.set(window_def::window_id, id);
    move_window_to_front(window);
    select_window(window);
    complete_definition(window);

    if (window[window_def::hide_sw] != ShowState::no_window && !create_panel_window()) {
        remove_window_entry(id);
        return false;
    }
    if (window[window_def::menu_rows] != 0 && window[window_def::menu_name].given())
        read_menu(window[window_def::menu_name]);
    if (window[window_def::system_menu] != 0) set_system_menu_options();
    current.panel = {};
    current.field = {};
    return true;
}

ReturnCode open_window(RecordView record) {
    read_main_options();
    forget_converse_record();
    if (record[window_def::width] == 0 && record[window_def::panel_name].given()) {
        return open_panel_window(record[window_def::panel_name], {}, record[window_def::ownr_id],
                                 record[window_def::hide_sw]);
    }
    const CurrentObjects before = current;
    if (open_defined_window(record)) return rc::ok;
    current = before;
    return rc::not_found;
}

void ensure_internal_window(const Name& name, InternalWindowFor purpose) {
    if (first_window()) return;
    RecordBuffer record{window_def::layout};
    record.resize(window_def::title, 0);
    record.set(window_def::name, name);
    record.set(window_def::width, internal_window_width);
    record.set(window_def::height, internal_window_height);
    if (purpose == InternalWindowFor::menu) {
        record.set(window_def::bor_type, WindowBorder::main);
        record.set(window_def::menu_rows, window_def::has_menu);
    }
    open_window(record.view());
}

} // namespace wyn
