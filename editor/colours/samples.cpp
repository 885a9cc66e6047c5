/*
 * Shows samples by way of statics: one is found by its row and column, read, and set again, with
 * or without a new colour and font, which draws it anew.
 */
#include "editor/colours/samples.h"

#include "core/api/call_api_function.h"
#include "core/fonts/fonts.h"
#include "core/panels/screen_hooks.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/static_def.h"

namespace wyn::editor {
namespace {

RecordBuffer read_sample(SamplePlace place) {
    RecordBuffer sample{static_def::layout};
    sample.set(static_def::row, place.row);
    sample.set(static_def::col, place.col);
    call_api_function(Function::get_static_def, sample);
    return sample;
}

// Works on the current panel, so the preview panel must have been opened first.
void set_preview_sample(uint8_t colour, int font) {
    const RecordBuffer sample = read_sample(preview_panel::sample);
    sample.set(static_def::colr, colour);
    sample.set(static_def::font_id, font);
    call_api_function(Function::set_static_def, sample);
}

} // namespace

void redraw_sample(SamplePlace place) { call_api_function(Function::set_static_def, read_sample(place)); }

void show_preview(uint8_t colour, int font) {
    Dialog preview{preview_panel::panel, 0};
    if (!preview.open()) return;
    set_preview_sample(colour, font);
    preview.converse();
}

void draw_hidden_font_sample() {
    const RecordBuffer window = new_window_def();
    window.set(window_def::panel_name, preview_panel::panel);
    window.set(window_def::hide_sw, ShowState::hidden);
    // Without its own window there is nothing to close, and the sample would be looked for in
    // another panel.
    if (call_api_function(Function::open_window, window) != rc::ok) return;
    set_preview_sample(0, font_id::preview);
    draw_static();
    close_editor_window();
}

} // namespace wyn::editor
