#include "core/api/handlers.h"
#include "core/menus/menu_functions.h"
#include "core/menus/menu_record.h"
#include "core/window_lifecycle/opening.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/name_def.h"

namespace wyn {
namespace {

ReturnCode reselecting_window_panel(ReturnCode result) {
    if (result == rc::ok) reselect_window_panel();
    return result;
}

} // namespace

ReturnCode handle_set_menu_def(void* record) {
    const RecordView definition = menu_def_view(record);
    ensure_internal_window(definition[menu_def::name], InternalWindowFor::menu);
    return reselecting_window_panel(set_menu_def(definition));
}

ReturnCode handle_read_menu(void* record) {
    const Name name = name_def::view(record)[name_def::name];
    ensure_internal_window(name);
    return reselecting_window_panel(read_menu(name));
}

ReturnCode handle_write_menu(void*) { return write_menu(); }

// A window without a menu is no failure here: the record is left as it was.
ReturnCode handle_get_menu_def(void* record) {
    get_menu_def(menu_def_view(record));
    return rc::ok;
}

ReturnCode handle_set_menu_option(void* record) {
    return reselecting_window_panel(set_menu_option(RecordView::of(record)));
}
ReturnCode handle_get_menu_option(void* record) { return get_menu_option(RecordView::of(record)); }
ReturnCode handle_insert_menu_option(void* record) {
    return reselecting_window_panel(insert_menu_option(RecordView::of(record)));
}
ReturnCode handle_delete_menu_option(void* record) {
    return reselecting_window_panel(delete_menu_option(RecordView::of(record)));
}

ReturnCode handle_clear_menu(void*) {
    clear_menu();
    return reselecting_window_panel(rc::ok);
}

} // namespace wyn
