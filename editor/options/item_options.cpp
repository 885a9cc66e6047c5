/*
 * Runs the option dialogs for the current item and stores what they change. A command for a field
 * or static first fetches the item into its `session` buffer; the dialog then edits that buffer,
 * and the definition is set from it unless the user escapes. Most options travel through the rows
 * of a layout, and the functions here add what a row cannot express, such as a fill character with
 * a default or an offset held in two items. Groups and repeat groups are edited in their buffers
 * directly and are deleted and set again where a change calls for it.
 */
#include "editor/options/item_options.h"

#include "core/api/call_api_function.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/text/numbers.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/items/group_membership.h"
#include "editor/options/field_values.h"
#include "editor/options/group_selection.h"
#include "editor/options/item_layouts.h"
#include "editor/options/option_dialog.h"
#include "editor/properties/property_values.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

void edit_static_display_options() {
    OptionDialog dialog{layouts::static_display, session.static_text};
    // The panel is shared with fields, but a static has no such item, so the box is given a
    // definite state.
    dialog.show(layouts::blank_zero_box, "n");
    if (dialog.run() == key::escape) return;
    call_api_function(Function::set_static_def, session.static_text);
    draw_static();
}

// These four answer whether the field in its buffer is to be stored: after Enter, changed or not.

bool edit_display_options() { return OptionDialog{layouts::field_display, session.field}.run() != key::escape; }

bool edit_field_support_options() { return OptionDialog{layouts::field_support, session.field}.run() != key::escape; }

bool edit_field_input_options() {
    const RecordBuffer& field = session.field;
    // A null fill stands for the usual one, which is a blank for type `any` and a zero for other
    // types. The dialog shows that character in place of the null.
    const char usual_fill = field[field_def::type] != FieldType::any ? '0' : ' ';
    const char fill = field[field_def::fill] != '\0' ? field[field_def::fill] : usual_fill;
    OptionDialog dialog{layouts::field_input, session.field};
    dialog.show(layouts::fill_character_place, {&fill, 1});
    if (dialog.run() == key::escape) return false;

    const char typed = dialog[layouts::fill_character_place].front();
    // Typing the usual character stores null again: over a "*", a "0" typed into a numeric field
    // becomes null. An unchanged character is left alone, so a "0" that was stored outright stays.
    if (typed != fill) field.set(field_def::fill, typed == usual_fill ? '\0' : typed);
    return true;
}

// A value can be typed while its box is ticked, and is blank otherwise.
void follow_program_data_boxes(const OptionDialog& dialog) {
    for (size_t pair = 0; pair < layouts::fixed_value_count; ++pair) {
        const bool fixed = dialog.is_ticked(layouts::field_data_rows[2 * pair].place);
        const Text value = layouts::field_data_rows[2 * pair + 1].place;
        // The protection does more than stop typing: `store_row` passes over a protected place, so
        // the blanks shown there do not overwrite the value in the record.
        dialog.protect(value, fixed ? Protection::none : Protection::area_display_only);
        // A value whose box has just been ticked starts from zeros, "000" for three places, and
        // one that already has digits keeps them.
        if (!fixed) dialog.show(value, "");
        else if (dialog[value].starts_with(' ')) dialog.show(value, std::string(value.length, '0'));
    }
}

// The rows cover this dialog except for the offset, which is shown before it runs and stored after
// it.
bool edit_data_options() {
    // Five digits can be more than PROG-OFF holds.
    constexpr PropertyRow offset = number_row({}, field_def::prog_off).with_twin(field_def::prog_off_l);
    constexpr Text place = layouts::program_offset_place;
    OptionDialog dialog{layouts::field_data, session.field};
    // Must precede `follow_program_data_boxes`, which blanks the offset if its box is not ticked
    // and would otherwise have its blanks overwritten.
    dialog.show(place, format_long(parse_long(property_as_text(offset, session.field)), place.length));
    follow_program_data_boxes(dialog);
    // Runs again after each selection, so that the values follow the boxes while the dialog is
    // open.
    if (dialog.run([&] { follow_program_data_boxes(dialog); }) == key::escape) return false;

    // `run` has stored the boxes by now, so the record tells whether the offset is fixed. Without
    // the test, the blanks of an unticked offset would count as a change and be stored.
    if (session.field[field_def::own_prog_off] && dialog.has_changed(place))
        store_property_text(offset, session.field, dialog[place]);
    return true;
}

bool edit_field_options(int command) {
    switch (command) {
    case item_dialog::display: return edit_display_options();
    case item_dialog::input: return edit_field_input_options();
    case item_dialog::program_data: return edit_data_options();
    // The caller sets the field after Enter alone; a field that can take no values answers `none`
    // and is not set.
    case item_dialog::values: return edit_field_values() == key::enter;
    case item_dialog::support: return edit_field_support_options();
    default: return false;
    }
}

void refuse_field_options(std::string_view reason) {
    show_editor_message(reason, "Field options", MessageIcon::exclamation);
}

// The group's one colour is the one that its select type uses.
void settle_group_colour(const RecordBuffer& group, bool coloured) {
    // The type is the one just chosen, so after a switch from a type that uses `colr` to one that
    // uses `cur_colr`, a ticked box puts `highlight` into `cur_colr` if that was `standard`, and
    // `colr` goes back to `standard`. A colour already chosen for the item in use stays.
    const SelectType type = group[group_def::select_type];
    const Byte used = used_group_colour(type);
    if (!coloured) group.set(used, colr::standard);
    else if (group[used] == colr::standard) group.set(used, colr::highlight);
    group.set(unused_group_colour(type), colr::standard);
}

} // namespace

void run_field_option_dialog(int command) {
    const bool on_static = session.current_item == item::static_text;
    if (session.current_item <= 0 && !on_static) return refuse_field_options("Cursor must be positioned on a field");
    // A static has a dialog for its display options and no other.
    if (on_static && command != item_dialog::display)
        return refuse_field_options("Cursor must be positioned on a non-static field");

    // The dialogs edit the buffers in `session`, so the current item has to be in them first.
    fetch_current_item();
    if (on_static) return edit_static_display_options();
    if (!edit_field_options(command)) return;
    call_api_function(Function::set_field_def, session.field);
    display_editor_window();
}

KeyCode edit_group_options() {
    const RecordBuffer& group = session.group;
    // Read before the dialog, which overwrites the type in the same record.
    const SelectType former_type = group[group_def::select_type];
    // A variable of its own, because the layout refers to these rows while the dialog runs.
    const auto rows = layouts::group_rows(used_group_colour(former_type));
    OptionDialog dialog{layouts::group(rows), session.group};
    const KeyCode ending = dialog.run();
    if (ending == key::escape) return ending;

    // A name that was blanked is stored as nulls, in place of the blanks that its row has put
    // there.
    if (dialog.has_changed(layouts::group_name_place) && dialog[layouts::group_name_place].starts_with(' '))
        fill_bytes(group.bytes(group_def::name), 0);
    // The colour row wrote to the item that the former type uses, so a new type needs the colours
    // settled even if the box was left alone.
    if (dialog.has_changed(layouts::group_colour_box) || group[group_def::select_type] != former_type)
        settle_group_colour(group, dialog.is_ticked(layouts::group_colour_box));
    display_editor_window();
    // Before `store_group`, because it may delete the group, which must then be set again with its
    // new members.
    follow_select_type(former_type);
    store_group();
    return ending;
}

KeyCode edit_repeat_options() {
    const KeyCode ending = OptionDialog{layouts::repeat, session.repeat}.run();
    if (ending == key::escape) return ending;

    display_editor_window();
    // The old repeat group goes before the new one is set, and its occurrences are refreshed only
    // if it can be selected afterwards.
    call_api_function(Function::delete_repeat, session.repeat);
    store_repeat();
    if (select_repeat(session.repeat[repeat_def::id])) refresh_repeat_occurrences();
    return ending;
}

} // namespace wyn::editor
