// What all parts of the panel editor share during a session. The editor is a client of the library: it reads
// a definition into one of the buffers here, changes it, and sets it again through a function code.
#pragma once

#include "editor/session/commands.h"
#include "wyn/record_buffer.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

#include <string>

namespace wyn::editor {

inline constexpr Name unnamed_panel{"$temppan"};
inline constexpr Name unnamed_toolbar{"$tbar000"};
inline constexpr Name unnamed_menu{"$menu000"};
inline constexpr Name panel_edit_window{"$tempwin"};
inline constexpr Name toolbar_edit_window{"$tbarwin"};

// The values of `current_item` that are no field id.
namespace item {
inline constexpr int panel = 0;
inline constexpr int static_text = -1;
inline constexpr int group = -2;
inline constexpr int repeat = -3;
inline constexpr int move_abandoned = -4;
inline constexpr int none = -99;
} // namespace item

// The real attributes of a panel, kept aside while it is edited with the editor's own.
struct PanelDesignSettings {
    int16_t row = 0;
    int16_t col = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t help_key = 0;
    int16_t msg_len = 0;
    int16_t cell_width = 0;
    int16_t cell_height = 0;
    std::array<KeyCode, 25> curs_keys{};
    uint8_t colr = 0;
    uint8_t text_options = 0;
    bool double_click_not_enter = false;
    CursorShow curs_show = CursorShow::unset;
};

// Input parts alone: the editor's own windows take no program data and are never opened by a converse.
inline constexpr Layout editor_converse_layout{{6, 40, 122}, 0, converse_data::view};

// In cells of the edited panel.
struct BlockSelection {
    static constexpr int current_item_alone = -1; // as the width

    int col = 0;
    int row = 0;
    int width = 0; // 0: nothing is selected
    int height = 0;
};

struct EditorState {
    bool edit_session_open = false;
    std::string user_file_name; // empty: no panel file of the user's is open
    bool modified = false;
    bool item_changed = false; // set by every undo snapshot, for the edited panel's input loop
    int queued_menu_id = 0;
    KeyCode current_tool = tool_key::type; // what the option box edits

    Name edited_panel_name = unnamed_panel;
    Name toolbar_name = unnamed_toolbar;
    bool toolbar_present = false;
    int panel_window_id = 0;
    int toolbar_window_id = 0; // 0 without a toolbar
    // What is being edited just now: the panel or its toolbar.
    Name edit_target_name = unnamed_panel;
    Name edit_window_name = panel_edit_window;
    PanelDesignSettings panel_settings;
    PanelDesignSettings toolbar_settings;

    int current_item = item::none;
    int selected_static_row = 0;
    int selected_static_col = 0;
    int edit_cursor_row = 0;
    int edit_cursor_col = 0;
    BlockSelection block_selection;

    // For every GET-INPUT on the editor's own windows. The library remembers its address: never resize it.
    RecordBuffer converse{editor_converse_layout};
    // The definitions last read. The ids in `group` and `repeat` say which one is the current item.
    RecordBuffer panel{panel_def::layout};
    RecordBuffer field{field_def::layout};
    RecordBuffer static_text{static_def::layout};
    RecordBuffer group{group_def::layout};
    RecordBuffer repeat{repeat_def::layout};
    RecordBuffer menu{menu_def::layout};

    bool editing_toolbar() const { return edit_window_name == toolbar_edit_window; }
    PanelDesignSettings& design_settings() { return editing_toolbar() ? toolbar_settings : panel_settings; }

    void reset() { *this = {}; }
};

inline EditorState session;

// The editor works on printed forms when the product prefix begins with "D".
bool forms_mode();

} // namespace wyn::editor
