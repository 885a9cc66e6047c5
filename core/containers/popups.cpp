/*
 * Opens subpanels as popup windows over the container and closes them again. Each open popup has a
 * level on the container's stack, with the place to return to and a copy of the program data as it
 * was on opening. Enter leaves the data as changed, while Escape copies the saved bytes back
 * before the window goes. Levels close in the reverse order of opening.
 */
#include "core/containers/popups.h"

#include "core/containers/subpanels.h"
#include "core/converse/converse_driver.h"
#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "core/panels/panel_definition.h"
#include "core/panels/shared_areas.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/window_table.h"
#include "fields/records/program_data.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

constexpr size_t max_popup_levels = 19;

// A second try is made only after the user was asked for the missing panel and the answer was
// positive.
bool open_popup_window(const Name& name) {
    return open_panel_window(name) == rc::ok ||
           (ask_for_missing_panel(name.text()) && open_panel_window(name) == rc::ok);
}

// The current panel's share of the program's field data.
void save_popup_data(PopupLevel& level) {
    // Fields without program length have no place in the program's data, so the first one that has
    // a length fixes the offset. If there is none, nothing is saved.
    const std::vector<Field> fields = current.panel.fields();
    const auto first = std::ranges::find_if(fields, [](const Field& field) { return field[field_def::prog_len] > 0; });
    if (first == fields.end()) return;

    const ProgramArea area = current.panel.runtime().field_data;
    level.saved_offset = field_program_offset(*first);
    // Keeps the copy inside the area: at offset 90 of 100 bytes the room is 10, so a share of 30
    // bytes is cut to 10.
    const size_t room = area.length - std::min(as_size(level.saved_offset), area.length);
    const Bytes data = area.at(level.saved_offset, std::min(as_size(panel_program_length()), room));
    level.saved_data.assign(data.begin(), data.end());
}

void restore_popup_data(const Panel& popup, const PopupLevel& level) {
    copy_bytes(popup.runtime().field_data.at(level.saved_offset, level.saved_data.size()), level.saved_data);
}

void start_at_first_field(RecordView record) {
    for (const Word word : {converse_data::next_fld_id, converse_data::next_fld_num, converse_data::next_tab_num})
        record.set(word, 0);
    fill_bytes(record.bytes(converse_data::next_field), 0);
}

} // namespace

bool open_popup_subpanel(const Name& name, const Window& opened_from, int next_fld_id, RecordView record) {
    const Panel from_panel = current.panel;
    const bool opened = container.popups.size() < max_popup_levels && open_popup_window(name);
    set_converse_pointers(record); // opening a window forgets it
    // Runs even when opening failed, so the record's next field is reset in both cases.
    start_at_first_field(record);
    if (!opened) return false;

    const Panel popup = current.panel;
    PopupLevel level;
    level.opened_from = opened_from[window_def::window_id];
    level.next_fld_id = next_fld_id;
    level.window_id = current.window[window_def::window_id];
    // Must precede the saving, which reads the popup's own field data area.
    share_program_areas(from_panel, popup);
    display_current_window();
    // Displaying may change the current panel, and save_popup_data works on the current one.
    current.panel = popup;
    save_popup_data(level);
    container.popups.push_back(std::move(level));
    return true;
}

bool close_popup_subpanel(int closing_key, RecordView record) {
    // The stack must not be empty; the caller checks this.
    const PopupLevel level = std::move(container.popups.back());
    container.popups.pop_back();
    const Panel popup = outer_panel_of(find_window(level.window_id));
    const bool asked_for_event = popup[panel_def::return_on_window_close];
    // Done before closing, because the copy goes through the popup's panel.
    if (closing_key == key::escape) restore_popup_data(popup, level);
    close_window_tree(level.window_id);

    record.set(converse_data::next_fld_id, level.next_fld_id);
    activate_named_window(find_window(level.opened_from)[window_def::name]);
    if (!asked_for_event && !file_callback_was_set()) return false;
    record.set(converse_data::key, key::window_closed);
    // If the panel asked for the event, MENU-ID tells Enter from Escape; otherwise it repeats the
    // event key.
    record.set(converse_data::menu_id, asked_for_event ? closing_key : key::window_closed);
    return true;
}

} // namespace wyn
