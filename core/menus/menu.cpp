/*
 * Gives access to a menu record inside its heap object and finds the menu that serves the current
 * window. The parts are located anew at each call, because a resize moves the block; option views
 * taken earlier must not be used after one. Searches run over the options in their stored form,
 * starting from the frame window of the current window.
 */
#include "core/menus/menu.h"

#include "core/menus/menu_record.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/window_table/window_table.h"
#include "wyn/records/menu_option.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr Word length_word(Part which) {
    return which == Part::numeric     ? record_head::num_len
           : which == Part::character ? record_head::char_len
                                      : record_head::var_len;
}

} // namespace

Bytes Menu::record() const { return body_of(block_); }

RecordView Menu::definition() const { return stored_menu_definition(record()); }

bool Menu::resize_part(Part which, size_t offset, ptrdiff_t count) const {
    if (count == 0) return true;
    if (count > 0 && record().size() + as_size(count) > menu_record::max_size) return false;

    // Counted from the start of the block, heads included, and taken before growing moves the
    // block. When closing, the offset must be at least -count, or bytes in front of the part would
    // go.
    const size_t position = as_size(part(which).data() - block_.bytes().data()) + offset;
    // Growing comes first so that the shifted tail has room; shrinking comes last, when the bytes
    // to drop are the zeroes at the end.
    if (count > 0) grow_object(block_, as_size(count));
    move_in_object(block_, position, count);
    if (count < 0) shrink_object(block_, as_size(-count));

    // Viewed only now, since the record may have moved.
    const RecordView head = RecordView::plain(record());
    for (const UnsignedWord length : {menu_record::record_length, menu_record::definition_length})
        head.set(length, head[length] + count);
    add(length_word(which), count);
    return true;
}

std::vector<RecordView> Menu::options() const { return menu_options(definition()); }

std::optional<size_t> Menu::find_option(int id) const {
    const std::vector<RecordView> all = options();
    for (size_t position = 0; position < all.size(); ++position)
        if (all[position][menu_option::id] == id) return position;
    return std::nullopt;
}

Menu window_menu(const Window& window) {
    if (!window) return {};
    const HeapObject block = find_loaded_object(window[window_def::menu_name], window[window_def::window_id]);
    // Panels are found by the same lookup, so a match by name and window need not be a menu.
    return is_kind(block, ObjectKind::menu) ? Menu{block} : Menu{};
}

Menu current_menu() { return window_menu(frame_window_of(current.window)); }

int find_menu_option_by_key(int key) {
    for (const RecordView& option : current_menu().options()) {
        // A submenu or greyed option is passed over, so a later option with the same key can still
        // answer.
        if (key != 0 && option[menu_option::acc_key] == key && option[menu_option::type] != MenuOptionType::submenu &&
            option[menu_option::state] != MenuOptionState::greyed)
            return option[menu_option::id];
    }
    return 0;
}

RecordView find_menu_option(int option_id) {
    const Menu menu = current_menu();
    const auto position = menu.find_option(option_id);
    return position ? menu.options()[*position] : RecordView{};
}

bool is_menu_option_checked(int option_id) {
    return find_menu_option(option_id)[menu_option::state] == MenuOptionState::no_validation;
}

MenuWindowScope::MenuWindowScope() : window_{current.window, frame_window_of(current.window)} {}

} // namespace wyn
