// Taking snapshots of panels for the template engine, each in a hidden window of its own.
#pragma once

#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "editor/session/panel_files.h"
#include "editor/windows/editor_windows.h"
#include "generator/template/host.h"

namespace wyn::generator {

// A panel of the user's, current in a hidden window while this lives; so is the user's file.
class OpenedPanel {
public:
    OpenedPanel(Name panel, Name window);
    ~OpenedPanel();
    OpenedPanel(const OpenedPanel&) = delete;
    OpenedPanel& operator=(const OpenedPanel&) = delete;

    // False when the window was refused or the panel could not be read.
    explicit operator bool() const { return is_read_; }

private:
    Restore<RecordView> converse_record_{converse_state.record};
    editor::CurrentWindowScope former_window_;
    std::optional<editor::UserFileScope> user_file_;
    Window window_;
    bool is_read_ = false;
};

// Of the panel or toolbar in the edit window, with the attributes that `session.panel` now has.
PanelSnapshot snapshot_of_edit_target();
std::optional<PanelSnapshot> snapshot_of_stored_panel(Name panel, Name window);
PanelSnapshot snapshot_with_static_texts(const PanelSnapshot& original, const StaticTexts& texts);

// The panel that a field of the current panel names, if it is a subpanel field.
std::optional<Name> subpanel_named_by(const Field& field);

} // namespace wyn::generator
