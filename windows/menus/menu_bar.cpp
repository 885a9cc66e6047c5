// Mirrors a loaded menu into the window's menu bar or pop-up menu. Items are addressed by position, since
// options may share an id and a submenu's item has none.
#include "core/configuration/configuration.h"
#include "core/menus/menu_hooks.h"
#include "core/menus/menu_record.h"
#include "core/panels/current.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/menus/menu_item_text.h"
#include "wyn/records/menu_option.h"
#include "wyn/records/window_def.h"

#include <windows.h>

namespace wyn {
namespace {

bool is_submenu(RecordView option) { return option[menu_option::type] == MenuOptionType::submenu; }
bool is_separator(RecordView option) { return option[menu_option::type] == MenuOptionType::separator; }

// A menu bar has no separators.
bool is_left_out(RecordView option) {
    // At the top level a separator stays only in a pop-up menu. One inside a submenu, whose owner
    // id is not 0, is kept in either kind.
    return is_separator(option) && option[menu_option::ownr_id] == 0 &&
           current.window[window_def::hide_sw] != ShowState::popup_menu;
}

bool has_accelerator(RecordView option) { return !is_submenu(option) && option[menu_option::acc_key] != 0; }

std::string text_of(RecordView option) { return menu_item_text(option[menu_option::text], has_accelerator(option)); }

// A submenu can be greyed but not checked, and grey wins over a check mark.
UINT state_flags(RecordView option) {
    if (option[menu_option::state] == MenuOptionState::greyed) return MF_GRAYED;
    return option[menu_option::state] == MenuOptionState::checked && !is_submenu(option) ? MF_CHECKED : 0;
}

struct ItemPlace {
    HMENU menu = nullptr;
    UINT position = 0;
};

// Answers the new item's pop-up, if it is a submenu.
HMENU insert_item(ItemPlace place, RecordView option, UINT state) {
    // The new pop-up belongs to the menu it is inserted into and is destroyed along with its item,
    // so callers must not destroy the handle they get back.
    const HMENU popup = is_submenu(option) ? CreatePopupMenu() : nullptr;
    const UINT kind = popup ? MF_POPUP : is_separator(option) ? MF_SEPARATOR : MF_STRING;
    // With MF_POPUP, Windows takes the pop-up's handle in place of an id. Other ids are cut to 16
    // bits without a sign, so -1 becomes 65535 and is not widened to a full pointer of ones.
    const UINT_PTR id = popup ? reinterpret_cast<UINT_PTR>(popup) : static_cast<uint16_t>(option[menu_option::id]);
    InsertMenuA(place.menu, place.position, MF_BYPOSITION | kind | state, id, text_of(option).c_str());
    return popup;
}

// A command may have become a line, or a line a command.
void modify_item(ItemPlace place, RecordView option) {
    std::string text = text_of(option);
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    // The present type is read first, so that changing the separator bit leaves others, such as
    // the right-to-left order, as they were.
    if (!GetMenuItemInfoA(place.menu, place.position, TRUE, &item)) return;
    item.fType = is_separator(option) ? item.fType | MFT_SEPARATOR : item.fType & ~MFT_SEPARATOR;
    item.fMask = is_separator(option) ? MIIM_FTYPE | MIIM_STATE : MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    // The state is replaced as a whole: an option no longer checked or greyed loses the mark here.
    item.fState = state_flags(option);
    item.dwTypeData = text.data();
    SetMenuItemInfoA(place.menu, place.position, TRUE, &item);
}

void note_accelerator(RecordView option) {
    if (has_accelerator(option)) current.window.set(window_def::has_menu_accelerators, true);
}

// Either key asks for it with a 1.
bool reads_right_to_left() { return config_switch(config_value("?LTR") ? "?LTR" : "?RTL"); }

// Right justification carries over to the items behind the one that has it, so giving it to the
// first is enough for a bar. In an empty menu the query fails and nothing is changed.
void set_menu_item_right_order(ItemPlace place) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    if (!GetMenuItemInfoA(place.menu, place.position, TRUE, &item)) return;
    item.fType |= MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
    SetMenuItemInfoA(place.menu, place.position, TRUE, &item);
}

HMENU emptied_window_menu() {
    const Window window = current.window;
    // The handle is tested with IsMenu, not just against null, so a stored handle whose menu has
    // been destroyed is replaced as well.
    if (!IsMenu(menu_handle(window))) set_menu_handle(window, create_window_menu(GetParent(window_handle())));
    const HMENU menu = menu_handle(window);
    // DeleteMenu also destroys the pop-up of a submenu's item. Going from the back keeps the
    // remaining positions valid.
    for (int count = GetMenuItemCount(menu); count > 0; --count) DeleteMenu(menu, count - 1, MF_BYPOSITION);
    return menu;
}

// Finds an option by walking up to its top-level owner and counting siblings. For File, Open (in
// File), Edit, Copy, Paste (both in Edit), Paste first finds Edit at position 1 of the top menu,
// then has one earlier sibling, Copy, and so gets position 1 in Edit's pop-up.
ItemPlace place_of(MenuOptions options, std::span<const std::optional<size_t>> parents, size_t position) {
    ItemPlace place{menu_handle(current.window)};
    if (parents[position]) {
        const ItemPlace owner = place_of(options, parents, *parents[position]);
        place.menu = GetSubMenu(owner.menu, static_cast<int>(owner.position));
    }
    // Options left out of the Windows menu take no position and must not be counted.
    for (size_t earlier = 0; earlier < position; ++earlier)
        if (parents[earlier] == parents[position] && !is_left_out(options[earlier])) ++place.position;
    return place;
}

} // namespace

void fill_window_menu(const Menu& menu) {
    if (window_handle() == nullptr) return;
    const HMENU top = emptied_window_menu();
    const std::vector<RecordView> options = menu.options();
    const auto parents = menu_parents(options);
    // Indexed like the options; only submenus get a handle. A submenu has to come before its own
    // options, or they would find a null handle here.
    std::vector<HMENU> popups(options.size());
    for (size_t position = 0; position < options.size(); ++position) {
        const RecordView& option = options[position];
        note_accelerator(option);
        if (is_left_out(option)) continue;
        const ItemPlace end{parents[position] ? popups[*parents[position]] : top, UINT_MAX};
        // A submenu is greyed only by a change to that one option.
        popups[position] = insert_item(end, option, is_submenu(option) ? 0 : state_flags(option));
    }
    if (reads_right_to_left()) set_menu_item_right_order({top, 0});
}

// The position must be valid in the menu's options, so an added option is already among them and
// one to be removed still is. Only earlier siblings are counted, so the place is right whether or
// not the Windows item exists yet.
void apply_menu_option(const Menu& menu, size_t position, MenuChange change) {
    const std::vector<RecordView> options = menu.options();
    const RecordView option = options[position];
    if (window_handle() == nullptr) return;
    // Any change, a removal too, marks the window; only clearing the menu takes the mark away.
    note_accelerator(option);
    if (is_left_out(option)) return;

    const ItemPlace place = place_of(options, menu_parents(options), position);
    switch (change) {
    case MenuChange::modified: modify_item(place, option); break;
    case MenuChange::added: insert_item(place, option, state_flags(option)); break;
    case MenuChange::to_be_removed: DeleteMenu(place.menu, place.position, MF_BYPOSITION); break;
    }
}

} // namespace wyn
