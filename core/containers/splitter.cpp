/*
 * Recognises splitter windows by their border type and moves one to the cursor cell of its owner,
 * after which the owner's frame is refitted.
 */
#include "core/containers/splitter.h"

#include "core/containers/subpanels.h"
#include "core/panels/current.h"
#include "core/window_table/position_units.h"
#include "core/window_table/window_table.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/window_def.h"

namespace wyn {

bool is_splitter(const Window& window) {
    const WindowBorder kind = window[window_def::bor_type];
    return kind == WindowBorder::vertical_splitter || kind == WindowBorder::horizontal_splitter;
}

void move_splitter(RecordView record) {
    const Window splitter = current.window;
    const Window owner = owner_of(splitter);
    if (!owner) return;
    // The cell is clamped to the owner, then turned into pixels. With 80 columns of 8 pixels,
    // cursor column 100 becomes 79 and gives 632; at 4 pixels per position unit the splitter lands
    // on 158.
    const auto pixels = [&](Word cursor, Word size, Word cell_size) {
        return std::clamp<int>(record[cursor], 0, std::max(owner[size] - 1, 0)) * owner[cell_size];
    };
    if (splitter[window_def::bor_type] == WindowBorder::vertical_splitter) {
        const int x = pixels(converse_data::cursor_col, window_def::width, window_def::cell_width);
        splitter.set(window_def::col, x / window_x_unit());
    } else {
        const int y = pixels(converse_data::cursor_row, window_def::height, window_def::cell_height);
        splitter.set(window_def::row, y / window_y_unit());
    }
    refit_frame_of(owner);
}

} // namespace wyn
