/*
 * Runs the sizing dialog and carries its result into the panel and the edit window. The dialog
 * stores the plain numbers itself; the functions here show and read the units and divisions, which
 * have no target, and grey the fields that the chosen units leave unused. Cell sizes are settled
 * before the panel's extents are rescaled to them, and the definition is adopted before the window
 * is touched. Changed cells rebuild the edited panel, a changed total only resizes the window.
 * Nearly every step loops over `sizing_axes`, once for width and once for height.
 */
#include "core/text/numbers.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/options/option_dialog.h"
#include "editor/options/panel_layouts.h"
#include "editor/options/panel_options.h"
#include "editor/options/real_definition.h"
#include "editor/options/rescale.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

// The sizing dialog does everything once across and once down.
struct SizingAxis {
    Text cell_place, division_place, total_place;
    Word cell, extent, total;
    Byte division;
    Word window_cell, window_total;
    // `standard_cell` replaces a cell size of 0 and is the base for divisions. `surface` divided
    // by a cell size gives the number of cells that cover the edit surface.
    int standard_cell, surface;
};

// Across first, then down. The values are matched to the fields by position, so a field added to
// `SizingAxis` must be added in both entries at the same point.
constexpr SizingAxis sizing_axes[]{
    {layouts::sizing_place::cell_width, layouts::sizing_place::width_division, layouts::sizing_place::total_width,
     panel_def::cell_width, panel_def::width, panel_def::tot_width, panel_def::div_width, window_def::cell_width,
     window_def::tot_width, standard_cell_width, edit_surface_width},
    {layouts::sizing_place::cell_height, layouts::sizing_place::height_division, layouts::sizing_place::total_height,
     panel_def::cell_height, panel_def::height, panel_def::tot_height, panel_def::div_height, window_def::cell_height,
     window_def::tot_height, standard_cell_height, edit_surface_height},
};

bool cells_follow_font(const OptionDialog& dialog) { return dialog[layouts::sizing_place::units] == layouts::by_font; }

bool has_total_size(const OptionDialog& dialog) {
    return dialog[layouts::sizing_place::total_units] != layouts::no_total;
}

void grey_unused_sizes(const OptionDialog& dialog) {
    const auto in_use = [&](Text place, bool used) {
        dialog.protect(place, used ? Protection::none : Protection::greyed);
    };
    // Cell sizes and divisions exclude each other: by font the divisions are open and the cell
    // sizes grey, in pixels the reverse.
    for (const SizingAxis& axis : sizing_axes) {
        in_use(axis.cell_place, !cells_follow_font(dialog));
        in_use(axis.division_place, cells_follow_font(dialog));
        in_use(axis.total_place, has_total_size(dialog));
    }
}

// Of the radio buttons.
constexpr int font_button = 1, no_total_button = 0;

// The buttons of a place have consecutive ids. Cell units start at field 3, so the font button is
// 3 + 1 = 4; total units start at 9, so "none" is 9 + 0 = 9.
int field_of(Text place, int button) { return layouts::sizing.field_number(place) + button; }

void show_sizing(const OptionDialog& dialog, const RecordBuffer& real) {
    const bool by_font = real[panel_def::cell_size] != cell_units::pixels;
    dialog.show(layouts::sizing_place::units, by_font ? layouts::by_font : layouts::in_pixels);
    // Only a stock font gives cells of its own.
    if (cell_units_of_font(real[panel_def::font_id]) == cell_units::pixels)
        dialog.protect(layouts::sizing_place::units, Protection::greyed, font_button);

    for (const SizingAxis& axis : sizing_axes) {
        // A stored division outside the five known ones, such as 7, shows as "None" and does not
        // index past the table.
        const size_t division = real[axis.division];
        dialog.show(axis.division_place, layouts::divisions[division < std::size(layouts::divisions) ? division : 0]);
    }
    const std::string_view total_units =
        real[panel_def::size_in_hundredths] ? layouts::in_hundredths : layouts::in_cells;
    // One size is enough to show a unit here, whereas `read_total_size` wants both.
    const bool has_total = real[panel_def::tot_width] != 0 || real[panel_def::tot_height] != 0;
    dialog.show(layouts::sizing_place::total_units, has_total ? total_units : layouts::no_total);
    // Last, because it reads the units just shown from the dialog.
    grey_unused_sizes(dialog);
}

// After a radio button was chosen.
void follow_unit_choice(const OptionDialog& dialog) {
    const auto show = [&](Text place, int number) { dialog.show(place, format_number(number, place.length)); };
    const int chosen = dialog.last_field();
    for (const SizingAxis& axis : sizing_axes) {
        // Only two buttons alter numbers: the font button shows the standard cells again, and
        // "none" sets both totals to 0. After any other choice just the greying is renewed.
        if (chosen == field_of(layouts::sizing_place::units, font_button)) show(axis.cell_place, axis.standard_cell);
        if (chosen == field_of(layouts::sizing_place::total_units, no_total_button)) show(axis.total_place, 0);
    }
    grey_unused_sizes(dialog);
}

uint8_t division_named(std::string_view text) {
    // The position in the table is the stored value: "1/4 cell " gives 2. A text that is not found
    // gives 5, the table's size, and so becomes 0.
    const size_t index = std::ranges::find(layouts::divisions, text) - std::begin(layouts::divisions);
    return index < std::size(layouts::divisions) ? static_cast<uint8_t>(index) : 0;
}

void read_cell_size(const OptionDialog& dialog, const RecordBuffer& real) {
    const bool by_font = cells_follow_font(dialog);
    const bool new_units = dialog.has_changed(layouts::sizing_place::units);
    real.set(panel_def::cell_size, by_font ? cell_units_of_font(real[panel_def::font_id]) : cell_units::pixels);

    for (const SizingAxis& axis : sizing_axes) {
        // A definition may hold 0 for a cell; it is replaced before the sizes are compared and the
        // extents rescaled.
        if (real[axis.cell] == 0) real.set(axis.cell, axis.standard_cell);
        if (!by_font) {
            real.set(axis.division, 0);
        } else if (new_units || dialog.has_changed(axis.division_place) || dialog.has_changed(axis.cell_place)) {
            // The division is set first because the next line reads it back. The cell is worked
            // out from the standard cell and not from the present one, so repeated changes do not
            // add up. The cell field counts as a reason too: the font button rewrites it even when
            // the units end as they began.
            real.set(axis.division, division_named(dialog[axis.division_place]));
            real.set(axis.cell, divided_cell(axis.standard_cell, real[axis.division]));
        }
    }
}

void read_total_size(const OptionDialog& dialog, const RecordBuffer& real) {
    // A total needs both sizes: 400 by 0 becomes 0 by 0, and the unit falls back to cells.
    const bool complete = real[panel_def::tot_width] != 0 && real[panel_def::tot_height] != 0;
    if (!complete)
        for (const SizingAxis& axis : sizing_axes) real.set(axis.total, 0);
    real.set(panel_def::size_in_hundredths,
             complete && dialog[layouts::sizing_place::total_units] == layouts::in_hundredths);
}

bool has_other_cells(const RecordBuffer& real, const RecordBuffer& former) {
    return real[panel_def::cell_size] != former[panel_def::cell_size] ||
           std::ranges::any_of(sizing_axes, [&](const SizingAxis& axis) {
               return real[axis.cell] != former[axis.cell] || real[axis.division] != former[axis.division];
           });
}

bool has_other_total(const RecordBuffer& real, const RecordBuffer& former) {
    return real[panel_def::size_in_hundredths] != former[panel_def::size_in_hundredths] ||
           std::ranges::any_of(sizing_axes,
                               [&](const SizingAxis& axis) { return real[axis.total] != former[axis.total]; });
}

void size_edit_window(const RecordBuffer& window, const RecordBuffer& real) {
    window.set(window_def::use_3d_effects, real[panel_def::use_3d_effects]);
    window.set(window_def::size_in_hundredths, real[panel_def::size_in_hundredths]);
    for (const SizingAxis& axis : sizing_axes) {
        // With a surface of 640 and a cell of 8, a panel without a total would get 640 / 8 = 80.
        // The lower limit of 1 prevents a division by zero.
        const int whole_surface = axis.surface / std::max<int>(window[axis.window_cell], 1);
        window.set(axis.window_total, real[axis.total] != 0 ? real[axis.total] : whole_surface);
    }
}

} // namespace

void edit_panel_sizing() {
    RecordBuffer real = real_panel_def();
    // Kept from before the dialog, which stores into `real`; the rescaling and both comparisons
    // below need the old values.
    const RecordBuffer former = real;
    OptionDialog dialog{layouts::sizing, real};
    show_sizing(dialog, real);
    if (!dialog.changes_definition([&] { follow_unit_choice(dialog); })) return;

    // Must precede the rescaling of the extents, which uses the cell sizes settled here.
    read_cell_size(dialog, real);
    read_total_size(dialog, real);
    for (const SizingAxis& axis : sizing_axes)
        real.set(axis.extent, rescaled(real[axis.extent], former[axis.cell], real[axis.cell]));
    adopt_panel_def(real);

    RecordBuffer window = read_window_def(session.edit_window_name);
    size_edit_window(window, real);
    if (!has_other_cells(real, former)) {
        set_edit_panel_def();
        if (has_other_total(real, former)) set_window_def(window);
        return;
    }
    // `adopt_panel_def` has put the edited cell sizes back into `session.panel`, so the new ones
    // are set here before the panel is rescaled.
    for (const SizingAxis& axis : sizing_axes) session.panel.set(axis.cell, real[axis.cell]);
    take_cell_units(window, real);
    rescale_edited_panel(window);
}

} // namespace wyn::editor
