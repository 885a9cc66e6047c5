#include "editor/edited_panel/undo.h"

#include "core/panels/object_head.h"
#include "core/panels/panel.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {
namespace {

// The id of no window: READ-PANEL copies from such a panel before it looks into a file.
constexpr int snapshot_owner = 999;

struct Snapshot {
    std::vector<uint8_t> image;
    PanelDesignSettings settings;
};
Snapshot snapshot;

void restore_place_and_size(const PanelDesignSettings& from) {
    PanelDesignSettings& settings = session.panel_settings;
    settings.row = from.row;
    settings.col = from.col;
    settings.width = from.width;
    settings.height = from.height;
}

} // namespace

void take_undo_snapshot() {
    session.modified = true;
    session.item_changed = true;
    if (session.editing_toolbar()) return;
    const ConstBytes image = Panel{find_loaded_object(session.edited_panel_name, session.panel_window_id)}.image();
    snapshot = {{image.begin(), image.end()}, session.panel_settings};
}

void undo_last_change() {
    if (!session.modified || snapshot.image.empty()) return;
    const Panel earlier = Panel::create(snapshot_owner, session.edited_panel_name, snapshot.image);
    if (!earlier) return;

    const PanelDesignSettings earlier_settings = snapshot.settings;
    take_undo_snapshot();
    restore_place_and_size(earlier_settings);
    open_panel_for_edit(OpenKind::after_undo);
    free_object(earlier.block());
}

void forget_undo_snapshot() { snapshot = {}; }

} // namespace wyn::editor
