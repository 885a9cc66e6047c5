/*
 * Drives the panel editor's tree pane with mouse and keys and compares the nodes with the edited
 * panel and the stored ones. A test first builds and stores its panels, then queues user steps,
 * and edit() or edit_new_panel() runs the editor while the steps are taken. What a step needs,
 * such as a node's position or the current outline, is therefore worked out inside a lambda when
 * its turn comes. Checks after edit() look at what the run left behind in the session, the panel
 * file and the tree.
 */
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "editor/tree/container_search.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

#include <commctrl.h>

namespace wyn::test {
namespace {

using editor::session;

class Tree : public EditorTest {
protected:
    // Searches the pane anew on each call, so no window handle outlives the control it belonged
    // to. The result is null when the pane holds no tree view, which one of the tests below
    // expects.
    static HWND view() {
        for (const HWND window : windows_in(editor_window(editor::window_name::tree)))
            if (class_of(window) == WC_TREEVIEWA) return window;
        return nullptr;
    }

    // Asks the control to copy the label into a local buffer. A label of 100 characters or more
    // would come back cut, as the terminator needs a place too.
    static std::string label_of(HTREEITEM node) {
        std::array<char, 100> text{};
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = node;
        item.pszText = text.data();
        item.cchTextMax = text.size();
        SendMessageA(view(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return text.data();
    }

    // "a(b, c), d"
    static std::string outline(HTREEITEM parent = nullptr) {
        std::string text;
        // A null parent stands for the top level, so the outer call walks the panels and the
        // recursion their children. Children are listed whether or not their parent is expanded,
        // as long as the control holds them.
        for (HTREEITEM node = TreeView_GetChild(view(), parent); node; node = TreeView_GetNextSibling(view(), node)) {
            text += (text.empty() ? "" : ", ") + label_of(node);
            if (TreeView_GetChild(view(), node)) text += "(" + outline(node) + ")";
        }
        return text;
    }

    // The first node that is showing with that label, scrolled into view; `to_the_left` reaches its plus sign.
    static Place node(std::string_view label, bool to_the_left = false) {
        // The search runs when the place is used, so nodes that earlier steps create can be named
        // in advance. The lambda copies only the view of the label, whose characters must last
        // until then; string literals do.
        return [=] {
            // Goes through expanded branches only, so a node inside a collapsed parent is not
            // found. Labels are compared by their beginning: "OTHER" finds "OTHER    - Another
            // one".
            HTREEITEM found = TreeView_GetRoot(view());
            while (found && !label_of(found).starts_with(label)) found = TreeView_GetNextVisible(view(), found);
            EXPECT_TRUE(found) << label << " is not in " << outline();
            SendMessageA(view(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(found));
            RECT box{};
            // TVM_GETITEMRECT reads the item's handle from the start of the very rectangle it then
            // fills in, so the handle has to be copied there first.
            std::memcpy(&box, &found, sizeof found);
            SendMessageA(view(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&box));
            // With TRUE above, the rectangle encloses just the label. Eight pixels to the right of
            // its left edge is on the text, ten to the left is on the plus sign.
            return on_screen(view(), {box.left + (to_the_left ? -10 : 8), (box.top + box.bottom) / 2});
        };
    }
    // A click on the plus sign toggles the node, so a second call for the same label closes it
    // again.
    static User& expands(std::string_view label) { return user().clicks(node(label, true)); }
    // The control follows the first of the movement in a loop of its own, in which no step is taken.
    static User& drags_node(std::string_view label, const Place& to) {
        return user()
            .points_at(node(label))
            .does([=] {
                // The press and the movement have to share one step: a movement left to the next
                // step would wait for a loop that is itself waiting for the mouse.
                press_button(Button::left);
                move_mouse(to());
            })
            .does([] { release_button(Button::left); });
    }
    static User& sees(std::string expected) {
        return user().does([expected] { EXPECT_EQ(outline(), expected); });
    }

    void store_other_panel() {
        PanelBuilder other{"OTHER"};
        other.with(panel_def::description, "Another one");
        // With three digits the field covers columns 3 to 5 of row 3, which the test that drops
        // the panel at row 3, column 4 relies on.
        other.entry("PRICE").at(3, 3).picture("999");
        store(other);
    }
};

TEST_F(Tree, ListsPanelsAndFindsTheirItems) {
    panel().label("Hello").at(1, 1);
    // A static item that is a line has no text to list, so only "Hello" appears under "Static
    // text" below.
    panel().label("\xC4").at(8, 1).with(static_def::type, StaticType::line);
    panel().entry("QTY").at(2, 4).size(8);
    // Without a name the field has to be listed by its id, as FIELD-ID-2.
    panel().entry("LINE").at(4, 4).size(8).with(field_def::name, "");
    panel().repeat({"LINE"}, 3, 3);
    panel().group({"QTY"}).at(2, 2).size(14, 1);
    store_other_panel();
    // A toolbar and a menu are stored next to the panels, and neither may turn up as a node.
    PanelBuilder toolbar{"$tbar001"};
    store(toolbar);
    store(MenuBuilder{"AMENU"}.option(1, "One"));

    // Until it is expanded, a panel's node holds nothing but its description; the four groups of
    // items come with the first expansion.
    sees("MAIN(No description), OTHER    - Another one(Another one)");
    // Open, closed, open: the odd number of clicks leaves the node expanded, and the outline after
    // it shows that reopening adds no item twice.
    for (int time = 0; time < 3; ++time) expands("MAIN");
    sees("MAIN(No description, Static text(Hello), Fields(QTY, FIELD-ID-2), Groups(GROUP-ID-1), "
         "Repeat groups(REPEAT-ID-1)), OTHER    - Another one(Another one)");
    expands("Fields").double_clicks(node("QTY")).does([] {
        EXPECT_EQ(session.current_item, 1);
        EXPECT_EQ(session.edit_cursor_row, 2);
        EXPECT_EQ(edited_panel().field(1)[field_def::col], 4);
    });
    expands("Static text").clicks(node("Hello")).presses(enter);
    user().does([] { EXPECT_EQ(session.current_item, editor::item::static_text); });
    user().double_clicks(node("No description")).does([] {
        EXPECT_EQ(session.current_item, editor::item::panel);
        EXPECT_EQ(session.edit_cursor_row, 0);
        EXPECT_EQ(session.edit_cursor_col, 0);
    });
    edit();
}

TEST_F(Tree, FollowsTheItemsOfTheEditedPanel) {
    panel().entry("FIRST").at(1, 2);
    panel().entry("SECOND").at(3, 2);
    expands("MAIN");
    clicks_tool(editor::tool_key::delete_item).clicks(in_editor(1, 3));
    sees("MAIN(No description, Static text, Fields(SECOND), Groups, Repeat groups)");
    user().does([] {
        // The library calls below work on the current window, so the edit window is made current
        // for as long as the scope lasts.
        const editor::CurrentWindowScope scope{editor::panel_edit_window};
        // The rows come out of order on purpose. With SECOND at row 3, the nodes must end up by
        // row, 0, 3, 5, 9, and not in the order of the calls.
        for (const auto& [name, row] : {std::pair{"TOP", 0}, {"LAST", 9}, {"MIDDLE", 5}}) {
            call(Function::set_field_def, FieldBuilder{ControlKind::entry, name}.at(row, 2).size(5).record());
            EXPECT_EQ(current.field[field_def::row], row) << "the new field is still the current one";
        }
        // A field that is replaced keeps its node as it was.
        const FieldBuilder renamed =
            FieldBuilder{ControlKind::entry, "RENAMED"}.at(5, 2).size(5).with(field_def::id, current.field.id());
        call(Function::set_field_def, renamed.record());
    });
    sees("MAIN(No description, Static text, Fields(TOP, SECOND, MIDDLE, LAST), Groups, Repeat groups)");
    edit();
}

TEST_F(Tree, DragsAnItemOfAnotherPanelIntoTheEditedOne) {
    store_other_panel();
    expands("OTHER");
    // MAIN stays collapsed, so the first "Fields" that is showing belongs to OTHER.
    expands("Fields");
    drags_node("PRICE", in_editor(6, 10));
    edit();
    const Field copy = field_named(edited_panel(), "PRICE");
    EXPECT_EQ(copy[field_def::fmt], "999");
    EXPECT_EQ(copy[field_def::row], 6);
    EXPECT_EQ(copy[field_def::col], 10);
    EXPECT_TRUE(session.modified) << "or the editor would end without asking to save it";

    user().presses(ctrl + 'Z');
    edit();
    EXPECT_FALSE(field_named(edited_panel(), "PRICE"));
}

TEST_F(Tree, AsksAboutUnsavedWorkBeforeADraggedPanelTakesItsPlace) {
    store_other_panel();
    clicks_tool(editor::tool_key::add_static).clicks(in_editor(2, 2));
    // Cancel must leave the edited panel with its one new static item, which the next step checks
    // while the editor is still running. Only the Yes of the second drag stores it and lets OTHER
    // in.
    drags_node("OTHER", in_editor(6, 10)).answers_box("", IDCANCEL);
    user().does([] { EXPECT_EQ(edited_panel().statics().size(), 1u); });
    drags_node("OTHER", in_editor(6, 10)).answers_box("", IDYES);
    edit();
    EXPECT_EQ(session.edited_panel_name, Name{"OTHER"});
    EXPECT_EQ(stored_panel().statics().size(), 1u);
}

TEST_F(Tree, KeysLeadFromOnePaneToAnother) {
    // Makes a step that compares the current window's name at the moment the step is taken.
    const auto is_in = [](Name window) { return [=] { EXPECT_EQ(current.window[window_def::name], window); }; };
    user().presses(function_key(2)).does(is_in(editor::window_name::tree));
    user().presses(function_key(3)).does(is_in(editor::window_name::tree)); // there is no toolbar
    user().presses(function_key(2)).does(is_in(editor::panel_edit_window));
    user().presses(function_key(2)).presses(escape).does(is_in(editor::window_name::properties));
    user().clicks(in_editor(6, 10)).presses(escape).does(is_in(editor::window_name::properties));
    edit();
    // Moving between the panes alone must not count as a change to the panel.
    EXPECT_FALSE(session.modified);
}

TEST_F(Tree, OpensAPanelThatIsDraggedToTheEditWindow) {
    store_other_panel();
    drags_node("OTHER", node("MAIN")).clicks(in_editor(6, 10));
    user().does([] { EXPECT_EQ(session.edited_panel_name, Name{"MAIN"}) << "a drag inside the tree drops nothing"; });
    drags_node("OTHER", in_editor(3, 4)).does([] {
        EXPECT_EQ(session.current_item, field_named(edited_panel(), "PRICE").id()) << "the item where it was dropped";
    });
    edit();
    EXPECT_EQ(session.edited_panel_name, Name{"OTHER"});
    EXPECT_TRUE(field_named(edited_panel(), "PRICE"));
}

TEST_F(Tree, KeepsItsNodesWhenThePanesAreLaidOutAgain) {
    expands("MAIN").does([] { SetWindowPos(editor_window(editor::window_name::main), nullptr, 0, 0, 800, 600, 0); });
    sees("MAIN(No description, Static text, Fields, Groups, Repeat groups)").does([] {
        RECT pane{};
        GetClientRect(editor_window(editor::window_name::tree), &pane);
        EXPECT_EQ(rectangle_of(view()).bottom, pane.bottom);
        int inked = 0;
        // Counts the pixels that differ from the window's background along a line through the
        // first node. A count of 0 would mean that nothing of the node is left on the screen.
        for (int x = 0; x < 60; ++x) inked += pixel_at(view(), x, 8) != GetSysColor(COLOR_WINDOW);
        EXPECT_GT(inked, 0) << "the first node has been painted over";
    });
    edit();
}

TEST_F(Tree, ShowsANewDescription) {
    // Escape leads from the edit window to the property grid, where the description is two rows
    // below the first.
    user().presses(escape).presses(down_arrow, 2).types("Orders").presses(enter);
    sees("MAIN(Orders)").clicks(node("MAIN")).presses(right_arrow);
    sees("MAIN(Orders, Static text, Fields, Groups, Repeat groups)").presses(function_key(2));
    user().does([] { EXPECT_EQ(current.window[window_def::name], editor::panel_edit_window); });
    edit();
}

// Toolbars have no nodes, and the panel's node names the panel's own description.
TEST_F(Tree, KeepsThePanelsDescriptionWhenItsToolbarGetsOne) {
    chooses(editor::menu_id::edit_toolbar).presses(escape).presses(down_arrow, 2).types("Tools").presses(enter);
    // Shows that the text did reach the toolbar, so that the unchanged node below is not just the
    // result of lost keystrokes.
    user().does([] { EXPECT_EQ(trimmed(session.panel[panel_def::description]), "Tools"); });
    sees("MAIN(No description)");
    edit();
}

TEST_F(Tree, ShowsANewPanelUnderItsWorkingNameUntilItIsSaved) {
    store_other_panel();
    sees("$temppan(No description), OTHER    - Another one(Another one)").clicks(node("$temppan")).presses(right_arrow);
    sees("$temppan(No description, Static text, Fields, Groups, Repeat groups), OTHER    - Another one(Another one)");
    chooses(editor::menu_id::save).types("FRESH").presses(enter);
    // Saving replaces the working node by one under the new name, which again holds only its
    // description, like a panel that was never expanded.
    sees("FRESH(No description), OTHER    - Another one(Another one)");
    edit_new_panel();
    EXPECT_EQ(session.edited_panel_name, Name{"FRESH"});
}

TEST_F(Tree, LetsTheEditorWorkWithoutItsLibrary) {
    // No tree view comes up under this prefix, and the editor must still open the panel.
    char prefix[] = "..ABC";
    call(Function::set_prefix, prefix);
    store_other_panel();
    edit();
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(session.edited_panel_name, Name{"MAIN"});
}

TEST_F(Tree, HoldsOnlyTheEditedPanelWhenTheCallerAsksSo) {
    store_other_panel();
    call_block().set(editor_call::tree_options, editor_call::tree_stays_empty);
    edit();
    EXPECT_EQ(outline(), "MAIN(No description)");
}

TEST_F(Tree, IsFoundUnderTheFormsPrefix) {
    char prefix[] = "..DLK";
    call(Function::set_prefix, prefix);
    edit();
    EXPECT_EQ(outline(), "MAIN(No description)");
}

// The tree reads only the head of each record, and must not take what lies beyond it from a damaged one.
TEST_F(Tree, ShowsNothingOfADamagedRecordThatLiesBeyondItsHead) {
    for (const auto& [name, header_words] : {std::pair{"CROSSING", 60}, {"OUTSIDE", 100}, {"HUGE", 30000}}) {
        RecordBuffer definition{panel_def::layout};
        definition.set(panel_def::description, std::string(40, 'X'));
        // Only the first one's option lies inside what was read.
        definition.set(panel_def::container, header_words != 60);
        std::vector<uint8_t> record(4 + 2 * 60);
        wyn::store<int16_t>(Bytes{record}, 2, static_cast<int16_t>(header_words));
        // The count at byte 2 is in words and the head takes four bytes more: 60 words end at byte
        // 124, 100 at byte 204. HUGE claims 30,000 but its panel definition follows after 100 as
        // well.
        record.resize(4 + 2 * std::min(header_words, 100));
        const Bytes entry = definition.all_bytes();
        record.insert(record.end(), entry.begin(), entry.end());
        record.resize(600);
        store_in_user_file([&] { return write_record(Name{name}, record); });
    }
    edit();
    EXPECT_EQ(outline(), "CROSSING(No description), HUGE(No description), MAIN(No description), "
                         "OUTSIDE(No description)");
    // OUTSIDE and HUGE do carry the container option, so the flag would be set if it had been read
    // from beyond the head.
    EXPECT_FALSE(editor::container_panels_present);
}

TEST_F(Tree, FindsTheOutermostContainerEvenInARing) {
    // MAIN is held by INNER and INNER by A-OUTER, so the search from MAIN climbs two levels. RING1
    // and RING2 hold each other, and the search from RING1 must stop at RING2 instead of going
    // round.
    for (const auto& [name, holds] :
         {std::pair{"INNER", "MAIN"}, {"A-OUTER", "INNER"}, {"RING1", "RING2"}, {"RING2", "RING1"}}) {
        PanelBuilder container{name};
        container.with(panel_def::container).add_field(ControlKind::subpanel, "SUB").initial(holds);
        store(container);
    }
    edit();
    EXPECT_TRUE(editor::container_panels_present);
    EXPECT_EQ(editor::scan_flagged_panels("MAIN"), Name{"A-OUTER"});
    EXPECT_EQ(editor::scan_flagged_panels("RING1"), Name{"RING2"});
    EXPECT_EQ(editor::scan_flagged_panels("A-OUTER"), std::nullopt);
}

} // namespace
} // namespace wyn::test
