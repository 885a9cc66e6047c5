#include "core/converse/field_help.h"

#include "core/converse/help_panel.h"
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "fields/records/field_selection.h"
#include "windows/desktop/help.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t keyword_length = 80;

bool ends_input(int help_key, RecordView record) {
    set_converse_pointers(record);
    if (help_key == key::timeout) record.set(converse_data::key, key::timeout);
    return help_key == key::timeout;
}

// The help file comes first, then the help panel.
bool show_help_on(HelpType type, std::string_view keyword, const Name& help_panel, RecordView record) {
    if (show_help(type, padded(keyword, keyword_length))) return false;
    if (help_panel.given()) return ends_input(show_help_and_close(help_panel), record);
    return is_toolbar_parent(current.window);
}

bool help_on_panel(RecordView record) {
    const std::string_view keyword = current.panel[panel_def::help_keyword];
    return show_help_on(keyword.empty() ? HelpType::panel_description : HelpType::command, keyword,
                        current.panel[panel_def::help], record);
}

bool help_on_field(RecordView record) {
    const Restore selection{current.field};
    // A help button asks about the field that the cursor came from.
    if (current.field[field_def::ctrl_type] == ControlKind::push_button)
        select_field(record[converse_data::last_fld_id]);

    const Field field = current.field;
    const Name help_panel = field[field_def::help];
    if (field[field_def::help_offers_values] && help_panel.given())
        return ends_input(choose_value_from_help(help_panel, record.address()), record);
    const std::string_view keyword = field[field_def::help_keyword];
    return show_help_on(HelpType::command, keyword.empty() ? field[field_def::name] : keyword, help_panel, record);
}

} // namespace

bool show_field_help(HelpOn subject, RecordView record) {
    record.set(converse_data::next_panel, current.window[window_def::panel_name]);
    return subject == HelpOn::panel ? help_on_panel(record) : help_on_field(record);
}

} // namespace wyn
