// What the runtime asks of the panel editor, to keep its tree, previews and working copies in step. While
// the editor is not running every hook answers so that the runtime acts alone.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode run_panel_editor(void* call_record);

// What happened, or for `deleted` is about to happen, to the current item of that kind.
enum class TreeChange { changed = 0, added = 1, deleted = 100 };
void notify_tree_field(TreeChange change);
void notify_tree_group(TreeChange change);
void notify_tree_repeat(TreeChange change);
void notify_tree_static(TreeChange change);

enum class EditorProperty {
    not_edited_item, // the runtime applies the property alone
    applied,         // nothing is left to do
    refresh_after,   // the runtime applies it, then calls again with no record
};
EditorProperty apply_set_property_in_editor(RecordView property);

// The editor's working copy of the panel definition; no record unless its current item is the panel.
RecordView lend_edited_panel_def();
void return_edited_panel_def();

// Of the current panel: the editor's design settings while it is being edited, else its own.
int edited_panel_design_height();
int edited_panel_design_width();

// The colour group that the colour dialog is previewing, for side 'f' or 'b', with those behind it; empty when there
// is none.
Bytes get_preview_colour_name(char side);
// The font definition that the font dialog is previewing; no record when there is none.
RecordView get_preview_font_def();

} // namespace wyn
