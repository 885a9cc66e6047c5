// A panel with image fields of 80 by 48 pixels.
#pragma once

#include "fields/records/field_text.h"
#include "tests/controls/images/test_bitmaps.h"
#include "tests/support/library_test.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {

// A bitmap file's colour has red in its third byte and a COLORREF has it in the lowest, so
// file_red is 0xFF0000 where red is 0x0000FF. Write files with the first set and compare pixels
// with the second.
inline constexpr FileColour file_red = 0xFF0000, file_green = 0x00FF00, file_blue = 0x0000FF, file_white = 0xFFFFFF;
inline constexpr COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), black = RGB(0, 0, 0);

class ImageTest : public LibraryTest {
protected:
    static constexpr int item_length = 20;

    ImageTest() {
        write_file("red.bmp", TestBitmap{16, 16}.plain(file_red));
        write_file("green.bmp", TestBitmap{16, 16}.plain(file_green));
        write_file("blue.bmp", TestBitmap{16, 16}.plain(file_blue));
    }

    // The fields lie side by side, five to a row.
    FieldBuilder& image(std::string_view name, const std::vector<std::string_view>& values,
                        FieldType type = FieldType::bitmap) {
        // Counted before this field is added: the seventh field has place 6 and lies at row 1 + 1
        // * 4 = 5, column 1 + 1 * 11 = 12.
        const int place = static_cast<int>(panel().fields().size());
        std::string value(image_value_start, ' ');
        // An item may not be longer than item_length, as the padding count is unsigned and would
        // wrap.
        for (const std::string_view item : values) value.append(item).append(item_length - item.size(), ' ');
        return panel()
            .add_field(ControlKind::image, name)
            .at(1 + place / 5 * 4, 1 + place % 5 * 11)
            .size(10, 3)
            .display_only()
            .initial(value)
            .with(field_def::type, type)
            .with(field_def::item_len, item_length);
    }

    // x and y count from the field's top left corner, in cells of 8 by 16 pixels, and may point
    // outside the field.
    COLORREF pixel(std::string_view field, int x, int y) {
        const RecordBuffer& definition = panel().field(field).record();
        return pixel_at(window_handle(), definition[field_def::col] * 8 + x, definition[field_def::row] * 16 + y);
    }

    // The first field starts at pixel 8, 16, so this one shows the bare panel.
    COLORREF ground() { return pixel_at(window_handle(), 1, 1); }

    int count_of(COLORREF colour, std::string_view field, int side = 16) {
        int count = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) count += pixel(field, x, y) == colour;
        return count;
    }

    // The hatch has two diagonals in each square of eight.
    bool shows_hatch(std::string_view field) {
        return count_of(black, field, 8) >= 14 && count_of(black, field, 8) <= 16;
    }

    void repaint() {
        // This only marks the window for painting; the messages dispatched next do it.
        RedrawWindow(window_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        dispatch_waiting_messages();
    }
};

} // namespace wyn::test
