#include "editor/windows/editor_windows.h"

#include "controls/fills/fills.h"
#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "editor/edited_panel/container_display.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {
namespace {

constexpr size_t title_room = 100;

void go_to(Function how, Name window, Name panel) {
    call_api_function(how, window);
    session.converse.set(converse_data::next_panel, panel);
}

void go_to(Function how, Name window) { go_to(how, window, window); }

// Puts items of the editor's converse record back when it goes.
template <class Item>
class [[nodiscard]] KeptInput {
public:
    explicit KeptInput(Item item) : item_{item}, value_{session.converse[item]} {}
    ~KeptInput() { session.converse.set(item_, value_); }
    KeptInput(const KeptInput&) = delete;
    KeptInput& operator=(const KeptInput&) = delete;

private:
    Item item_;
    decltype(session.converse[std::declval<Item>()]) value_;
};

// GET-INPUT. A window that the user switched to becomes the active one, as the editor reads and restores the
// active window around its work on the panes. (Without input KEY keeps what it was, so the window tells.)
ReturnCode take_input(const RecordBuffer& input) {
    const Window before = current.window;
    const ReturnCode result = call_api_function(Function::get_input, input);
    if (result == rc::ok && input[converse_data::key] == key::switch_window && current.window != before)
        call_api_function(Function::activate_window, current.window[window_def::name]);
    return result;
}

void poll_input(CaptureMode capture) {
    {
        const KeptInput placing{converse_data::row_col_sw}, row{converse_data::cursor_row},
            col{converse_data::cursor_col};
        const KeptInput former_capture{converse_data::capture_sw};
        const KeptInput wait{converse_data::wait_sw};

        const RecordBuffer& input = session.converse;
        input.set(converse_data::row_col_sw, row_col::start_at_cursor | row_col::no_field);
        input.set(converse_data::cursor_row, session.edit_cursor_row);
        input.set(converse_data::cursor_col, session.edit_cursor_col);
        input.set(converse_data::capture_sw, capture);
        input.set(converse_data::wait_sw, WaitMode::no_input);
        adjust_capture_switch();
        take_input(input);
    }
    adjust_capture_switch();
}

} // namespace

void activate_main_window() { go_to(Function::activate_window, window_name::main); }
void activate_edit_window() { go_to(Function::activate_window, session.edit_window_name, session.edit_target_name); }
void focus_edit_window() { go_to(Function::activate_internal, session.edit_window_name, session.edit_target_name); }
void activate_property_window() { go_to(Function::activate_window, window_name::properties); }
void focus_property_window() { go_to(Function::activate_internal, window_name::properties); }
void activate_tree_window() { go_to(Function::activate_window, window_name::tree); }
void focus_tree_window() { go_to(Function::activate_internal, window_name::tree); }

CurrentWindowScope::CurrentWindowScope() : former_{read_window_def()[window_def::name]} {}

CurrentWindowScope::CurrentWindowScope(Name window) : CurrentWindowScope{} {
    call_api_function(Function::activate_internal, window);
}

CurrentWindowScope::~CurrentWindowScope() {
    if (!former_.empty()) call_api_function(Function::activate_internal, former_);
}

WorkWindow::WorkWindow() {
    const RecordBuffer window = new_window_def(window_name::work);
    for (const Word across : {window_def::width, window_def::tot_width}) window.set(across, 80);
    for (const Word down : {window_def::height, window_def::tot_height}) window.set(down, 25);
    window.set(window_def::hide_sw, ShowState::no_window);
    call_api_function(Function::open_window, window);
}

WorkWindow::~WorkWindow() { close_named_window(window_name::work); }

RecordBuffer new_window_def(Name window) {
    RecordBuffer definition{window_def::layout};
    definition.resize(Part::numeric, window_def::entry_num_len);
    definition.resize(window_def::title, 0);
    definition.set(window_def::name, window);
    return definition;
}

RecordBuffer read_window_def(Name window) {
    RecordBuffer definition = new_window_def(window);
    definition.resize(Part::variable, title_room);
    call_api_function(Function::get_window_def, definition);
    definition.fit_variable_part();
    return definition;
}

void set_window_def(const RecordBuffer& definition) { call_api_function(Function::set_window_def, definition); }

RecordBuffer new_panel_def(Name panel) {
    RecordBuffer definition{panel_def::layout};
    definition.empty_variable_items();
    definition.set(panel_def::name, panel);
    return definition;
}

void set_empty_panel(Name panel, int width, int height) {
    const RecordBuffer definition = new_panel_def(panel);
    definition.set(panel_def::width, width);
    definition.set(panel_def::height, height);
    call_api_function(Function::set_panel_def, definition);
}

void show_pointer(MouseShape shape) { call_api_function(Function::set_mouse_shape, &shape); }

void display_editor_window() {
    call_api_function(Function::display_window);
    if (container_display.mode == SubpanelDisplay::shown) invalidate_field_area(0, 0, whole_window, 0);
}

void close_editor_window() { call_api_function(Function::close_window); }

void close_named_window(Name window) {
    if (call_api_function(Function::activate_internal, window) == rc::ok) close_editor_window();
}

KeyCode get_editor_input() {
    const RecordBuffer& input = session.converse;
    // NEXT-PANEL is not in the current window. As a switch to where we are, this ends the loop that asked.
    if (take_input(input) != rc::ok) {
        input.set(converse_data::key, key::switch_window);
        input.set(converse_data::next_panel, current.window[window_def::panel_name]);
    }
    return input[converse_data::key];
}

void clear_converse_switches() {
    const RecordBuffer& input = session.converse;
    input.set(converse_data::row_col_sw, 0);
    input.set(converse_data::switch_sw, SwitchMode::keep_inside);
    input.set(converse_data::size_sw, YesNo::unset);
    input.set(converse_data::mouse_sw, MouseMode::none);
    input.set(converse_data::capture_sw, CaptureMode::unchanged);
    input.set(converse_data::wait_sw, WaitMode::standard);
    input.set(converse_data::curs_sw, CursorShow::unset);
}

void adjust_capture_switch() {
    const RecordBuffer& input = session.converse;
    const CaptureMode capture = input[converse_data::capture_sw];
    if (session.toolbar_window_id == 0 || (capture != CaptureMode::fixed && capture != CaptureMode::drag)) return;
    input.set(converse_data::capture_sw,
              capture == CaptureMode::fixed ? CaptureMode::fixed_two_windows : CaptureMode::drag_two_windows);
    input.set(converse_data::menu_id, session.editing_toolbar() ? session.panel_window_id : session.toolbar_window_id);
}

void poll_input_release() { poll_input(CaptureMode::release); }
void poll_input_capture() { poll_input(CaptureMode::drag); }

} // namespace wyn::editor
