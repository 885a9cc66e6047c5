// The list from which a font, colour, menu or toolbar is chosen, and the popup menu on its rows.
#pragma once

#include "editor/value_editors/row_window.h"
#include "editor/value_editors/value_panels.h"

#include <optional>
#include <vector>

namespace wyn::editor {

using value_panel::PopupOption;

// Which options of the popup can be chosen; New always can.
struct PopupOffer {
    bool change = false;
    bool remove = false;
    bool preview = false;
};

class ListWindow {
public:
    explicit ListWindow(const EditedRow& edited);

    // Rows count from 0.
    void fill(const std::vector<std::string>& rows, int cursor_row);
    int row() const { return row_; }

    enum class Request { choose, popup, leave };
    // Waits for the user, who may have been in other windows since the last time.
    Request input();
    // For the row of the cursor. None when the user went to another of the editor's windows, which ends the list.
    std::optional<PopupOption> show_list_popup_menu(PopupOffer offer);

private:
    RowWindow window_;
    int row_count_ = 0;
    int row_ = 0;
};

// Puts the choice into the grid as if it had been typed there.
void report_choice(const EditedRow& edited, std::string_view value);

} // namespace wyn::editor
