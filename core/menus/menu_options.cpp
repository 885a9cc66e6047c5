// The functions on single options of a menu.
#include "core/menus/menu_functions.h"
#include "core/menus/menu_hooks.h"
#include "core/menus/menu_record.h"
#include "core/panels/record_parts.h"
#include "core/text/text.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/menu_option.h"

namespace wyn {
namespace {

// The state `add` asks for a new option even if the id is in use. For inserting and deleting,
// which need a match, it therefore leads to not_found.
std::optional<size_t> find_match(const Menu& menu, RecordView record, Word id) {
    if (record[menu_option::state] == MenuOptionState::add) return std::nullopt;
    return menu.find_option(record[id]);
}

void write_option(const Menu& menu, size_t position, RecordView record) {
    const RecordView option = menu_def::option(menu, position);
    // Blanked first, so that no old name or text remains where the record brings none.
    option.set(menu_option::name, "");
    option.set(menu_option::text, "");
    copy_menu_option(option, record);
    // `add` is a request and not a state to keep; stored, it would come back to the program as the
    // option's state.
    if (option[menu_option::state] == MenuOptionState::add) option.set(menu_option::state_byte, 0);
    menu.set(menu_def::draw_sw, 1);
}

// `alone`: the change leaves every other item of the Windows menu where it is.
void show_change(const Menu& menu, size_t position, MenuChange change, bool alone) {
    if (!follows_window_menu()) return;
    // A single change goes by position, which fits the Windows menu only in tree order. Otherwise
    // the whole menu is built anew.
    if (alone && is_in_tree_order(menu.options())) apply_menu_option(menu, position, change);
    else fill_window_menu(menu);
}

// A command may become a line and back in its place; a change of owner, or to or from a submenu, moves items.
void modify_option(const Menu& menu, size_t position, RecordView record) {
    const RecordView option = menu_def::option(menu, position);
    // Both lambdas read through the view, so the same call gives the old values before
    // write_option and the new ones after it. The view stays valid because nothing is resized in
    // between.
    const auto place_and_kind = [&] { return std::pair{option[menu_option::ownr_id], option[menu_option::type]}; };
    const auto is_submenu = [&] { return option[menu_option::type] == MenuOptionType::submenu; };
    const auto before = place_and_kind();
    const bool was_submenu = is_submenu();
    write_option(menu, position, record);
    const auto after = place_and_kind();
    // A command under owner 20 that becomes a line and stays under 20 is changed in place. The
    // same change with owner 0 rebuilds the menu.
    const bool in_place =
        after == before || (after.first == before.first && after.first != 0 && !was_submenu && !is_submenu());
    show_change(menu, position, MenuChange::modified, in_place);
}

ReturnCode add_option(const Menu& menu, size_t position, RecordView record) {
    // Without an option layout the size is 0 and no place could be worked out.
    const size_t size = menu_def::option_size(menu);
    if (size == 0) return rc::not_found;
    // Asked before the gap opens, while the list holds only finished options.
    const bool was_in_order = is_in_tree_order(menu.options());
    // The count is tested first, so a full menu is not resized. With options of 60 bytes, position
    // 3 opens bytes 180 to 239.
    if (menu[menu_def::option_cnt] == INT16_MAX ||
        !menu.resize_part(Part::variable, position * size, static_cast<ptrdiff_t>(size)))
        return rc::no_memory;
    // Counted before show_change, which reads the list again and must find the new option in it.
    menu.add(menu_def::option_cnt, 1);
    write_option(menu, position, record);
    show_change(menu, position, MenuChange::added, was_in_order);
    return rc::ok;
}

// Behind the owner's last option with all that belongs to it; at the end when there is no such owner.
size_t place_for_new_option(const Menu& menu, int owner_id) {
    const std::vector<RecordView> options = menu.options();
    // Runs backwards. With option 1, its child 2 and then option 3, a new child of 1 meets 2 first
    // and goes to position 2, in front of 3. Owner 0 skips the loop.
    for (size_t position = options.size(); owner_id != 0 && position-- > 0;) {
        // Matching the owner itself serves an owner that has no options yet.
        if (options[position][menu_option::id] == owner_id || options[position][menu_option::ownr_id] == owner_id)
            return menu_subtree_end(options, position);
    }
    return options.size();
}

RecordView requested_option(RecordView record) {
    const std::string_view name = trimmed(record[menu_option::name]);
    // The name counts only when the id is 0; a given id decides alone, even if it matches nothing.
    if (record[menu_option::id] != 0 || name.empty()) return find_menu_option(record[menu_option::id]);
    for (const RecordView& option : current_menu().options())
        if (trimmed(option[menu_option::name]) == name) return option;
    return {};
}

} // namespace

ReturnCode set_menu_option(RecordView record) {
    const MenuWindowScope scope;
    const Menu menu = current_menu();
    if (!menu) return rc::not_found;
    if (const auto position = find_match(menu, record, menu_option::id)) {
        modify_option(menu, *position, record);
        return rc::ok;
    }
    // An option with id 0 is not added, not even on request.
    if (record[menu_option::id] == 0) return rc::not_found;
    return add_option(menu, place_for_new_option(menu, record[menu_option::ownr_id]), record);
}

// The record's OWNR-ID names the option to insert before, and comes back as their common owner.
ReturnCode insert_menu_option(RecordView record) {
    const MenuWindowScope scope;
    const Menu menu = current_menu();
    const auto position = find_match(menu, record, menu_option::ownr_id);
    if (!position) return rc::not_found;
    // If the record names option 5 and that belongs to 2, the record comes back with 2 and the new
    // option takes the place of 5. The record is changed even when adding then fails.
    record.set(menu_option::ownr_id, menu_def::option(menu, *position)[menu_option::ownr_id]);
    return add_option(menu, *position, record);
}

ReturnCode delete_menu_option(RecordView record) {
    const MenuWindowScope scope;
    const Menu menu = current_menu();
    const auto position = find_match(menu, record, menu_option::id);
    if (!position) return rc::not_found;

    const bool in_order = is_in_tree_order(menu.options());
    const bool follows = follows_window_menu();
    // Must come before the bytes close, while the position still names the option to be removed.
    if (follows && in_order) apply_menu_option(menu, *position, MenuChange::to_be_removed);
    // An option goes with all that belongs to it.
    const size_t end = menu_subtree_end(menu.options(), *position);
    const size_t size = menu_def::option_size(menu);
    const auto count = static_cast<ptrdiff_t>(end - *position);
    // Bytes close in front of the given offset, hence the end. Position 2, end 5 and 60 bytes each
    // close 180 bytes before 300, which are options 2 to 4.
    menu.resize_part(Part::variable, end * size, -count * static_cast<ptrdiff_t>(size));
    menu.add(menu_def::option_cnt, -count);
    menu.set(menu_def::draw_sw, 1);
    // A rebuild reads the remaining options, so it has to wait until the count is right.
    if (follows && !in_order) fill_window_menu(menu);
    return rc::ok;
}

ReturnCode get_menu_option(RecordView record) {
    const RecordView option = requested_option(record);
    if (!option) return rc::not_found;
    copy_menu_option(record, option);
    if (asks_for_whole_variable_part(record, menu_option::layout.var_item_count))
        record.set(record_head::var_len, copy_part(record, option, Part::variable));
    return rc::ok;
}

} // namespace wyn
