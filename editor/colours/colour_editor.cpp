/*
 * Edits, previews and deletes entries of the colour table by way of one work record that stays in
 * memory between calls. load_work_colour fills it, the dialogs write their changes straight into
 * it, and the library draws the samples from it, so a colour is seen before it is stored. The
 * table changes only when edit_colour hands the record to set_color_def. Drawn custom colours are
 * released before a sample is shown and again when the work is done.
 */
#include "editor/colours/colour_editor.h"

#include "controls/colours/colour_cache.h"
#include "core/api/call_api_function.h"
#include "core/fonts/fonts.h"
#include "core/panels/editor_hooks.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/colours/colour_names.h"
#include "editor/colours/samples.h"
#include "editor/colours/table_changes.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

constexpr Layout colour_work_layout{{8, color_def::entry_num_len, 24, colour_panel::name.length}};

// The colour last edited or previewed.
RecordBuffer colour_work_record{colour_work_layout};
bool work_colour_loaded = false;

struct EntryField {
    ColourEntry entry;
    Text group;       // in the definition
    Text description; // in the dialog
};
// In the order of their field ids.
constexpr std::array<EntryField, 3> entry_fields{{
    {ColourEntry::foreground, color_def::foreground, colour_panel::foreground},
    {ColourEntry::background, color_def::background, colour_panel::background},
    {ColourEntry::gradient_end, color_def::gradient_end, colour_panel::gradient},
}};

RecordView work_group(Text group) { return color_def::fg_bg(colour_work_record, group); }

// Number 0 loads no entry: the new colour starts as window text on window.
void load_work_colour(int number) {
    work_colour_loaded = true;
    colour_work_record = RecordBuffer{colour_work_layout};
    colour_work_record.set(color_def::id, number);
    if (number != 0) {
        call_api_function(Function::get_color_def, colour_work_record);
    } else {
        work_group(color_def::foreground).set(color_def::system, SystemColour::window_text);
        work_group(color_def::background).set(color_def::system, SystemColour::window);
    }
}

// The fields of these dialogs return whenever they are left, so that the sample follows them.
KeyCode converse_with_sample(Dialog& dialog, SamplePlace sample) {
    // A dialog that does not open counts as cancelled, which ends the callers' loops.
    if (!dialog.open()) return key::escape;
    release_custom_colours();
    redraw_sample(sample);
    const KeyCode pressed = dialog.converse();
    // The callers compare with enter, escape and F2, so for ctrl_field they get the key that the
    // record holds instead.
    return pressed == key::ctrl_field ? dialog.record()[converse_data::ctrl_field_key] : pressed;
}

void edit_rgb_colour(const EntryField& field) {
    // Taken before the first read_dialog overwrites the group; escape puts the group back from it,
    // type included.
    const RecordBuffer before = colour_work_record;
    const RecordView group = work_group(field.group);
    Dialog dialog{rgb_panel::panel, rgb_panel::length};
    const auto read_dialog = [&] {
        const auto value = [&](Text digits) { return static_cast<uint8_t>(parse_digits(dialog.data()[digits])); };
        group.set(color_def::type, ColourType::rgb);
        group.set(color_def::red, value(rgb_panel::red));
        group.set(color_def::green, value(rgb_panel::green));
        group.set(color_def::blue, value(rgb_panel::blue));
    };
    // Three digits to each box: 100100100 starts red, green and blue at 100, and a foreground
    // starts at 0, 0, 0.
    copy_padded(dialog.data().part(Part::fixed), field.entry == ColourEntry::foreground ? "000000000" : "100100100");
    read_dialog();
    for (KeyCode pressed = key::none; pressed != key::enter;) {
        pressed = converse_with_sample(dialog, rgb_panel::sample);
        if (pressed == key::escape) return colour_work_record.set(field.group, before[field.group]);
        read_dialog();
    }
}

// Asks for an RGB value with the system's dialog or, where that call fails, with the editor's own.
// The type is set to query for the call, and if it is still that afterwards no answer came.
void pick_rgb(const EntryField& field) {
    const RecordView group = work_group(field.group);
    const ColourType kind = group[color_def::type];
    group.set(color_def::type, ColourType::query);
    const bool has_system_dialog = call_api_function(Function::query_color, colour_work_record) == rc::ok;
    // Put back before the editor's own dialog opens, since that takes its copy for escape from the
    // record as it is here.
    if (group[color_def::type] == ColourType::query) group.set(color_def::type, kind);
    if (!has_system_dialog) edit_rgb_colour(field);
    if (group[color_def::type] != ColourType::rgb) return;

    group.set(color_def::system, SystemColour::standard);
    group.set(color_def::text, 0);
    // A gradient has an RGB value too, so it takes the new red, green and blue but keeps its type;
    // one shown as Vertical (RGB) is still vertical afterwards.
    if (kind == ColourType::gradient || kind == ColourType::gradient_end_horizontal ||
        kind == ColourType::gradient_end_vertical)
        group.set(color_def::type, kind);
}

void show_colour_entry(RecordView data, const EntryField& field) {
    data.set(field.description, describe_colour_entry(work_group(field.group)));
}

// A description that is as it was shown says nothing new, and may say less than the group does.
void read_colour_dialog(RecordView data) {
    for (const EntryField& field : entry_fields) {
        const std::string_view text = trimmed(data[field.description]);
        // A palette number of 16 or more has no name and is shown as Default; reading that word
        // back would fill the group's fixed part with zeros.
        if (text != describe_colour_entry(work_group(field.group)))
            read_colour_entry(text, field.entry, work_group(field.group));
    }
    set_definition_name(colour_work_record, data[colour_panel::name]);
    if (data[colour_panel::font_id] !=
        format_number(colour_work_record[color_def::font_id], colour_panel::font_id.length))
        colour_work_record.set(color_def::font_id, parse_digits(data[colour_panel::font_id]));
}

// A new colour starts with its foreground and background described, and its gradient and font left empty.
bool converse_colour_dialog(bool is_new) {
    Dialog dialog{colour_panel::panel, colour_panel::length};
    const RecordView data = dialog.data();
    data.set(colour_panel::name, trimmed(colour_work_record[color_def::name]));
    if (!is_new)
        data.set(colour_panel::font_id,
                 format_number(colour_work_record[color_def::font_id], colour_panel::font_id.length));
    for (const EntryField& field : entry_fields)
        if (!is_new || field.entry != ColourEntry::gradient_end) show_colour_entry(data, field);

    for (;;) {
        const KeyCode pressed = converse_with_sample(dialog, colour_panel::sample);
        if (pressed == key::escape) return false;
        read_colour_dialog(data);
        if (pressed == key::enter) return true;
        // Field id 3 gives 3 - 2 = 1, the background; an id of 1 gives -1 and is no entry.
        const int entry = dialog.record()[converse_data::last_fld_id] - colour_panel::first_entry_id;
        if (pressed != key::f2 || entry < 0 || entry >= std::ssize(entry_fields)) continue;
        pick_rgb(entry_fields[entry]);
        // Without this the next read_colour_dialog would find the old description, take it for new
        // text and read it over the picked colour.
        show_colour_entry(data, entry_fields[entry]);
    }
}

} // namespace

std::optional<int> edit_colour(int number) {
    load_work_colour(number);
    const bool accepted = converse_colour_dialog(number == 0);
    if (accepted) {
        call_api_function(Function::set_color_def, colour_work_record);
        write_definition_table(Function::write_colors);
    }
    release_custom_colours();
    // The id comes from the record after set_color_def, as number is still 0 for a new colour.
    return accepted ? std::optional<int>{colour_work_record[color_def::id]} : std::nullopt;
}

void preview_colour(int number) {
    load_work_colour(number);
    release_custom_colours();
    // A built-in colour is drawn under its own number; a higher one is shown as the preview
    // colour, which comes from the record just loaded.
    show_preview(number <= colr::last_built_in ? static_cast<uint8_t>(number) : colr::editor_preview,
                 font_id::standard);
    release_custom_colours();
}

bool delete_colour_entry(int number) {
    if (!confirm_delete()) return false;
    const RecordBuffer colour{color_def::layout};
    colour.set(color_def::id, number);
    call_api_function(Function::delete_color, colour);
    write_definition_table(Function::write_colors);
    return true;
}

} // namespace wyn::editor

namespace wyn {

// Any side other than 'f' means the background.
Bytes get_preview_colour_name(char side) {
    // The empty record would draw its text in the colour of its background.
    if (!editor::work_colour_loaded) return {};
    const Text group = side == 'f' ? color_def::foreground : color_def::background;
    editor::work_group(group).set(color_def::num, 0);
    return slice(editor::colour_work_record.part(Part::character), group.offset);
}

} // namespace wyn
