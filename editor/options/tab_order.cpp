#include "editor/options/tab_order.h"

#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/window_table/window_hooks.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/items/edit_cursor.h"
#include "editor/items/group_membership.h"
#include "editor/windows/editor_windows.h"
#include "fields/records/tab_order.h"
#include "windows/mouse/item_outline.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

std::vector<int> input_fields_among(std::vector<int> ids) {
    std::erase_if(ids, [](int id) { return current.panel.field(id)[field_def::output] == Protection::display_only; });
    return ids;
}

void fetch_first_input_field(const std::vector<int>& members) {
    if (const std::vector<int> inputs = input_fields_among(members); !inputs.empty())
        session.field = read_field_def(inputs.front());
}

// Fetches the field that takes the number for its repeat group and group, and those two.
void fetch_leading_field(int id) {
    session.field = read_field_def(id);
    if (const int repeat_id = session.field[field_def::repeat_id]) {
        session.repeat = read_repeat_def(repeat_id);
        fetch_first_input_field(repeat_member_ids());
    }
    if (const int group_id = session.field[field_def::group_id]) {
        session.group = read_group_def(group_id);
        fetch_first_input_field(group_member_ids());
    }
}

void flash_field_outline(int id) {
    toggle_outline(id);
    toggle_outline(id);
}

// One run of the tool.
class TabNumbering {
public:
    void give_next_number(int clicked_id) {
        fetch_leading_field(clicked_id);
        const RecordBuffer& field = session.field;
        if (field[field_def::output] == Protection::display_only || field[field_def::tab_num] <= last_number_) return;

        // Setting them again puts their other members behind the first.
        const bool in_repeat = field[field_def::repeat_id] != 0;
        const bool in_group = field[field_def::group_id] != 0;
        if (in_repeat) call_api_function(Function::delete_repeat, session.repeat);
        if (in_group) call_api_function(Function::delete_group, session.group);
        if (in_group && last_field_ != 0) last_number_ = tab_order_index(last_field_);

        flash_field_outline(field[field_def::id]);
        field.set(field_def::tab_num, last_number_ + 1);
        call_api_function(Function::set_field_def, field);
        note_numbered(field[field_def::id]);
        if (in_group) set_group_again();
        if (in_repeat) set_repeat_again();
    }

private:
    void note_numbered(int id) {
        last_field_ = id;
        last_number_ = tab_order_index(id);
    }

    void set_group_again() {
        store_group();
        if (const std::vector<int> inputs = input_fields_among(group_member_ids()); !inputs.empty())
            note_numbered(inputs.back());
    }

    // Each visible row takes numbers of its own.
    void set_repeat_again() {
        store_repeat();
        const int repeat_id = session.repeat[repeat_def::id];
        for (const int id : current.panel.tab_order().ids())
            if (current.panel.field(id)[field_def::repeat_id] == repeat_id) note_numbered(id);
    }

    int last_number_ = 0;
    int last_field_ = 0;
};

// Lets the cursor be moved until the space bar or a click says where.
std::optional<PanelCell> point_with_cursor(PanelCell from) {
    activate_edit_window();
    set_converse_cursor(from);
    show_pointer(MouseShape::locate);
    KeyCode pressed = key::none;
    do pressed = take_panel_input({.capture = CaptureMode::fixed, .size_sw = YesNo::no, .cursor = CursorShow::unset});
    while (pressed == key::up || pressed == key::down || pressed == key::left || pressed == key::right);
    show_pointer(MouseShape::arrow);
    release_mouse_capture();

    if (pressed != key::spacebar && pressed != key::mouse) return std::nullopt;
    return converse_cursor();
}

} // namespace

void set_tab_order(Placement pointing) {
    const ItemRef former = current_item_ref();
    TabNumbering numbering;
    std::optional<PanelCell> cell = edit_cursor();
    while ((cell = pointing == Placement::by_click ? pick_edit_position() : point_with_cursor(*cell))) {
        const int pointed_at = find_item_at(cell->row, cell->col).kind;
        if (pointed_at <= 0) break;
        numbering.give_next_number(pointed_at);
    }
    activate_edit_window();
    make_item_current(former);
    set_edit_cursor(cell && cell->row >= 0 && cell->col >= 0 ? *cell : PanelCell{});
}

} // namespace wyn::editor
