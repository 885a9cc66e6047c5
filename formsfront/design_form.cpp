/*
 * Adjusts the window "$tempwin" and the panel it names, by reading their definitions, changing the
 * copies and setting them again. show_page_outline sizes both to the printer's page and draws the
 * page's edge as a group, while reload_design_panel reads the panel afresh. If either definition
 * cannot be had, nothing is set.
 */
#include "formsfront/design_form.h"

#include "formsfront/library_calls.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

namespace wyn::forms {
namespace {

constexpr Name design_window{"$tempwin"};
constexpr int outline_group_id = 999;
constexpr int screen_dpi = 96;
constexpr int margin_pixels = 80; // that can be scrolled to beyond the page
constexpr int tenths_in_cell = 10;

struct DesignForm {
    RecordBuffer window;
    RecordBuffer panel;
};

// The window comes first, because its record names the panel.
std::optional<DesignForm> read_design_form() {
    std::optional<RecordBuffer> window = window_definition(design_window);
    if (!window) return std::nullopt;
    std::optional<RecordBuffer> panel = panel_definition((*window)[window_def::panel_name]);
    if (!panel) return std::nullopt;
    return DesignForm{std::move(*window), std::move(*panel)};
}

void make_flat(const DesignForm& form) {
    form.window.set(window_def::use_3d_effects, false);
    form.panel.set(panel_def::more_options, 0);
}

// The items and the printer's measures that belong to one direction of the page.
struct PageAxis {
    int printer_dots;
    int printer_dpi;
    Word cell;
    Word size;
    Word total_size;
    Word window_total_size;
    Word outline_size;
};

constexpr PageAxis page_axes[] = {
    {HORZRES, LOGPIXELSX, panel_def::cell_width, panel_def::width, panel_def::tot_width, window_def::tot_width,
     group_def::width},
    {VERTRES, LOGPIXELSY, panel_def::cell_height, panel_def::height, panel_def::tot_height, window_def::tot_height,
     group_def::height},
};

void fit_page_outline(const DesignForm& form, const RecordBuffer& outline, HDC printer) {
    for (const PageAxis& axis : page_axes) {
        // The lower bound of 1 for the cell and the resolution keeps the divisions below from
        // dividing by zero.
        const int cell = std::max<int>(form.panel[axis.cell], 1);
        const int dpi = std::max(GetDeviceCaps(printer, axis.printer_dpi), 1);
        // Turns printer dots into screen pixels and those into cells. 4800 dots at 600 dpi are 768
        // pixels, or 96 cells of 8 pixels. The margin adds 80 / 8, for a total of 106, and the
        // outline is 960 tenths wide. Multiplying first keeps the fraction of an inch.
        const int cells = GetDeviceCaps(printer, axis.printer_dots) * screen_dpi / (cell * dpi);
        const int total = cells + margin_pixels / cell;
        form.panel.set(axis.size, cells);
        form.panel.set(axis.total_size, total);
        form.window.set(axis.window_total_size, total);
        outline.set(axis.outline_size, cells * tenths_in_cell);
    }
    make_flat(form);
}

// The front end's group record: no item lengths, and room for ten members.
constexpr Layout outline_group_layout{{8, 12, 48, 20}, 0};

RecordBuffer outline_group() {
    RecordBuffer outline{outline_group_layout};
    outline.set(group_def::id, outline_group_id);
    outline.set(group_def::bor_type, Border::standard);
    outline.set(group_def::select_type, SelectType::no_member);
    return outline;
}

// Setting the group first makes sure that there is one to take away.
void remove_page_outline() {
    const RecordBuffer outline = outline_group();
    call(Function::set_group_def, outline);
    // If the group cannot be read back, there is nothing to delete or redraw.
    if (call(Function::get_group_def, outline) != rc::ok) return;
    call(Function::delete_group, outline);
    call(Function::display_window);
}

} // namespace

Name design_panel_name() {
    const std::optional<RecordBuffer> window = window_definition(design_window);
    return window ? (*window)[window_def::panel_name] : Name{};
}

// Fetches the panel's definition as well, unlike design_panel_name, and gives an empty name when
// that fails.
Name select_design_panel() {
    const std::optional<DesignForm> form = read_design_form();
    return form ? form->window[window_def::panel_name] : Name{};
}

void reload_design_panel() {
    // Has to precede read_design_form, so that the definition fetched there is the one just read
    // in.
    if (const auto window = window_definition(design_window))
        call_named(Function::read_panel, (*window)[window_def::panel_name]);
    const std::optional<DesignForm> form = read_design_form();
    if (!form) return;
    if (form->window[window_def::colr] == colr::standard) form->window.set(window_def::colr, colr::window);
    make_flat(*form);
    call(Function::set_panel_def, form->panel);
    call(Function::set_window_def, form->window);
}

void show_page_outline(HDC printer) {
    const std::optional<DesignForm> form = read_design_form();
    if (!form) return;
    // Takes away an outline left from an earlier call before the new one is set under the same id.
    remove_page_outline();
    const RecordBuffer outline = outline_group();
    fit_page_outline(*form, outline, printer);
    call(Function::set_window_def, form->window);
    call(Function::set_panel_def, form->panel);
    call(Function::set_group_def, outline);
    // Comes last, when window, panel and group all have their new sizes.
    call(Function::display_window);
}

} // namespace wyn::forms
