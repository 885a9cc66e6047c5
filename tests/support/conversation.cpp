/*
 * Plays the part of a program that opens a window, defines a panel in it and converses with the
 * user. The window opens on the first converse, and the converse record is built when data is
 * first asked for, with its length taken from the panel's layout at that moment. Panel and fields
 * should therefore be complete before either happens. Values pass through the areas behind that
 * record, while handles and rectangles are read from the library's own tables.
 */
#include "tests/support/conversation.h"

#include "core/panels/object_head.h"
#include "core/panels/panel.h"
#include "core/window_table/window_table.h"
#include "tests/support/screen.h"
#include "tools/panel_builder/calls.h"

#include <gtest/gtest.h>

namespace wyn::test {
namespace {

using client::call;

// Looks into the library, since asking it would change its current window and field.
Field loaded_field(Name panel_name, int id, int occurrence) {
    const Panel panel{find_loaded_object(panel_name, find_window(panel_name)[window_def::window_id])};
    for (const Field& field : panel.fields())
        if (occurrence == 1 ? field.id() == id
                            : field[field_def::base_id] == id && field[field_def::occurrence] == occurrence)
            return field;
    // Marks the test as failed but lets it go on, so callers get an empty Field.
    ADD_FAILURE() << "no occurrence " << occurrence << " of field " << id << " is loaded";
    return {};
}

POINT cell_corner(const Window& window, int row, int col) {
    // Scrolling shifts the cells: with a vertical displacement of 2 and cells 16 high, row 5
    // starts at (5 - 2) * 16 = 48.
    return {(col - window[window_def::hor_disp]) * window[window_def::cell_width],
            (row - window[window_def::vert_disp]) * window[window_def::cell_height]};
}

Bytes area_on_demand(std::unique_ptr<Guarded>& area, size_t size) {
    // An area exists once a test has asked for it, and converse hands over just those that exist.
    if (!area) area = std::make_unique<Guarded>(std::string(size, '\0'));
    return area->bytes();
}

} // namespace

Conversation::Conversation(Name name) : panel_{name} {
    window_.set(window_def::name, name);
    window_.set(window_def::row, 12);
    window_.set(window_def::col, 20);
    window_.set(window_def::title_rows, 1);
    window_.set(window_def::use_3d_effects, true);
    panel_.title(name.text()).with(panel_def::row, 0).with(panel_def::col, 0);
}

void Conversation::open() {
    // The flag is set before anything can fail, so a failed opening isn't tried again.
    if (std::exchange(opened_, true)) return;
    const std::pair<Word, Word> inherited[] = {{window_def::width, panel_def::width},
                                               {window_def::height, panel_def::height},
                                               {window_def::cell_width, panel_def::cell_width},
                                               {window_def::cell_height, panel_def::cell_height}};
    for (const auto& [of_window, of_panel] : inherited)
        if (window_[of_window] == 0) window_.set(of_window, panel_.record()[of_panel]);
    if (window_[window_def::title].starts_with('\0')) window_.set(window_def::title, panel_.record()[panel_def::title]);
    // The window must be open before the panel is defined in it.
    ASSERT_EQ(call(Function::open_window, window_), rc::ok);
    ASSERT_EQ(panel_.define(), rc::ok);
}

void Conversation::display() {
    const WaitMode wait = data()[converse_data::wait_sw];
    // Shows the panel without waiting for the user. The test's own wait mode is put back
    // afterwards for the next converse.
    data().set(converse_data::wait_sw, WaitMode::no_input);
    converse();
    data().set(converse_data::wait_sw, wait);
    dispatch_waiting_messages();
}

KeyCode Conversation::converse() {
    open();
    // Colours and types have to reach the library before the call that shows the panel.
    if (colours_) call(Function::set_panel_colors, colours_->address());
    if (types_) call(Function::set_panel_types, types_->address());
    EXPECT_EQ(call(Function::converse_panel, data().address()), rc::ok);
    user().lets_go();
    return data()[converse_data::key];
}

RecordView Conversation::data() {
    if (!record_) {
        RecordBuffer record{converse_data::layout};
        const size_t length = panel_.lay_out().length;
        // A length above 32767 doesn't fit the short word and goes into the long one.
        if (length > INT16_MAX) record.set(converse_data::field_len_l, static_cast<int32_t>(length));
        else record.set(converse_data::field_len, static_cast<int64_t>(length));
        record.set(converse_data::next_panel, panel_.name());
        record.resize_tail(length);
        // The record moves into guarded memory, and views are made from that address from then on.
        record_ = std::make_unique<Guarded>(record.all_bytes());
    }
    return converse_data::view(record_->address());
}

Bytes Conversation::field_area() { return converse_data::areas(data()).field; }
Bytes Conversation::colour_area() { return area_on_demand(colours_, panel_.lay_out().count); }
Bytes Conversation::type_area() { return area_on_demand(types_, panel_.lay_out().count); }

std::string Conversation::value_of(std::string_view field, int occurrence) {
    // The value comes at its full length, including any padding.
    return std::string{
        as_text(slice(field_area(), panel_.offset_of(field, occurrence), panel_.field(field).value_length()))};
}

void Conversation::set_value(std::string_view field, std::string_view value, int occurrence) {
    copy_padded(slice(field_area(), panel_.offset_of(field, occurrence), panel_.field(field).value_length()), value);
}

HWND Conversation::window_handle() const {
    return reinterpret_cast<HWND>(find_window(panel_.name())[window_def::handle]);
}

HWND Conversation::control(std::string_view field, int occurrence) {
    return reinterpret_cast<HWND>(loaded_field(panel_.name(), id_of(field), occurrence)[field_def::handle]);
}

RECT Conversation::rectangle(std::string_view name, int occurrence) {
    // A field with a window of its own is measured on the screen; any other is worked out from its
    // cells.
    if (HWND window = control(name, occurrence)) return rectangle_of(window);
    const Field field = loaded_field(panel_.name(), id_of(name), occurrence);
    const Window window = find_window(panel_.name());
    // The field's position counts from its panel and the panel's from the window, so the two are
    // added.
    const POINT corner = cell_corner(window, field.panel()[panel_def::row] + field[field_def::row],
                                     field.panel()[panel_def::col] + field[field_def::col]);
    // Multiplying before dividing keeps the fractions of a cell. A height of 0 counts as 16
    // pixels.
    const int width = field[field_def::width] * window[window_def::cell_width] / client::tenths_per_cell;
    const int height = field[field_def::height] * window[window_def::cell_height] / client::tenths_per_cell;
    return {corner.x, corner.y, corner.x + width, corner.y + (height > 0 ? height : 16)};
}

Place Conversation::on(std::string_view field, int occurrence) {
    // The place is worked out when it is used, so it follows a window that has moved or scrolled
    // since. The name is copied because the view may not last that long; the Conversation itself
    // must.
    return [this, name = std::string{field}, occurrence] {
        const RECT place = rectangle(name, occurrence);
        return on_screen(window_handle(), {(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    };
}

Place Conversation::on_cell(int row, int col) const {
    return [=, this] {
        const Window window = find_window(panel_.name());
        const POINT corner = cell_corner(window, row, col);
        // Half a cell is added so that the point lies in the middle of the cell, not on its edge.
        return on_screen(window_handle(), {corner.x + window[window_def::cell_width] / 2,
                                           corner.y + window[window_def::cell_height] / 2});
    };
}

} // namespace wyn::test
