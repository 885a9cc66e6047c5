// What the model asks of the levels above it, which know the screen. All work on the current window, panel and item.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

// Panels: core/display and core/layout

enum class PanelsShown {
    one,
    all, // the window is showing all its panels anew
};
// Draws the named panel of the current window, loading it when needed.
void display_panel(Name name, PanelsShown shown = PanelsShown::one);
// Removes the named panel's field controls and paints its background; false when its image is moved out.
bool clear_panel_display(Name name);
// Shows or hides all controls and subpanel windows by the panel's hide switch.
void apply_panel_hide();
void layout_grid();
// Fits the anchored items to the window, which was that many cells wide and high.
void reflow_anchored_fields(int old_width, int old_height);

// Fields: core/display

// Destroys the field's control or invalidates its area. Its state byte is left to the caller.
void remove_field_from_screen();
void invalidate_field_rectangle();
// Brings the screen in step with a field whose definition, `before`, was just replaced.
void show_field_change(RecordView before);

// Fields: core/converse

// Whether the field's first cell is visible.
bool is_field_in_view();

// Statics: core/display

void draw_static();
// Invalidates the static's rectangle.
void erase_static();
// Gives a static without a width, or a multi-line one without a height, the size of its text.
void fit_static_to_text();

// Groups: core/display

void paint_group_box();
void erase_group_box();
enum class GroupChoice { remove = 0, draw = 1, redraw_plain = 2 };
// Draws or removes the highlight of the current group's members of that occurrence.
void update_group_choice(GroupChoice mode, int occurrence);
// Deselects the members that share the current field's group and occurrence; answers the last that was selected.
int sync_group_selection();

} // namespace wyn
