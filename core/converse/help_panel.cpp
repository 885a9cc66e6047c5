#include "core/converse/help_panel.h"

#include "core/converse/converse_driver.h"
#include "core/converse/default_help.h"
#include "core/converse/input_loop.h"
#include "core/converse_record/converse_record.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/text/text.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_lifecycle/opening.h"
#include "fields/editing/edit_state.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_text.h"
#include "windows/context/handles.h"
#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t longest_choice = 80;

struct HelpOutcome {
    int ending_key = key::none;
    std::optional<std::string> choice; // what the field under the cursor showed, when it was chosen
};

bool open_help(Name name, const RecordBuffer& help_record) {
    if (find_record(name) == 0) return open_default_help(name);
    help_record.set(converse_data::next_panel, name);
    return open_panel_window(name) == rc::ok;
}

// The help may end with a switch to another window, which is then the current one and not to be closed.
void make_active(const Window& window) {
    if (window && current.window != window) activate_named_window(window[window_def::name]);
}

HelpOutcome show_help_panel(Name name) {
    const Window asking_window = current.window;
    const RecordBuffer help_record{converse_data::layout};
    if (!open_help(name, help_record)) return {};

    const Window help_window = current.window;
    display_current_window();
    input_loop(converse_view(help_record.address()));
    HelpOutcome outcome{help_record[converse_data::key], std::nullopt};
    if (outcome.ending_key == key::enter || outcome.ending_key == key::select)
        outcome.choice = field_display_text().text.substr(0, longest_choice);

    forget_converse_record();
    make_active(help_window);
    if (help_window) close_window();
    make_active(asking_window);
    return outcome;
}

} // namespace

int show_help_and_close(Name panel_name) { return show_help_panel(panel_name).ending_key; }

int choose_value_from_help(Name panel_name, void* caller_record) {
    const Field field = current.field;
    const HelpOutcome outcome = show_help_panel(panel_name);
    set_converse_pointers(converse_view(caller_record));
    if (outcome.choice && field) {
        select_panel(field.panel());
        set_current_field(field.id());
        store_field_input(padded(*outcome.choice, as_size(edit_capacity)));
        show_field_value();
    }
    return outcome.ending_key;
}

} // namespace wyn
