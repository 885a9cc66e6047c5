// Looking into the user's panel file without opening anything for editing.
#pragma once

#include "core/panels/panel.h"
#include "editor/session/panel_files.h"
#include "editor/windows/editor_windows.h"

#include <optional>
#include <string>

namespace wyn::editor {

enum class RecordKind { panel, toolbar, menu };

struct RecordSummary {
    Name name;
    std::string description;
    bool is_container = false;
};

// In key order; none when no file is open. Leaves the editor's own file current.
std::vector<RecordSummary> user_file_records(RecordKind kind);

// A panel, current in the work window while this lives. One that is being edited is read as it stands now.
class InspectedPanel {
public:
    explicit InspectedPanel(Name name);

    // False when the panel could not be read.
    const Panel& panel() const { return panel_; }

private:
    std::optional<UserFileScope> file_;
    WorkWindow window_;
    Panel panel_;
};

} // namespace wyn::editor
