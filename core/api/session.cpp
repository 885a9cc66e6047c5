#include "core/api/session.h"

#include "core/configuration/configuration.h"
#include "core/converse_record/converse_record.h"
#include "core/fonts/definition_table.h"
#include "core/memory/long_values.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/program_layout/program_layout.h"
#include "core/repeats/repeat_data.h"
#include "core/trace/application_hooks.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_table.h"
#include "fields/input/field_input.h"
#include "windows/classes/window_classes.h"
#include "wyn/records/window_def.h"

#include <windows.h>

namespace wyn {
namespace {

void free_everything() {
    close_all_panel_files();
    release_long_values();
    end_layout_set();
    free_all_objects();
    reset_panel_store();
    window_table.reset();
    // Its window went with the table: a same-named panel of the next session is not that container.
    container.reset();
    current.reset();
}

} // namespace

void end_library_session() {
    // The teardown dispatches messages, and the program's record may be gone already; no window entry is left
    // for a later message to write it for.
    forget_converse_record();
    close_repeat_data_file();
    unload_font_tables();
    close_config_file();
    end_session();
    // A paint among the messages that the teardown dispatches makes its font anew.
    unload_font_tables();
    reset_field_input();
    converse_state.reset();
    free_everything();
}

void close_application() {
    for (const Window& window : all_windows())
        if (window && window[window_def::ownr_id] == 0) close_window_tree(window[window_def::window_id]);
    end_library_session();
    for (;;) FatalAppExitA(0, "Your application will now be closed");
}

} // namespace wyn
