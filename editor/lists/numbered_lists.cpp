// The font list and the colour list, which differ only in their table.
#include "core/fonts/colours.h"
#include "core/fonts/definition_table.h"
#include "core/text/numbers.h"
#include "editor/colours/colour_editor.h"
#include "editor/fonts/font_editor.h"
#include "editor/lists/list_window.h"
#include "editor/lists/resource_lists.h"
#include "editor/lists/resource_rows.h"
#include "editor/properties/property_list.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

struct NumberedResource {
    DefinitionTable table;
    // Ids up to this one are stock entries. For fonts it is 0, as the stock fonts have 0 and
    // negative ids: -7 is stock, 1 is the user's.
    int last_built_in;
    bool change_resizes_item; // the property is applied again although its number is the same
    std::vector<ResourceRow> (*rows)(std::span<const RecordView> table);
    // Takes 0 for a new entry. Answers the id under which the entry was stored, or none when
    // nothing was.
    std::optional<int> (*edit)(int id);
    // False when nothing was removed, in which case the list stays as it is.
    bool (*remove)(int id);
    void (*preview)(int id);
};

constexpr NumberedResource font_resource{DefinitionTable::fonts,   0,           true, font_rows, edit_font,
                                         delete_font_with_confirm, preview_font};
constexpr NumberedResource colour_resource{
    DefinitionTable::colours, last_built_in_colour, false, colour_rows, edit_colour,
    delete_colour_entry,      preview_colour};

// Runs the list for either table through the functions in its NumberedResource. The rows are
// rebuilt after each change to the table, and the cursor is found again by id, because row numbers
// shift.
class NumberedList {
public:
    NumberedList(const EditedRow& edited, const NumberedResource& resource) : resource_{resource}, window_{edited} {
        refill(parse_short(property_value(edited.row)));
    }

    // None when the property is to stay as it is.
    std::optional<int> choose() {
        const int initial_id = id_in_row(window_.row());
        for (;;) {
            const ListWindow::Request request = window_.input();
            const int id = id_in_row(window_.row());
            // Choosing the same number counts only after a font was changed or deleted, as the
            // item's size may then differ. Otherwise the next line ends the list without a value.
            if (request == ListWindow::Request::choose && (id != initial_id || must_apply_)) return id;
            if (request != ListWindow::Request::popup) return std::nullopt;

            const bool is_own = id > resource_.last_built_in;
            const auto option = window_.show_list_popup_menu({.change = is_own, .remove = is_own, .preview = true});
            if (!option) return std::nullopt;
            // The stock ones are not the user's to change, however the choice was made.
            if ((option == PopupOption::change || option == PopupOption::remove) && !is_own) continue;
            if (option == PopupOption::remove) remove(id);
            else if (option != PopupOption::none) open_dialog(*option, id);
        }
    }

private:
    // A row past the end gives 0, the id of the default entry.
    int id_in_row(int row) const { return row < std::ssize(rows_) ? rows_[row].id : 0; }

    void refill(int cursor_id) {
        rows_ = resource_.rows(table_entries(resource_.table));
        std::vector<std::string> texts;
        for (const ResourceRow& row : rows_) texts.push_back(row.text);
        const auto found = std::ranges::find(rows_, cursor_id, &ResourceRow::id);
        window_.fill(texts, found != rows_.end() ? static_cast<int>(found - rows_.begin()) : 0);
    }

    void remove(int id) {
        if (!resource_.remove(id)) return;
        must_apply_ = resource_.change_resizes_item;
        // The cursor goes to the entry after the removed one, whose id is taken from the old rows
        // before refill replaces them. With ids 8, 9 and 12, removing 9 leads to 12, and removing
        // 12 to the default entry in row 0.
        refill(id_in_row(window_.row() + 1));
    }

    void open_dialog(PopupOption option, int id) {
        // The dialog runs in the edit window with polled input released; the capture below must
        // follow on every path. The list window becomes active again with the next input().
        focus_edit_window();
        poll_input_release();
        std::optional<int> stored;
        if (option == PopupOption::preview) resource_.preview(id);
        else stored = resource_.edit(option == PopupOption::change ? id : 0);
        poll_input_capture();
        // A preview stores nothing and a cancelled edit answers none, so the rows are still right.
        if (!stored) return;
        if (option == PopupOption::change) must_apply_ = resource_.change_resizes_item;
        refill(*stored);
    }

    const NumberedResource& resource_;
    ListWindow window_;
    std::vector<ResourceRow> rows_;
    bool must_apply_ = false;
};

void choose_numbered(const EditedRow& edited, const NumberedResource& resource) {
    // The list is a temporary that is gone before the choice is reported.
    const std::optional<int> id = NumberedList{edited, resource}.choose();
    if (id) report_choice(edited, format_number(*id));
}

} // namespace

void choose_font_for_property(const EditedRow& edited) { choose_numbered(edited, font_resource); }

void choose_colour_for_property(const EditedRow& edited) { choose_numbered(edited, colour_resource); }

} // namespace wyn::editor
