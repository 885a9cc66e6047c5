// The functions on a menu as a whole.
#include "core/menus/menu_functions.h"
#include "core/menus/menu_hooks.h"
#include "core/menus/menu_record.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/panels/panel_store.h"
#include "core/panels/record_parts.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/menu_option.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The result may also be a panel; callers check the kind before they use it as a menu.
HeapObject own_object(const Name& name) { return find_loaded_object(name, current.window[window_def::window_id]); }

// False when the heap is full.
Menu new_menu(const Name& name, ConstBytes record) {
    Menu menu{alloc_named_object(ObjectKind::menu, current.window[window_def::window_id], name, record.size())};
    copy_bytes(menu.record(), record);
    return menu;
}

void install_menu(const Menu& menu) {
    // Both set_menu_def and read_menu end here, whether the menu is new or was loaded before.
    menu.set(menu_def::draw_sw, 1);
    if (follows_window_menu()) fill_window_menu(menu);
    current.window.set(window_def::menu_rows, window_def::has_menu);
    // window_menu looks the menu up by this name, so the menu serves the window only once it is
    // set.
    current.window.set(window_def::menu_name, head_of(menu.block())[object_head::name]);
}

// Parts never shrink.
bool widen_part(const Menu& menu, Part which, size_t size) {
    // The new room opens at the part's old end, so its contents keep their offsets: from 30 to 40
    // bytes, 10 zero bytes open at offset 30. A smaller size changes nothing and counts as
    // success.
    const size_t old_size = menu.part(which).size();
    return size <= old_size || menu.resize_part(which, old_size, static_cast<ptrdiff_t>(size - old_size));
}

bool widen_fixed_parts(const Menu& menu, RecordView record) {
    // The character part is kept even: 33 bytes ask for 34.
    return widen_part(menu, Part::numeric, record.part(Part::numeric).size()) &&
           widen_part(menu, Part::character, round_up_even(record.part(Part::character).size()));
}

// The lens words that give the layout of an option.
Bytes option_layout(RecordView definition) {
    // The range runs from the first layout word through the last, so the layout can be copied or
    // tested in one piece.
    return slice(definition.part(Part::lens), menu_def::optn_len.offset,
                 menu_def::text_len.offset + sizeof(int16_t) - menu_def::optn_len.offset);
}

bool store_definition(const Menu& menu, RecordView record) {
    // Counted from the options themselves; the same number sizes the second attempt below and
    // becomes the stored count.
    const size_t count = menu_options(record).size();
    // Room that the record does not use is dropped when the file could not hold it.
    if (!widen_part(menu, Part::variable, round_up_even(record.part(Part::variable).size())) &&
        !widen_part(menu, Part::variable, round_up_even(count * menu_def::option_size(record))))
        return false;

    // Nothing is overwritten before this point, so a failure above leaves the old definition
    // readable.
    copy_bytes(option_layout(menu.definition()), option_layout(record));
    copy_parts(menu, record);
    // Set after the parts are copied, so that this count stands whatever came with them.
    menu.set(menu_def::option_cnt, count);
    return true;
}

// From another window, from the program or from the panel files.
std::vector<uint8_t> find_menu_record(const Name& name) {
    // A loaded object comes before the files, even one that belongs to another window.
    const HeapObject object = find_loaded_object(name, any_window);
    if (!object) return read_record(name);
    // A loaded panel of that name ends the search; the files are not asked.
    if (is_kind(object, ObjectKind::panel)) return {};
    return {body_of(object).begin(), body_of(object).end()};
}

// A record with room but no option layout takes the options as they are stored.
bool asks_for_stored_layout(RecordView record) {
    return !record.part(Part::variable).empty() &&
           std::ranges::all_of(option_layout(record), [](uint8_t byte) { return byte == 0; });
}

void fill_options(RecordView record, const Menu& menu) {
    const std::vector<RecordView> options = menu.options();
    // Stops at the shorter of the two: of 12 options, a record with room for 10 gets the first 10.
    // Entries beyond the menu's last option are not touched here.
    for (size_t position = 0; position < std::min(options.size(), option_capacity(record)); ++position)
        copy_menu_option(menu_def::option(record, position), options[position]);
}

} // namespace

ReturnCode set_menu_def(RecordView record) {
    // From here on the current window is the one that carries the menu, so ownership, lookup and
    // the window's menu items all refer to it.
    const MenuWindowScope scope;
    const Name name = record[menu_def::name];
    const HeapObject loaded = own_object(name);
    if (!current.window || (loaded && !is_kind(loaded, ObjectKind::menu))) return rc::not_found;

    const Menu menu = loaded ? Menu{loaded} : new_menu(name, empty_menu_record());
    if (!menu || (loaded && !widen_fixed_parts(menu, record)) || !store_definition(menu, record)) {
        // Only a menu made by this call is freed. One that was loaded before stays with its old
        // contents, though it may have gained room.
        if (menu && !loaded) free_object(menu.block());
        return rc::no_memory;
    }
    install_menu(menu);
    return rc::ok;
}

ReturnCode get_menu_def(RecordView record) {
    const Menu menu = current_menu();
    if (!menu) return rc::not_found;
    copy_part(record, menu, Part::numeric);
    copy_part(record, menu, Part::character);
    if (asks_for_stored_layout(record)) {
        // The options are taken over as one block, and var_len tells the program how much was
        // copied.
        record.set(record_head::var_len, copy_part(record, menu, Part::variable));
        // Copied after the test above, which depends on these words being zero. Now they describe
        // the options just delivered.
        copy_bytes(option_layout(record), option_layout(menu.definition()));
    } else {
        fill_options(record, menu);
    }
    return rc::ok;
}

ReturnCode read_menu(const Name& name) {
    const MenuWindowScope scope;
    // A menu that this window already has loaded is installed again as it is, without reading the
    // files.
    const HeapObject loaded = own_object(name);
    if (!current.window || (loaded && !is_kind(loaded, ObjectKind::menu))) return rc::not_found;

    Menu menu{loaded};
    if (!menu) {
        std::vector<uint8_t> record = find_menu_record(name);
        // Checked before the bytes become a heap object, since other functions follow the lengths
        // and counts in the record.
        if (!is_sound_menu_record(record)) return rc::not_found;
        menu = new_menu(name, record);
        if (!menu) return rc::no_memory;
    }
    install_menu(menu);
    return rc::ok;
}

ReturnCode write_menu() {
    const Menu menu = current_menu();
    // With no menu there is nothing to write, and that counts as success.
    if (!menu) return rc::ok;
    const ReturnCode result = write_record(head_of(menu.block())[object_head::name], menu.record());
    // Done after a failed write as well; the result is held until then.
    reopen_file();
    return result;
}

void clear_menu() {
    const MenuWindowScope scope;
    const Window window = current.window;
    // The menu is looked up by the window's menu name, so it must be freed before that name is
    // cleared below.
    if (const Menu menu = window_menu(window); menu && window[window_def::menu_rows] != 0) {
        free_object(menu.block());
        if (follows_window_menu()) destroy_window_menu();
    }
    // These are reset even when no menu was loaded, so a leftover name or row count does not
    // survive.
    window.set(window_def::menu_rows, 0);
    window.set(window_def::menu_name, Name{});
    window.set(window_def::has_menu_accelerators, false);
}

void reselect_window_panel() {
    if (!current.window) return;
    const Panel panel = loaded_panel(current.window[window_def::panel_name]);
    // A panel that is current already is not selected again, which leaves its current field alone.
    if (panel && panel != current.panel) select_window_panel();
}

} // namespace wyn
