// How a custom field looks while it is edited: its colour, its alignment, the part of its text that shows, its caret.
#pragma once

#include "fields/editing/edit_state.h"

namespace wyn {

class CustomFieldView {
public:
    // `spare_position`: the caret may stand behind the last character of a full field.
    CustomFieldView(FieldEdit& edit, int length, bool spare_position);
    ~CustomFieldView();
    CustomFieldView(const CustomFieldView&) = delete;
    CustomFieldView& operator=(const CustomFieldView&) = delete;

    // The text lies at the left of the edit, and the painter aligns it.
    bool justified() const { return justify_ != 0; }

    // `aligned_left`: the text has been moved to the left of the edit. `text_differs`: from what the field showed
    // before.
    void draw_on_entry(int cursor, bool aligned_left, bool text_differs);
    void draw();
    void draw_on_exit();

    // Shifts the text, and scrolls the window, until the caret can be seen.
    void show_caret(int position);
    int position_under_mouse();

private:
    void prepare_to_draw() const;
    void draw_with_border(uint8_t colour);
    void shift_to(int offset);

    FieldEdit& edit_;
    char justify_;
    int caret_width_;
    uint8_t colour_ = 0;
    bool in_cursor_colour_ = false;
    FieldItem* transparent_item_ = nullptr;
};

} // namespace wyn
