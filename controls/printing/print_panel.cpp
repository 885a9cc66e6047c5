#include "controls/printing/print_panel.h"

#include "controls/colours/colour_cache.h"
#include "controls/printing/print_job.h"
#include "controls/printing/printer.h"
#include "controls/printing/printer_font.h"
#include "core/configuration/configuration.h"
#include "core/panels/current.h"
#include "core/window_table/redisplay_hooks.h"
#include "windows/context/drawing.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Stands in a window's entry for the handle that it does not have: each half of it is 1.
constexpr uint64_t printing_window_handle = (uint64_t{1} << 32) | 1;

constexpr UnitConverters printer_converters{
    .column_to_x = [](int cells) { return printer_x(print_job.design_cell.column_to_x(cells)); },
    .row_to_y = [](int cells) { return printer_y(print_job.design_cell.row_to_y(cells)); },
    .width_to_cx = [](int tenths) { return printer_x(print_job.design_cell.width_to_cx(tenths)); },
    .height_to_cy = [](int tenths) { return printer_y(print_job.design_cell.height_to_cy(tenths)); },
};

int cell_or(int pixels, int standard) { return pixels > 0 ? pixels : standard; }

void give_window_the_panels_cells(const Window& window, const Panel& panel) {
    const int width = cell_or(panel[panel_def::cell_width], 8);
    const int height = cell_or(panel[panel_def::cell_height], 16);
    print_job.design_cell = {width * CellScale::x_steps, height * CellScale::y_steps};
    window.set(window_def::handle, printing_window_handle);
    window.set(window_def::cell_width, width);
    window.set(window_def::cell_height, height);
    window.set(window_def::x_scale, static_cast<uint16_t>(printer_x(print_job.design_cell.x())));
    window.set(window_def::y_scale, static_cast<uint16_t>(printer_y(print_job.design_cell.y())));

    // The increment is in hundredths of a pixel.
    print_job.base_height = 100 * height;
    print_job.corrected_height = print_job.base_height + panel[panel_def::cell_height_increment];
}

void clip_to_page(HDC dc) {
    static const bool wanted = config_switch("?CLP");
    if (!wanted) return;
    const OwnedRegion page{CreateRectRgn(0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES))};
    SelectClipRgn(dc, page.get());
}

} // namespace

void print_panel_to_dc(const PrintPanelRequest& request) {
    if (!current.window || !current.panel || request.dc == nullptr) return;
    const WindowDc screen{nullptr};
    const Restore job{print_job,
                      {.reference_dc = request.reference_dc ? request.reference_dc : screen.get(),
                       .screen_converters = unit_converters}};
    const Restore units{unit_converters, printer_converters};
    const Restore mode{drawing.print_mode, PrintMode::printing};
    const DrawingInto page{request.dc};

    give_window_the_panels_cells(current.window, current.panel);
    current.panel.set(panel_def::row, request.origin.row);
    current.panel.set(panel_def::col, request.origin.col);
    clip_to_page(request.dc);
    redisplay_window_panels(current.window[window_def::window_id]);

    release_printer_pen();
    forget_matched_font();
}

} // namespace wyn
