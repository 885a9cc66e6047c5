// The look that the editor's dialogs share. Cells are 2 by 4 pixels. Rows are added from the top down, each with
// its label on the left and its field in one column:
//     DialogPanel dialog{"$namepan", "New panel", 130};
//     dialog.entry_row("~Name:", name_item).size(50);
//     dialog.finish();
// Whatever does not fit that pattern is placed by hand, with `next_row` and `skip`.
#pragma once

#include "tools/panel_builder/panel_builder.h"

namespace wyn::client {

namespace look {
inline constexpr int margin = 7;     // columns, at the left and right edges
inline constexpr int top_margin = 3; // rows, at the top and bottom
inline constexpr int row_step = 7;
inline constexpr int choice_step = 6; // from one check box or radio button to the next
inline constexpr int choice_height = 5;
inline constexpr int button_width = 40;
inline constexpr int button_height = 7;
inline constexpr int button_gap = 4;
inline constexpr int list_row_height = 4;
inline constexpr int scroll_bar_width = 8;
} // namespace look

// Makes a field's value that item of the dialog's field data.
FieldBuilder& bind(FieldBuilder& field, Text item);

class DialogPanel : public PanelBuilder {
public:
    // `label_width` is the room for the labels.
    DialogPanel(Name name, std::string_view title, int width, int label_width = 50);

    int left() const { return left_; }
    int right() const { return right_; }
    int field_col() const { return left_ + label_width_; }
    int next_row() const { return row_; }
    // Takes that many rows, and answers the first.
    int skip(int rows);
    // The rows that follow begin at `row` and lie between these columns.
    void column(int row, int left, int right, int label_width);

    // A "~" marks a mnemonic, which leads to the field. The field reaches to the right edge unless it is sized.
    FieldBuilder& entry_row(std::string_view label, Text item);
    // Digits, with leading zeros in the field data.
    FieldBuilder& number_row(std::string_view label, Text item);
    // A drop-down list whose value is the chosen entry's text.
    FieldBuilder& combo_row(std::string_view label, Text item, const std::vector<std::string_view>& entries);
    // Puts the label beside a field that the caller has added.
    FieldBuilder& labelled(std::string_view label, FieldBuilder& field);
    FieldBuilder& check_row(std::string_view caption, Text item, std::string_view on = "y", std::string_view off = "n");
    StaticBuilder& text_row(std::string_view text);

    struct Choice {
        std::string_view caption;
        std::string_view value;
    };
    // Radio buttons in a frame, `across` of them to a row.
    GroupBuilder& choice_rows(std::string_view title, Text item, const std::vector<Choice>& choices, int across = 1);

    // A frame round the rows that are added between the two.
    void begin_frame(std::string_view title);
    void end_frame();

    struct ListColumn {
        std::string_view name; // of its field
        std::string_view heading;
        Text item; // in the first row
        int width;
    };
    // A scrolling list of custom fields, which `field(name)` finds. A row's items lie one behind the other.
    RepeatBuilder& list_rows(const std::vector<ListColumn>& columns, int rows, int visible_rows);

    struct Button {
        std::string_view caption;
        KeyCode key;
    };
    // At the right of a row below everything else; the dialog ends under it. The button for Enter is the default.
    void button_row(const std::vector<Button>& buttons = {{"OK", key::enter}, {"Cancel", key::escape}});
    // OK and Cancel, and into the file.
    void finish();

private:
    std::string unused_name() const;

    int width_;
    int label_width_;
    int left_ = look::margin;
    int right_;
    int row_ = look::top_margin;
    int bottom_ = 0;
    GroupBuilder* open_frame_ = nullptr;
};

} // namespace wyn::client
