/*
 * Tests block commands in the running editor: selecting, copying, cutting, pasting, moving,
 * aligning and undoing. A test builds a panel, scripts the user's keys, clicks and answers, and
 * calls edit(); checks in the middle of a script go into does(), and those on the result follow
 * edit(). A pasted block keeps its distance from the corner of its selection, which is cell 1, 1
 * for selects_to and cell 0, 0 for select-all, and that is where the expected cells come from. The
 * scratch file that carries a block is tested as well, including where it goes and what happens
 * when it can't be used.
 */
#include "core/files/file.h"
#include "core/groups/groups.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/numbers.h"
#include "editor/blocks/block_commands.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

#include <filesystem>

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;
using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

class Blocks : public EditorTest {
protected:
    // From the panel's cell 1, 1 on.
    static User& selects_to(int row, int col) { return user().drags(in_editor(0, 0), in_editor(row, col)); }

    // Lists the cells in the panel's own order of fields, so a comparison also checks that order.
    // Occurrences of a repeat group are listed too.
    static Cells field_cells() {
        Cells cells;
        for (const Field& field : edited_panel().fields())
            cells.emplace_back(field[field_def::row], field[field_def::col]);
        return cells;
    }

    static Cells static_cells() {
        Cells cells;
        for (const Static& text : edited_panel().statics())
            cells.emplace_back(text[static_def::row], text[static_def::col]);
        return cells;
    }

    // The items most tests work on: a text at 1, 2 and a framed group at 3, 2 whose two buttons
    // stand at 3, 3 and 4, 3. In a panel with no earlier fields the buttons have the ids 1 and 2.
    void label_and_group() {
        panel().label("Title").at(1, 2).size(5, 1);
        panel().radio_button("YES", "Yes", "y").at(3, 3).size(6);
        panel().radio_button("NO", "No", "n").at(4, 3).size(6);
        panel().group({"YES", "NO"}).frame("Sure").one_choice().at(3, 2).size(10, 2);
    }
};

// What the user has made of each item, with the fields that go with a group or repeat group, in no particular
// order. Without its place, the copy of an item has the design of the item itself.
class Designs {
public:
    enum Places { with_places, without_places };

    Designs(const Panel& panel, Places places) : places_{places} {
        for (const Static& text : panel.statics())
            add(text.place(), {static_def::id, static_def::row, static_def::col}, {});
        // Members and occurrences are left out here. A member is added to the design of its frame
        // instead, so that a copy with the wrong members differs from its original as a whole.
        for (const Field& field : panel.fields())
            if (!field.is_occurrence() && !field[field_def::group_id] && !field[field_def::repeat_id])
                designs_.push_back(of_field(field));
        for (const Group& group : panel.groups()) {
            std::string design =
                of_frame(group.place(), {group_def::id, group_def::row, group_def::col}, {group_def::fld_ids});
            // A field that is in both a group and a repeat group goes into the design of each.
            for (const int id : group_member_ids(group)) design += of_field(panel.field(id));
            designs_.push_back(design);
        }
        for (const Repeat& repeat : panel.repeats()) {
            std::string design = of_frame(
                repeat.place(),
                {repeat_def::id, repeat_def::row, repeat_def::col, repeat_def::vert_bar_id, repeat_def::hor_bar_id},
                {repeat_def::base_ids});
            for (const int id : repeat_base_ids(repeat)) design += of_field(panel.field(id));
            // A repeat group may have either bar, both or none; an id of 0 means that there is
            // none.
            for (const Word bar : {repeat_def::vert_bar_id, repeat_def::hor_bar_id})
                if (repeat[bar] != 0) design += of_field(panel.field(repeat[bar]));
            designs_.push_back(design);
        }
        // Sorting makes two lists comparable whatever order the items were created in.
        std::ranges::sort(designs_);
    }

    size_t size() const { return designs_.size(); }
    const std::vector<std::string>& list() const { return designs_; }
    // Each design twice.
    Designs twice() const {
        // This is what a panel must hold after all of it was copied and pasted once. Joining two
        // sorted lists does not give a sorted one, hence the second sort.
        Designs both = *this;
        both.designs_.insert(both.designs_.end(), designs_.begin(), designs_.end());
        std::ranges::sort(both.designs_);
        return both;
    }

private:
    // Compares definitions byte for byte, so that a change in any setting shows without naming
    // each one here.
    static std::string parts_of(RecordView record) {
        std::string bytes;
        for (const Part part : {Part::lens, Part::numeric, Part::character, Part::variable})
            bytes += as_text(record.part(part));
        return bytes;
    }

    // Ids and places are the runtime's or the block's; the words of `lists` are ids.
    std::string of_frame(const EntryPlace& entry, std::vector<Word> placing, std::vector<VarItem> lists) const {
        DefinitionCopy copy{entry};
        const RecordView record = copy.view();
        if (places_ == without_places)
            for (const Word word : placing) record.set(word, 0);
        // Only the ids are blanked, not the room they take, so a list with a different number of
        // members still differs.
        for (const VarItem list : lists) fill_bytes(record.bytes(list), 0);
        return parts_of(record);
    }

    void add(const EntryPlace& entry, std::vector<Word> placing, std::vector<VarItem> lists) {
        designs_.push_back(of_frame(entry, std::move(placing), std::move(lists)));
    }

    std::string of_field(const Field& field) const {
        DefinitionCopy copy{field.place()};
        const RecordView record = copy.view();
        // The handle and the off-screen mark come from showing the field and are no part of its
        // design.
        record.set(field_def::handle, 0);
        record.set(field_def::off_screen, false);
        // The runtime numbers the fields in their order. A pasted field is put last in the tab order, and a member
        // into its group and repeat group anew.
        for (const Word word : {field_def::fld_num, field_def::tab_num, field_def::group_id, field_def::repeat_id})
            record.set(word, 0);
        if (places_ == without_places)
            for (const Word word : {field_def::id, field_def::row, field_def::col}) record.set(word, 0);
        return parts_of(record);
    }

    Places places_;
    std::vector<std::string> designs_;
};

using ScratchFile = LibraryTest;

TEST_F(ScratchFile, GoesToTempFromADeepWorkingDirectory) {
    // Two folder names of 40 characters make the path too long for a scratch file in the working
    // directory, so it has to go to TEMP.
    const std::string deep = test_folder() + "\\" + std::string(40, 'd') + "\\" + std::string(40, 'e');
    const std::string temp = test_folder() + "\\temp";
    std::filesystem::create_directories(deep);
    std::filesystem::create_directories(temp);
    set_environment("TEMP", temp.c_str());
    const std::string home = test_folder();
    for (const std::string& place : {home, deep}) {
        SetCurrentDirectoryA(place.c_str());
        editor::choose_scratch_file();
        // Both places are looked at before the file is deleted, and deleting it lets the second
        // round start without a file left in TEMP.
        const bool in_place = file_exists(place + "\\WYN.000");
        const bool in_temp = file_exists(temp + "\\WYN.000");
        editor::delete_scratch_file();
        EXPECT_EQ(in_place, place == home) << place;
        EXPECT_EQ(in_temp, place == deep) << place;
    }
    // Windows does not remove a directory while it is a process's current one, so the test must
    // leave the deep folder.
    SetCurrentDirectoryA(home.c_str());
}

TEST_F(Blocks, APastedCopyHasIdsOfItsOwn) {
    label_and_group();
    // The buttons now belong to a group and to a repeat group at once, and the copy must be tied
    // to new frames of both kinds.
    panel().repeat({"YES", "NO"}, 1, 1).at(3, 1).size(14, 2);
    selects_to(6, 16).presses(ctrl + 'C').clicks(in_editor(6, 20)).presses(ctrl + 'V');
    edit();
    // The paste at 6, 20 moves everything by 5 rows and 19 columns, so the text goes from 1, 2 to
    // 6, 21.
    EXPECT_EQ(static_cells(), (Cells{{1, 2}, {6, 21}}));
    EXPECT_EQ(field_cells(), (Cells{{3, 3}, {4, 3}, {8, 22}, {9, 22}}));
    EXPECT_EQ(group_member_ids(edited_panel().group(1)), (std::vector{1, 2}));
    EXPECT_EQ(group_member_ids(edited_panel().group(2)), (std::vector{3, 4}));
    EXPECT_EQ(repeat_base_ids(edited_panel().repeat(2)), (std::vector{3, 4}));
    // Pasting must not pull the original field over to the new repeat group.
    EXPECT_EQ(edited_panel().field(1)[field_def::repeat_id], 1);
}

TEST_F(Blocks, EveryKindOfItemKeepsItsDefinitionWhenItIsCopiedPastedAndTakenBack) {
    panel().label("Total").at(6, 34).size(5, 1);
    panel().entry("NAME").at(1, 10).size(10).picture("X(12)").initial("Ada").required();
    panel().custom("PRICE").at(2, 10).size(8).picture("ZZ9.99").range("1", "500");
    panel().combo_box("TOWN", {"Rome", "Oslo"}).at(1, 22).size(10, 4);
    panel().button("~Go", key::f7).at(3, 22);
    label_and_group();
    panel().check_box("MORE", "~More").at(5, 14).values("y", "n");
    panel().list_box("SIZES", {"S", "M", "L"}).at(5, 22).size(8, 3);
    panel().add_field(ControlKind::image, "PICTURE").at(1, 34).size(3, 2);
    panel().add_field(ControlKind::subpanel, "PART").at(4, 34).size(8);
    panel().add_field(ControlKind::horizontal_scroll_bar, "ZOOM").at(9, 22).size(10, 1);
    panel().custom("CODE").at(7, 3).size(4).length(2);
    panel().entry("TEXT").at(7, 9).size(6).length(3);
    panel().scroll_bar("ROWS").at(7, 16).size(2, 3);
    panel().repeat({"CODE", "TEXT"}, 6, 3).at(7, 3).size(15, 3).scroll_bar("ROWS");

    // These can be filled only once the editor is showing the panel, so they start empty and are
    // set from within the script.
    std::optional<Designs> before;
    std::optional<Designs> shapes;
    user().does([&] {
        // The window is made large enough for the items and for the click in row 12 where the copy
        // goes.
        SetWindowPos(editor_window(editor::window_name::main), nullptr, 0, 0, 900, 600, SWP_NOZORDER);
        before.emplace(edited_panel(), Designs::with_places);
        shapes.emplace(edited_panel(), Designs::without_places);
    });
    chooses(editor::menu_id::select_all);
    chooses(editor::menu_id::copy).clicks(in_editor(12, 0)).presses(ctrl + 'V').does([&] {
        // Copies differ from their originals in id and place, so the designs are compared without
        // them.
        EXPECT_EQ(Designs(edited_panel(), Designs::without_places).list(), shapes->twice().list());
    });
    user().presses(ctrl + 'Z');
    edit();
    // Two texts, nine fields on their own, one group and one repeat group. "CODE", "TEXT" and the
    // bar "ROWS" count as part of the repeat group.
    ASSERT_EQ(before->size(), 13u);
    // After the undo even ids and places must be those from before the paste.
    EXPECT_EQ(Designs(edited_panel(), Designs::with_places).list(), before->list());
}

TEST_F(Blocks, ARepeatGroupCopiedWithoutAMembersGroupDoesNotTakeTheOriginal) {
    panel().custom("CODE").at(3, 3).size(4);
    // The group starts at 0, 0, outside the selection, so the repeat group and its field are
    // copied without it.
    panel().group({"CODE"}).one_choice().at(0, 0).size(12, 6);
    panel().repeat({"CODE"}, 1, 1).at(3, 2).size(8, 1);
    selects_to(5, 12).presses(ctrl + 'C').clicks(in_editor(6, 20)).presses(ctrl + 'V');
    edit();
    EXPECT_EQ(repeat_base_ids(edited_panel().repeat(2)), std::vector{2});
    EXPECT_EQ(edited_panel().field(1)[field_def::repeat_id], 1);
    // The copied field must not go on naming a group that was not copied with it.
    EXPECT_EQ(edited_panel().field(2)[field_def::group_id], 0);
}

TEST_F(Blocks, WhatTheMenuCutsCanBePastedAgain) {
    label_and_group();
    selects_to(6, 16);
    chooses(menu_id::cut).does([] {
        EXPECT_EQ(field_cells().size() + static_cells().size() + edited_panel().groups().size(), 0u);
    });
    user().clicks(in_editor(3, 5));
    chooses(menu_id::paste);
    edit();
    // Pasting at 3, 5 moves the fields by 2 rows and 4 columns. The ids 1 and 2 are free after the
    // cut and are used again.
    EXPECT_EQ(field_cells(), (Cells{{5, 7}, {6, 7}}));
    EXPECT_EQ(edited_panel().groups().at(0)[group_def::title], "Sure");
    EXPECT_EQ(group_member_ids(edited_panel().groups().at(0)), (std::vector{1, 2}));
}

// A field may still name a group that was deleted from under it: it travels alone, and a cut takes it along.
TEST_F(Blocks, ACutTakesAFieldWhoseGroupIsGone) {
    panel().entry("LOST").at(2, 2).size(6).with(field_def::group_id, 9);
    selects_to(4, 10).presses(ctrl + 'X').does([] { EXPECT_EQ(field_cells().size(), 0u); });
    user().clicks(in_editor(6, 5)).presses(ctrl + 'V');
    edit();
    ASSERT_EQ(field_cells().size(), 1u);
    // The pasted field no longer names group 9, which the panel does not have.
    EXPECT_EQ(edited_panel().fields().at(0)[field_def::group_id], 0);
}

// Ctrl+Up in the top row selects the panel and takes the cursor above it; what is pasted then stays inside.
TEST_F(Blocks, APasteWhileThePanelIsSelectedLandsInsideIt) {
    panel().entry("TOP").at(0, 0).size(8);
    user().clicks(in_editor(0, 2)).presses(enter).presses(ctrl + 'C').presses(ctrl + up_arrow).presses(ctrl + 'V');
    edit();
    const Cells cells = field_cells();
    // Makes sure that the copy was pasted at all, as the loop would also pass with the original
    // alone.
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& [row, col] : cells) {
        EXPECT_GE(row, 0);
        EXPECT_GE(col, 0);
    }
}

TEST_F(Blocks, AnOutlinedButtonIsCopiedAloneAndBringsItsKeyToAnotherPanel) {
    panel().button("Go", key::f7).at(2, 2);
    panel().entry("QTY").at(2, 20);
    user()
        .clicks(in_editor(2, 3))
        .presses(enter)
        .presses(ctrl + 'C')
        .presses(ctrl + 'N')
        .answers_box("save your work", IDNO);
    user().clicks(in_editor(5, 6)).presses(ctrl + 'V');
    edit();
    EXPECT_EQ(field_cells(), (Cells{{5, 6}}));
    // The button's key must be entered in the new panel's list of keys as well.
    EXPECT_NE(edited_panel()[panel_def::ctrl_keys].find(words({key::f7})), std::string_view::npos);
}

TEST_F(Blocks, ABlockFollowsTheMouseAndTheKeysAndUndoTakesOneMoveBack) {
    label_and_group();
    panel().entry("OUTSIDE").at(1, 30);
    // The mouse moves the block by 4 rows and 2 columns, which takes the first button from 3, 3 to
    // 7, 5. "OUTSIDE" is not selected and stays.
    selects_to(5, 14).drags(in_editor(2, 8), in_editor(6, 10));
    user().presses(right_arrow, 2).presses(enter).presses(enter);
    // The two arrow keys count as one move: a single undo takes the column from 7 back to 5 and
    // leaves the mouse's move as it is.
    user().does([] { EXPECT_EQ(field_cells(), (Cells{{1, 30}, {7, 7}, {8, 7}})); }).presses(ctrl + 'Z');
    edit();
    EXPECT_EQ(field_cells(), (Cells{{1, 30}, {7, 5}, {8, 5}}));
    EXPECT_EQ(static_cells(), (Cells{{5, 4}}));
}

TEST_F(Blocks, AMovedBlockLeavesNothingToPaste) {
    for (int row = 1; row <= 3; ++row) panel().label("Line").at(row, 2).size(4, 1);
    selects_to(4, 8).drags(in_editor(2, 3), in_editor(7, 3));
    // Moving must not put the block where a paste would find it, so this paste adds nothing.
    user().clicks(in_editor(12, 20)).presses(ctrl + 'V');
    edit();
    EXPECT_EQ(static_cells(), (Cells{{6, 2}, {7, 2}, {8, 2}}));
}

TEST_F(Blocks, FieldsKeepTheirIdsWhenSeveralRepeatGroupsAreMoved) {
    panel().custom("LEFT").at(2, 2).size(3).length(2);
    panel().custom("RIGHT").at(2, 8).size(3).length(2);
    panel().repeat({"LEFT"}, 3, 3).at(2, 2).size(4, 3);
    panel().repeat({"RIGHT"}, 3, 3).at(2, 8).size(4, 3);
    // Moves both repeat groups down by 3 rows in one step, so "RIGHT" goes from row 2 to row 5.
    selects_to(6, 16).drags(in_editor(1, 6), in_editor(4, 6));
    edit();
    EXPECT_EQ(field_named(edited_panel(), "RIGHT")[field_def::row], 5);
    // The repeat group must still name the field by the id it has after the move, and the count of
    // 2 * 3 shows that no occurrences were lost or doubled.
    EXPECT_EQ(repeat_base_ids(edited_panel().repeats().at(1)), std::vector{id_of("RIGHT")});
    EXPECT_EQ(edited_panel().fields().size(), 6u);
}

TEST_F(Blocks, TheScratchFileGoesToTempWhenTheWorkingDirectoryHasNoRoomForIt) {
    label_and_group();
    // Takes each of the names WYN.000 to WYN.999, so no number is left for a scratch file in the
    // working directory.
    for (int number = 0; number < 1000; ++number) write_file("WYN." + format_number(number, 3), "");
    ASSERT_TRUE(CreateDirectoryA("spare", nullptr));
    SetEnvironmentVariableA("TEMP", (test_folder() + "\\spare").c_str());
    selects_to(1, 8).presses(ctrl + 'C').clicks(in_editor(6, 20)).presses(ctrl + 'V');
    edit();
    EXPECT_EQ(static_cells(), (Cells{{1, 2}, {6, 21}}));
    // The scratch file itself proves where the block went; the pasted text only proves that it
    // worked.
    EXPECT_NE(GetFileAttributesA("spare\\WYN.000"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Blocks, TheKeysSelectABlockToo) {
    panel().label("In").at(2, 3).size(1, 1);
    panel().label("Out").at(2, 8).size(3, 1);
    // Eight steps from column 1 reach column 9. "Out" begins in column 8 but is three wide, so it
    // is not wholly inside and is not deleted.
    user().clicks(in_editor(1, 1)).presses(ctrl + right_arrow, 8).presses(ctrl + down_arrow, 2).presses(del);
    edit();
    EXPECT_EQ(static_cells(), (Cells{{2, 8}}));
}

TEST_F(Blocks, SelectAllReachesBeyondTheWindowButNotPastAClick) {
    label_and_group();
    panel().entry("FAR").at(50, 150);
    // The click drops the selection, so the first Delete finds nothing and the three fields are
    // still there.
    user().presses(ctrl + 'A').clicks(in_editor(8, 20)).presses(del);
    user().does([] { EXPECT_EQ(field_cells().size(), 3u); }).presses(ctrl + 'A').presses(del);
    edit();
    EXPECT_EQ(field_cells().size() + static_cells().size() + edited_panel().groups().size(), 0u);
}

TEST_F(Blocks, SelectAllWorksWithTheMenuToo) {
    label_and_group();
    chooses(menu_id::select_all);
    chooses(menu_id::copy).clicks(in_editor(4, 20)).presses(ctrl + 'V');
    edit();
    // Select-all starts from cell 0, 0, so a paste at 4, 20 moves the text by just that much, to
    // 5, 22.
    EXPECT_EQ(static_cells(), (Cells{{1, 2}, {5, 22}}));
}

TEST_F(Blocks, SelectAllThenCopyWithTheKeysPastesEveryItem) {
    label_and_group();
    user().presses(ctrl + 'A').presses(ctrl + 'C').clicks(in_editor(4, 20)).presses(ctrl + 'V');
    edit();
    EXPECT_EQ(static_cells(), (Cells{{1, 2}, {5, 22}}));
    EXPECT_EQ(field_cells(), (Cells{{3, 3}, {4, 3}, {7, 23}, {8, 23}}));
    // The group is copied as a group, not just as two loose buttons.
    EXPECT_EQ(edited_panel().groups().size(), 2u);
}

TEST_F(Blocks, AlignMovesAGroupOnceWithItsMembers) {
    label_and_group();
    panel().label("First").at(1, 1).size(1, 1);
    panel().entry("QTY").at(7, 9).size(5);
    selects_to(8, 16);
    // Escape leaves the dialog without aligning, which is checked before the same choice is
    // confirmed with Enter.
    chooses(menu_id::align).presses(alt + 'L').presses(escape);
    user().does([] { EXPECT_EQ(field_cells(), (Cells{{3, 3}, {4, 3}, {7, 9}})); });
    selects_to(8, 16);
    chooses(menu_id::align).presses(alt + 'L').presses(enter);
    edit();
    // The left edge is that of "First", column 1. The frame goes from column 2 to 1, so its
    // buttons go from 3 to 2; if they were moved as members and again as items, they would end up
    // elsewhere.
    EXPECT_EQ(field_cells(), (Cells{{3, 2}, {4, 2}, {7, 1}}));
    EXPECT_EQ(static_cells(), (Cells{{1, 1}, {1, 2}})); // neither takes the other's place
    EXPECT_EQ(group_member_ids(edited_panel().groups().at(0)), (std::vector{1, 2}));
}

TEST_F(Blocks, AlignOnAnOutlinedGroupLinesUpItsMembers) {
    label_and_group();
    // Puts the second button out of line with the first. With only the group outlined, its members
    // are aligned with each other, so the button comes back to column 3.
    panel().field("NO").at(4, 5);
    user().clicks(in_editor(3, 11)).presses(enter);
    chooses(menu_id::align).presses(alt + 'L').presses(enter);
    edit();
    EXPECT_EQ(field_cells(), (Cells{{3, 3}, {4, 3}}));
    EXPECT_EQ(group_member_ids(edited_panel().groups().at(0)), (std::vector{1, 2}));
}

TEST_F(Blocks, NothingIsLostWhenTheScratchFileCannotBeWritten) {
    label_and_group();
    // A directory under the scratch file's name makes writing it fail. This is done from within
    // the script, because the editor has to have chosen its file by then.
    user().does([] { ASSERT_TRUE(DeleteFileA("WYN.000") && CreateDirectoryA("WYN.000", nullptr)); });
    selects_to(6, 16).presses(ctrl + 'X').answers_box("scratch file");
    selects_to(6, 16).drags(in_editor(2, 8), in_editor(6, 10)).answers_box("scratch file");
    selects_to(6, 16);
    // Aligning needs the scratch file as well. The paste at the end checks that no failed command
    // left a block behind.
    chooses(menu_id::align).presses(alt + 'T').presses(enter).answers_box("scratch file").presses(ctrl + 'V');
    edit();
    EXPECT_EQ(field_cells(), (Cells{{3, 3}, {4, 3}}));
    EXPECT_EQ(static_cells(), (Cells{{1, 2}}));
    EXPECT_EQ(edited_panel().groups().size(), 1u);
}

TEST_F(Blocks, AScratchFileThatAnotherProgramHoldsIsReportedAndNothingIsCut) {
    label_and_group();
    HANDLE other = INVALID_HANDLE_VALUE;
    user().does([&] {
        // A share mode of 0 keeps others from opening the file while this handle is open.
        other = CreateFileA("WYN.000", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
    });
    selects_to(6, 16).presses(ctrl + 'X').answers_box("scratch file");
    selects_to(6, 16).presses(ctrl + 'C').answers_box("scratch file");
    // The file can be used again now, but neither the cut nor the copy got its block into it, so
    // the paste must add nothing.
    user().does([&] { CloseHandle(other); }).clicks(in_editor(8, 20)).presses(ctrl + 'V');
    edit();
    EXPECT_EQ(field_cells(), (Cells{{3, 3}, {4, 3}}));
    EXPECT_EQ(static_cells(), (Cells{{1, 2}}));
    EXPECT_EQ(edited_panel().groups().size(), 1u);
}

} // namespace
} // namespace wyn::test
