// The right-click edit menu of the entry fields that the library draws itself.
#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/window_hooks.h"
#include "fields/input/field_clipboard.h"
#include "windows/owners.h"
#include "windows/runtime_hooks.h"
#include "wyn/key_codes.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

struct FreeMenu {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = Owned<HMENU, FreeMenu>;

struct Item {
    EditCommand command;
    const char* text;
    bool shown;
    bool changes_text;
};

OwnedMenu build_menu(bool editable) {
    const bool custom = is_custom_copy_mode();
    const bool row_group = is_in_row_group(current.field);
    const Repeat repeat = repeat_of(current.field);
    const bool lone_column = repeat[repeat_def::fld_cnt] == 1;
    const Item items[] = {
        {EditCommand::cut, "Cu&t", custom, true},
        {EditCommand::copy, "&Copy", true, false},
        {EditCommand::paste, "&Paste", true, true},
        {EditCommand::copy_group, "C&opy group", row_group, false},
        {EditCommand::paste_group, "P&aste group", row_group, true},
        {EditCommand::copy_repeat_column, custom ? "Copy &repeat" : "Copy &repeat column", !!repeat, false},
        {EditCommand::copy_repeat, "Cop&y repeat", lone_column && !custom, false},
        {EditCommand::paste_repeat, "Pa&ste repeat", repeat && (custom || lone_column), true},
    };
    OwnedMenu menu{CreatePopupMenu()};
    for (const Item& item : items) {
        const UINT state = item.changes_text && !editable ? MF_GRAYED : MF_ENABLED;
        if (item.shown) AppendMenuA(menu.get(), MF_STRING | state, static_cast<UINT_PTR>(item.command), item.text);
    }
    return menu;
}

// The id of the item chosen; 0 for none. The choice comes to the window as a menu event, as one from its menu bar
// does, and is taken from there.
int track_menu(const OwnedMenu& menu, HWND window, POINT point) {
    const Restore selection{current};
    ClientToScreen(window, &point);
    TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, point.x, point.y, 0, window, nullptr);
    pump_pending_messages();
    const int chosen = events.key_item_id;
    if (events.pending_key != key::menu || chosen < static_cast<int>(EditCommand::copy) ||
        chosen > static_cast<int>(EditCommand::cut))
        return 0;
    events.pending_key = key::none;
    return chosen;
}

} // namespace

void field_context_menu(HWND window, int x, int y, int edited_field_id, int mouse_column) {
    const int chosen = track_menu(build_menu(is_editable(edited_field_id)), window, {x, y});
    if (chosen != 0) paste_text_into_fields(static_cast<EditCommand>(chosen), edited_field_id, mouse_column);
}

} // namespace wyn
