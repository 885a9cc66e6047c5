/*
 * Edits the initial value of an image field in a panel dropped down from the property grid.
 * edit_activex_properties splits the value into an ImageValue, shows it through the panel's data
 * area, converses, and takes the area back into the ImageValue before storing the joined text. F2
 * opens a chooser, for a registered control or a picture file according to the field, which writes
 * its result to the same area. The steps share session.field, whose item_len may grow while the
 * input is taken over, so the value is joined only after that.
 */
#include "core/api/call_api_function.h"
#include "core/files/environment.h"
#include "core/text/text.h"
#include "editor/files/file_choosers.h"
#include "editor/files/file_dialog_data.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/image_value.h"
#include "editor/properties/property_values.h"
#include "editor/properties/row_editors.h"
#include "editor/value_editors/row_window.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

// Stands for a control whose file has no name that would fit; the control is then found by its own name.
constexpr std::string_view unknown_control_file = "junk.ocx";
constexpr std::string_view control_extension = ".ocx";
constexpr std::string_view second_name_mark = " | ";
constexpr size_t further_button_images = 3;

std::string in_lower_case(std::string_view text) {
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(), to_lower_ascii);
    return lower;
}

std::string_view without_directory(std::string_view path) { return path.substr(path.find_last_of("\\:") + 1); }

// Of an entry of the control list: a description, " - " and a path.
std::string control_file_name(std::string_view entry) {
    constexpr std::string_view dash = " - ";
    std::string_view name = without_directory(entry);
    // "Calendar - C:\win\cal.ocx" has lost its directory by now and is cal.ocx. "Calendar -
    // cal.ocx" has no separator, so it is cut behind its last dash instead.
    if (name.size() == entry.size() && entry.rfind(dash) != std::string_view::npos)
        name.remove_prefix(entry.rfind(dash) + dash.size());
    if (name.ends_with('"')) name.remove_suffix(1);

    // A name of four characters or fewer has no stem before an extension and gives the substitute
    // name, as does one without a dot in fourth place from the end.
    const size_t stem = name.size() - std::min(name.size(), control_extension.size());
    if (stem == 0 || name[stem] != '.') return std::string{unknown_control_file};
    // CAL.OCX is kept as written, while cal.dll turns into cal.ocx.
    const bool is_ocx = in_lower_case(name).ends_with(control_extension);
    return is_ocx ? std::string{name} : std::string{name.substr(0, stem)} += control_extension;
}

bool choose_registered_control(RecordView data) {
    Dialog list{control_list_dialog::panel, control_list_dialog::entry.length};
    if (list.converse() != key::enter) return false;
    const std::string_view entry = trimmed(list.data()[control_list_dialog::entry]);
    data.set(image_panel::file, control_file_name(entry));
    // The description ends at the first " -"; an entry without one is taken whole, as substr
    // accepts npos.
    data.set(image_panel::text, entry.substr(0, entry.find(" -")));
    return true;
}

std::string_view file_extension_for(FieldType type) {
    if (type == FieldType::audio_play || type == FieldType::audio_hold) return "wav";
    return type == FieldType::video_play || type == FieldType::video_hold ? "avi" : "bmp";
}

// The chooser's directory stays the working one while the user is in the property window, so the picture is found.
bool choose_picture_file(RecordView data) {
    // Saved once only: at a second choice the working directory is already the chooser's, and the
    // earlier one would be lost.
    if (property_grid.saved_working_directory.empty()) property_grid.saved_working_directory = get_working_directory();
    const std::optional<std::string> path = choose_file_of_type(file_extension_for(session.field[field_def::type]));
    if (!path) return false;
    data.set(image_panel::file, without_directory(*path));
    // The empty text makes take_image_value drop the old one whole, with any further names in it.
    data.set(image_panel::text, "");
    return true;
}

bool choose_activex_control(RecordView data) {
    const std::string name = in_lower_case(trimmed(data[image_panel::file]));
    // After a false the panel stays open for more input. For a control, a name without .ocx
    // therefore stops F2, while an empty one lets the list open.
    const bool is_control = is_hosted_control(session.field);
    // Only registered controls can be listed.
    if (is_control && !name.empty() && name.find(control_extension) == std::string::npos) return false;

    const CurrentWindowScope editor_window;
    focus_edit_window();
    poll_input_release();
    return is_control ? choose_registered_control(data) : choose_picture_file(data);
}

bool has_several_images() {
    // With item_len at 0 or below the names have the standard length, and the text is not taken to
    // begin with further names.
    return session.field[field_def::multiple_image_button] && session.field[field_def::item_len] > 0;
}

void show_image_value(const ImageValue& value, RecordView data) {
    // The second name is the first name_length characters of the text: "up.bmp" followed by
    // "down.bmp" is shown as "up.bmp | down.bmp".
    const std::string second{has_several_images() ? trimmed(slice(value.text, 0, value.name_length)) : ""};
    data.set(image_panel::prefix, value.prefix);
    data.set(image_panel::file, second.empty() ? value.name : value.name + std::string{second_name_mark} + second);
    data.set(image_panel::text, value.text);
}

// Names that follow the first have its length.
void lengthen_names(ImageValue& value, size_t length) {
    // Counted before item_len is set below, because has_several_images reads it. When names grow
    // from 12 to 15 characters, the first 36 characters of the text are recut and the rest follows
    // unchanged.
    const size_t names = has_several_images() ? further_button_images * value.name_length : 0;
    value.text =
        recut_values(slice(value.text, 0, names), value.name_length, length) + std::string{slice(value.text, names)};
    value.name_length = length;
    // The next ImageValue made from this field finds the end of the name by item_len.
    session.field.set(field_def::item_len, static_cast<int64_t>(length));
}

void take_image_value(ImageValue& value, RecordView data) {
    // What the panel had no room for stays behind the text, unless that has been cleared.
    const std::string_view text = data[image_panel::text];
    value.text = trimmed(text).empty() ? std::string{} : std::string{text} += slice(value.text, text.size());

    const std::string_view names = trimmed(data[image_panel::file]);
    // For a field that is no multiple image button, " | " stays part of the name. Without a mark,
    // npos makes the whole entry the first name.
    const size_t mark =
        session.field[field_def::multiple_image_button] ? names.find(second_name_mark) : std::string_view::npos;
    const std::string_view second = mark != std::string_view::npos ? names.substr(mark + second_name_mark.size()) : "";
    value.name = names.substr(0, mark);

    // A hosted program value keeps its name at 12 characters, so calendar32.ocx with 14 gives way
    // to the substitute. Other fields get longer names instead.
    if (const size_t longest = std::max(value.name.size(), second.size()); longest > value.name_length) {
        if (session.field[field_def::hosted_program_value]) value.name = unknown_control_file;
        else lengthen_names(value, longest);
    }
    // Needs name_length as lengthen_names may have left it. The replaced range stops at the end of
    // the text, so an empty text simply becomes the padded name.
    if (!second.empty()) value.text.replace(0, value.name_length, padded(second, value.name_length));
}

void layout_image_panel(SubpanelSize size) {
    constexpr int labels_and_button = 100;
    constexpr int button_width = 16;
    // Widths count tenths of a cell, columns whole cells: a panel 300 cells wide gets fields of
    // 2000 and its button at column 284. In a panel of 100 cells or less a field is still one cell
    // wide.
    for (const int id : {image_panel::prefix_field, image_panel::file_field, image_panel::text_field})
        reshape_dialog_field(id, {{field_def::width, std::max(size.width - labels_and_button, 1) * 10}});
    reshape_dialog_field(image_panel::browse_button, {{field_def::col, size.width - button_width}});
}

bool converse_image_panel(RecordView data) {
    const RecordBuffer& converse = session.converse;
    bool changed = false;
    for (;;) {
        // Set again for each input, so that a return from the chooser leads back to the file
        // field.
        converse.set(converse_data::next_panel, image_panel::name);
        converse.set(converse_data::next_fld_id, image_panel::file_field);
        const KeyCode pressed = get_editor_input();
        // Gathered over the rounds, since an edit made before F2 must count even if the last input
        // changes nothing.
        changed = changed || converse[converse_data::chg_sw] == YesNo::yes;
        if (pressed != key::f2) return changed;
        if (choose_activex_control(data)) {
            // close_property_subpanel looks at this key, and enter leads it back to the property
            // window.
            converse.set(converse_data::key, key::enter);
            return true;
        }
    }
}

} // namespace

void edit_activex_properties(const EditedRow& edited) {
    // data views the same bytes that are passed to the API below. The area has to outlive the
    // panel, which is closed before the function returns.
    std::array<uint8_t, image_panel::data_size> area{};
    const RecordView data = RecordView::plain(area);
    ImageValue value{session.field};
    show_image_value(value, data);

    // The argument is evaluated first: opening leaves the panel's window current, and the fields
    // are reshaped there.
    layout_image_panel(open_property_subpanel(edited, image_panel::name));
    call_api_function(Function::set_panel_fields, area.data());
    display_editor_window();
    const bool changed = converse_image_panel(data);
    close_property_subpanel(image_panel::name);
    if (!changed) return;

    take_image_value(value, data);
    set_property_text(value.joined());
    report_property_changed(true);
}

} // namespace wyn::editor
