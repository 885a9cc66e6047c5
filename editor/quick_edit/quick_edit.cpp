#include "editor/quick_edit/quick_edit.h"

#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "editor/edited_panel/undo.h"
#include "editor/items/current_item.h"
#include "editor/items/group_membership.h"
#include "editor/quick_edit/quick_options.h"
#include "editor/quick_edit/quick_texts.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

std::array<uint8_t, main_panel::data_length> quick_edit_data{};

// Each is empty when its box is. The main panel hands back every box it shows, blank when the user left it
// alone, so a box of blanks is empty too; otherwise a tool or Enter would clear the item's name and texts.
struct BoxTexts {
    std::string name;
    std::string text;
    std::string value;
    std::string option; // blank padded
};

BoxTexts take_box_texts() {
    const auto text_of = [](Text box) { return std::string{trimmed(up_to_nul(quick_edit_boxes()[box]))}; };
    BoxTexts boxes{text_of(main_panel::name_box), text_of(main_panel::text_box), text_of(main_panel::value_box),
                   padded(text_of(main_panel::option_box), main_panel::option_box.length)};
    if (boxes.name == "Unnamed") boxes.name.clear();
    clear_quick_edit_boxes();
    return boxes;
}

void quick_edit_field(const BoxTexts& boxes) {
    const RecordBuffer& field = session.field;
    if (!boxes.name.empty()) field.set(field_def::name, boxes.name);
    const bool repeat_deleted = apply_field_option(boxes.option);
    if (field[field_def::ctrl_type] != ControlKind::subpanel) {
        // The format is expanded under the field's new type, and the text is read under its new format.
        call_api_function(Function::set_field_def, field);
        apply_field_value_box(boxes.value);
        call_api_function(Function::set_field_def, field);
        if (repeat_deleted) store_repeat();
    }
    apply_field_text_box(boxes.text);
    call_api_function(Function::set_field_def, field);
    display_editor_window();
}

void quick_edit_static(const BoxTexts& boxes) {
    apply_static_option(boxes.option);
    apply_static_text_box(boxes.text);
    call_api_function(Function::set_static_def, session.static_text);
}

void quick_edit_group(const BoxTexts& boxes) {
    if (!boxes.name.empty()) {
        session.group.set(group_def::name, boxes.name);
        store_group();
    }
    apply_group_option(boxes.option);
}

void quick_edit_repeat(const BoxTexts& boxes) {
    apply_repeat_boxes(boxes.text, boxes.value);
    apply_repeat_option(boxes.option);
}

bool is_open_to_quick_edit(int kind) {
    if (kind > 0) return session.field[field_def::occurrence] <= 1;
    return kind == item::static_text || kind == item::group || kind == item::repeat;
}

} // namespace

RecordView quick_edit_boxes() { return RecordView::plain(quick_edit_data); }

void clear_quick_edit_boxes() {
    const bool were_empty = all_same_char(as_text(quick_edit_data), '\0');
    quick_edit_data.fill(0);
    if (were_empty || !find_window(window_name::main)) return;
    const CurrentWindowScope main_window{window_name::main};
    display_editor_window();
}

bool apply_quick_edit(std::string_view text) {
    BoxTexts boxes = take_box_texts();
    if (!text.empty()) boxes.text = text;
    fetch_current_item();
    if (!is_open_to_quick_edit(session.current_item)) return false;

    take_undo_snapshot();
    switch (session.current_item) {
    case item::static_text: quick_edit_static(boxes); break;
    case item::group: quick_edit_group(boxes); break;
    case item::repeat: quick_edit_repeat(boxes); break;
    default: quick_edit_field(boxes);
    }
    // The property list shows the item as the boxes have left it.
    refresh_property_list();
    return true;
}

} // namespace wyn::editor
