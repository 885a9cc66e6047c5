/*
 * Runs option dialogs on a copy of the panel's real definition and takes the copy over when the
 * user has confirmed a change. Plain options need no more than that and a `set_edit_panel_def`.
 * Looks also reach the edit window: a new colour is set in its definition, while a new font
 * rebuilds the panel through `rescale_edited_panel`. `adopt_panel_def` comes before either,
 * because it captures the design settings from which the window's colour is then read. Cursor keys
 * bypass the real definition and go straight to the design settings.
 */
#include "editor/options/panel_options.h"

#include "editor/edited_panel/design_settings.h"
#include "editor/keys/key_lists.h"
#include "editor/options/option_dialog.h"
#include "editor/options/panel_layouts.h"
#include "editor/options/real_definition.h"
#include "editor/options/rescale.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

void set_real_panel_def(const RecordBuffer& real) {
    adopt_panel_def(real);
    set_edit_panel_def();
}

// The dialog writes into the local copy, so leaving it with Escape just drops `real`.
void edit_plain_options(const OptionLayout& layout) {
    RecordBuffer real = real_panel_def();
    if (OptionDialog{layout, real}.changes_definition()) set_real_panel_def(real);
}

// For a change of looks that leaves the controls as they are. True when the window took the panel's colour, which
// repaints it.
bool set_panel_and_its_colour(const RecordBuffer& window) {
    set_edit_panel_def();
    // False tells the caller that the window was not set here, so a repaint that is still needed
    // is up to the caller.
    if (window[window_def::colr] == session.design_settings().colr) return false;
    window.set(window_def::colr, session.design_settings().colr);
    set_window_def(window);
    return true;
}

void rebuild_in_design_colour(RecordBuffer& window) {
    window.set(window_def::colr, session.design_settings().colr);
    rescale_edited_panel(window);
}

} // namespace

void edit_panel_appearance() {
    RecordBuffer real = real_panel_def();
    const RecordBuffer former = real;
    if (!OptionDialog{layouts::appearance, real}.changes_definition()) return;
    // An emptied title stores 0 rows and a new text -1; an unchanged title keeps the rows it had.
    if (real[panel_def::title] != former[panel_def::title])
        real.set(panel_def::title_rows, real[panel_def::title].empty() ? 0 : -1);
    adopt_panel_def(real);

    RecordBuffer window = read_window_def(session.edit_window_name);
    window.set(window_def::use_3d_effects, real[panel_def::use_3d_effects]);
    if (real[panel_def::font_id] == former[panel_def::font_id] &&
        real[panel_def::more_options] == former[panel_def::more_options]) {
        // Of the other options only MISC-OPTIONS changes how the panel is drawn.
        if (!set_panel_and_its_colour(window) && real[panel_def::misc_options] != former[panel_def::misc_options])
            display_editor_window();
        return;
    }

    // Another font can bring other cell units, so `session.panel` must have them before it is
    // handed to `take_cell_units`.
    session.panel.set(panel_def::cell_size, cell_units_of_font(real[panel_def::font_id]));
    take_cell_units(window, session.panel);
    rebuild_in_design_colour(window);
}

void edit_toolbar_options() {
    RecordBuffer real = real_panel_def();
    // Taken before the dialog runs, since the dialog stores into `real`.
    const int former_font = real[panel_def::font_id];
    if (!OptionDialog{layouts::toolbar, real}.changes_definition()) return;
    adopt_panel_def(real);

    RecordBuffer window = read_window_def(session.edit_window_name);
    if (real[panel_def::font_id] == former_font) set_panel_and_its_colour(window);
    else rebuild_in_design_colour(window);
}

void edit_input_options() {
    RecordBuffer real = real_panel_def();
    OptionDialog dialog{layouts::input, real};
    // The row ticks its box for any value but 0, while `OverrideRequired::no` has to appear
    // unticked. Doing this before the dialog runs keeps the correction from counting as a change
    // by the user.
    if (real[panel_def::override_req] == OverrideRequired::no) dialog.show(layouts::override_required_box, "n");
    if (dialog.changes_definition()) set_real_panel_def(real);
}

void edit_numeric_options() { edit_plain_options(layouts::numeric); }

void edit_cursor_control() { edit_plain_options(layouts::cursor_control); }

void edit_support_options() { edit_plain_options(layouts::support); }

void edit_program_data_option() { edit_plain_options(layouts::panel_data); }

void edit_text_options() { edit_plain_options(layouts::text_options); }

void edit_cursor_keys() {
    // A blank definition has room for every slot, which the edited one need not have.
    RecordBuffer all_slots{panel_def::layout};
    // A reference, so the assignment below changes the design settings themselves.
    CursorKeys& keys = session.design_settings().curs_keys;
    store_design_cursor_keys(all_slots, keys);
    if (OptionDialog{layouts::cursor_keys, all_slots}.changes_definition())
        keys = load<CursorKeys>(all_slots.bytes(panel_def::curs_keys), 0);
}

} // namespace wyn::editor
