#include "editor/lists/toolbar_splitter.h"

#include "core/api/call_api_function.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"

namespace wyn::editor {
namespace {

// In rows of the screen window.
constexpr int toolbar_area_top = 5;
constexpr int least_toolbar_rows = 5;
constexpr int rows_kept_from_toolbar = 14; // the header, and something of the edit area
constexpr int rows_of_full_toolbar = 5;    // below it, once the splitter is dragged past that

} // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as setters write into a const reference's record
void open_toolbar_splitter(RecordBuffer window) {
    window.set(window_def::name, window_name::toolbar_splitter);
    window.set(window_def::row, 12);
    window.set(window_def::col, 2);
    window.set(window_def::height, 1);
    window.set(window_def::bor_type, WindowBorder::horizontal_splitter);
    if (call_api_function(Function::open_window, window) != rc::ok) return;
    set_empty_panel(window_name::toolbar_splitter);
    display_editor_window();
}

void handle_toolbar_splitter() {
    if (!wait_for_splitter()) return;
    const int screen_rows = read_window_def(window_name::screen)[window_def::height];
    int rows = session.converse[converse_data::cursor_row] - toolbar_area_top;
    if (rows > screen_rows - rows_kept_from_toolbar) rows = screen_rows - rows_of_full_toolbar;
    panes.toolbar_height = rows < least_toolbar_rows ? 0 : rows * pane_cell_height;
    finish_splitter_drag();
}

} // namespace wyn::editor
