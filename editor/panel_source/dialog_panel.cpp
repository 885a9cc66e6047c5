#include "editor/panel_source/dialog_panel.h"

#include "tools/panel_builder/panel_source.h"
#include "wyn/records/window_def.h"

#include <cctype>
#include <utility>

namespace wyn::client {
namespace {

constexpr int frame_inset = 5;
constexpr int frame_title_rows = 5;
constexpr int dropped_list_rows = 36;

} // namespace

FieldBuilder& bind(FieldBuilder& field, Text item) {
    return field.offset(item.offset).with(field_def::prog_len, item.length);
}

DialogPanel::DialogPanel(Name name, std::string_view title, int width, int label_width)
    : PanelBuilder{name}, width_{width}, label_width_{label_width}, right_{width - look::margin} {
    this->title(title).cell(2, 4).dialog_font().with(panel_def::win_bor_type, WindowBorder::dialog);
    with(panel_def::row, window_def::centre_on_screen).with(panel_def::col, window_def::centre_on_screen);
    with(panel_def::static_text_mnemonics);
}

int DialogPanel::skip(int rows) {
    bottom_ = std::max(bottom_, row_ + rows);
    return std::exchange(row_, row_ + rows);
}

void DialogPanel::column(int row, int left, int right, int label_width) {
    row_ = row;
    left_ = left;
    right_ = right;
    label_width_ = label_width;
}

std::string DialogPanel::unused_name() const { return "FIELD-" + std::to_string(fields().size() + 1); }

FieldBuilder& DialogPanel::labelled(std::string_view label, FieldBuilder& field) {
    const int row = skip(look::row_step);
    this->label(label).at(row + 1, left_);
    if (const size_t mark = label.find('~'); mark != std::string_view::npos)
        field.with(field_def::mnemonic, static_cast<char>(std::toupper(label[mark + 1])));
    return field.at(row, field_col()).with(field_def::width, (right_ - field_col()) * tenths_per_cell);
}

FieldBuilder& DialogPanel::entry_row(std::string_view label, Text item) {
    FieldBuilder& field = entry(unused_name()).length(item.length).with(field_def::bor_type, Border::flat);
    return labelled(label, bind(field, item));
}

FieldBuilder& DialogPanel::number_row(std::string_view label, Text item) {
    FieldBuilder& field = entry_row(label, item).picture(std::string(item.length - 1, 'Z') + '9');
    return field.size(8 + 4 * item.length).with(field_def::justify, Justify::right);
}

FieldBuilder& DialogPanel::combo_row(std::string_view label, Text item, const std::vector<std::string_view>& entries) {
    FieldBuilder& field = combo_box(unused_name(), entries).size(0, dropped_list_rows);
    return labelled(label, bind(field, item).with(field_def::type, FieldType::drop_down_no_entry));
}

FieldBuilder& DialogPanel::check_row(std::string_view caption, Text item, std::string_view on, std::string_view off) {
    FieldBuilder& box = bind(check_box(unused_name(), caption).values(on, off), item);
    return box.at(skip(look::choice_step), left_).size(right_ - left_, look::choice_height);
}

StaticBuilder& DialogPanel::text_row(std::string_view text) {
    return label(text).at(skip(look::choice_height), left_).size(right_ - left_);
}

GroupBuilder& DialogPanel::choice_rows(std::string_view title, Text item, const std::vector<Choice>& choices,
                                       int across) {
    begin_frame(title);
    GroupBuilder& frame = open_frame_->one_choice();
    const int width = (right_ - left_) / across;
    int row = 0;
    for (int position = 0; const Choice& choice : choices) {
        const int place_in_row = position++ % across;
        if (place_in_row == 0) row = skip(look::choice_step);
        FieldBuilder& button = bind(radio_button(unused_name(), choice.caption, choice.value), item);
        frame.members.emplace_back(
            button.at(row, left_ + place_in_row * width).size(width, look::choice_height).name());
    }
    end_frame();
    return frame;
}

void DialogPanel::begin_frame(std::string_view title) {
    open_frame_ = &group().frame(title).at(skip(frame_title_rows) + 2, left_);
    column(row_, left_ + frame_inset, right_ - frame_inset, label_width_ - frame_inset);
}

void DialogPanel::end_frame() {
    column(row_, left_ - frame_inset, right_ + frame_inset, label_width_ + frame_inset);
    open_frame_->size(right_ - left_, skip(3) + 1 - open_frame_->record()[group_def::row]);
}

RepeatBuilder& DialogPanel::list_rows(const std::vector<ListColumn>& columns, int rows, int visible_rows) {
    const bool headed = std::ranges::any_of(columns, [](const ListColumn& each) { return !each.heading.empty(); });
    const int heading_row = skip(headed ? look::choice_height : 0);
    const int height = visible_rows * look::list_row_height;
    const int row = skip(height + 3);

    std::vector<std::string> members;
    // The texts keep off the frame, which lies where the columns would.
    constexpr int inset = 1;
    int col = left_ + inset;
    for (const ListColumn& each : columns) {
        const int width = each.width - (&each == &columns.back() ? inset : 0);
        if (!each.heading.empty()) label(each.heading).at(heading_row, col);
        FieldBuilder& cell = bind(custom(each.name).length(each.item.length), each.item);
        cell.at(row, col).size(width, look::list_row_height).with(field_def::bor_type, Border::none);
        members.emplace_back(each.name);
        col += width;
    }
    const std::string bar = unused_name();
    scroll_bar(bar).at(row, col).size(look::scroll_bar_width, height).display_only();
    RepeatBuilder& list = repeat(members, rows, visible_rows).scroll_bar(bar);
    return list.at(row, left_).size(col - left_, height).with(repeat_def::bor_type, Border::standard);
}

void DialogPanel::button_row(const std::vector<Button>& buttons) {
    constexpr int step = look::button_width + look::button_gap;
    const int row = bottom_ + 2;
    int col = width_ - look::margin + look::button_gap - step * static_cast<int>(buttons.size());
    for (const Button& each : buttons) {
        FieldBuilder& added = button(each.caption, each.key).at(row, col).size(look::button_width, look::button_height);
        if (each.key == key::enter) added.default_button();
        col += step;
    }
    size(width_, row + look::button_height + look::top_margin);
}

void DialogPanel::finish() {
    button_row();
    add_to_file(*this);
}

} // namespace wyn::client
