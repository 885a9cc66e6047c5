// The editor's own windows by name: making one current, reading its definition, and taking input.
#pragma once

#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

namespace wyn::editor {

// Each shows the panel of its own name. The two edit windows are named in editor_state.h.
namespace window_name {
inline constexpr Name logo{"$logopan"}, main{"$mainwin"}, screen{"$scrnwin"}, work{"workwin"};
inline constexpr Name edit_frame{"$tempsiz"}, edit_owner{"$ownrwin"};
inline constexpr Name toolbar_frame{"$tbarsiz"}, toolbar_owner{"$ownrtba"}, toolbar_splitter{"$spl3win"};
inline constexpr Name column_splitter{"$spliwin"}, pane_splitter{"$spl2win"};
inline constexpr Name property_frame{"$propsiz"}, properties{"$props"}, tree_frame{"$treesiz"}, tree{"$treewin"};
inline constexpr Name horizontal_ruler{"horzrule"}, vertical_ruler{"vertrule"};
} // namespace window_name

// `activate` brings a window to the front with the keyboard; `focus` only makes it the library's current one.
// Both make its panel the NEXT-PANEL of `session.converse`.
void activate_main_window();
void activate_edit_window();
void focus_edit_window();
void activate_property_window();
void focus_property_window();
void activate_tree_window();
void focus_tree_window();

// The window that is current now is current again when this goes. NEXT-PANEL is left alone.
class CurrentWindowScope {
public:
    CurrentWindowScope();
    // Makes that one current meanwhile.
    explicit CurrentWindowScope(Name window);
    ~CurrentWindowScope();
    CurrentWindowScope(const CurrentWindowScope&) = delete;
    CurrentWindowScope& operator=(const CurrentWindowScope&) = delete;

private:
    Name former_;
};

// A hidden window, current while this lives, in which to read panels and menus that are not to be shown.
class WorkWindow {
public:
    WorkWindow();
    ~WorkWindow();
    WorkWindow(const WorkWindow&) = delete;
    WorkWindow& operator=(const WorkWindow&) = delete;

private:
    CurrentWindowScope former_;
};

// An empty definition without a title, with the numeric part of a table entry.
RecordBuffer new_window_def(Name window = {});
// Of the current window, when no name is given.
RecordBuffer read_window_def(Name window = {});
void set_window_def(const RecordBuffer& definition);
// All zero, with empty variable items.
RecordBuffer new_panel_def(Name panel);
// Gives the current window a panel with nothing in it.
void set_empty_panel(Name panel, int width = 0, int height = 0);

void show_pointer(MouseShape shape);
void display_editor_window();
// Closes the current window.
void close_editor_window();
// If it is open.
void close_named_window(Name window);

// GET-INPUT on `session.converse` as it stands; answers KEY.
KeyCode get_editor_input();
// Clears SWITCH-SW, SIZE-SW, MOUSE-SW, CAPTURE-SW, WAIT-SW and CURS-SW, and ROW-COL-SW.
void clear_converse_switches();
// While there is a toolbar design window, makes the CAPTURE-SW of `session.converse` span both design windows.
void adjust_capture_switch();
// One GET-INPUT that does not wait: repaints, and shows the cursor at the editor cursor.
void poll_input_release();
void poll_input_capture();

} // namespace wyn::editor
