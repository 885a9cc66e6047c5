// What may be typed into the option box of the main window, and the byte that each label stands for.
#pragma once

#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {

struct OptionLabel {
    template <class Letter>
    constexpr OptionLabel(std::string_view label, Letter letter) : text{label}, byte{static_cast<uint8_t>(letter)} {}

    std::string_view text;
    uint8_t byte;
};
using OptionLabels = std::span<const OptionLabel>;

namespace labels {

inline constexpr OptionLabel type[]{
    {"Alphanumeric", FieldType::any}, {"Numeric", FieldType::numeric}, {"Date", FieldType::date}};
// The blanks keep the first from matching the next four.
inline constexpr OptionLabel image_type[]{{"Bitmap  ", FieldType::bitmap},
                                          {"Bitmap-exact", FieldType::bitmap_exact},
                                          {"Bitmap-pushbutton", FieldType::bitmap_push_button},
                                          {"Bitmap-radiobutton", FieldType::bitmap_radio_button},
                                          {"Bitmap-checkbox", FieldType::bitmap_check_box},
                                          {"VBX control", FieldType::hosted_control},
                                          {"Video-play", FieldType::video_play},
                                          {"Video-hold", FieldType::video_hold},
                                          {"Audio-play", FieldType::audio_play},
                                          {"Audio-hold", FieldType::audio_hold}};
inline constexpr OptionLabel push_button_type[]{{"Regular pushbutton", FieldType::regular_button},
                                                {"Default pushbutton", FieldType::default_button}};
inline constexpr OptionLabel protection[]{{"Unprotected", Protection::none},
                                          {"Protected", Protection::protect},
                                          {"Display only", Protection::display_only},
                                          {"Greyed out", Protection::greyed},
                                          {"Secure", Protection::secure}};
inline constexpr OptionLabel required[]{{"Not required", YesNo::unset}, {"Required", YesNo::yes}};
inline constexpr OptionLabel program_control[]{{"No program control", ProgramControl::none},
                                               {"Return on exit", ProgramControl::on_exit},
                                               {"Return if modified", ProgramControl::if_modified},
                                               {"Return if selected", ProgramControl::if_selected},
                                               {"Exit or select", ProgramControl::on_exit_or_select}};

inline constexpr OptionLabel format_kind[]{{"Standard format", SpecialFormat::none},
                                           {"Special format", SpecialFormat::special}};
inline constexpr OptionLabel video_sizing[]{{"Size field to image", SpecialFormat::none},
                                            {"Size image to field", SpecialFormat::size_image_to_field}};
inline constexpr OptionLabel image_sizing[]{{"Clip image to field", SpecialFormat::none},
                                            {"Size field to image", SpecialFormat::size_field_to_image},
                                            {"Size image to field", SpecialFormat::size_image_to_field}};
inline constexpr OptionLabel line_marks[]{{"No reformatting", SpecialFormat::none},
                                          {"Mark end-of-lines", SpecialFormat::mark_line_ends}};
inline constexpr OptionLabel list_box_lines[]{{"No reformatting", SpecialFormat::none},
                                              {"Use tabstops", SpecialFormat::tab_stops},
                                              {"Horizontal scroll", SpecialFormat::horizontal_scrolling},
                                              {"Horizontal/no tabs", SpecialFormat::horizontal_no_tabs}};

inline constexpr OptionLabel group_border[]{{"Default border", Border::standard},
                                            {"No border", Border::none},
                                            {"3d border", Border::old_3d},
                                            {"Thin 3d border", Border::thin_3d},
                                            {"System 3d border", Border::system_3d},
                                            {"Line border", Border::group_line},
                                            {"Thick border", Border::thick},
                                            {"Raised border", Border::raised},
                                            {"Raised and thick", Border::raised_thick},
                                            {"Lowered border", Border::lowered},
                                            {"Lowered and thick", Border::lowered_thick},
                                            {"Engraved border", Border::engraved},
                                            {"Engraved and thick", Border::engraved_thick},
                                            {"Rimmed border", Border::rimmed},
                                            {"Rimmed and thick", Border::rimmed_thick}};
// Of fields and repeat groups.
inline constexpr OptionLabels border = OptionLabels{group_border}.first(4);
inline constexpr OptionLabel button_border[]{{"No border", Border::none},
                                             {"Rounded border", Border::button_rounded},
                                             {"Square border", Border::button_square},
                                             {"Rounded within", Border::button_rounded_within},
                                             {"Square within", Border::button_square_within}};

inline constexpr OptionLabel autoskip[]{{"Panel autoskip", Usage::standard},
                                        {"Autoskip on", Usage::skip},
                                        {"Autoskip off", Usage::no_skip},
                                        {"Multi-line display", Usage::multi_line}};
inline constexpr OptionLabel entry_lines[]{{"Single-line", Usage::standard},
                                           {"Multi-line", Usage::multi_line},
                                           {"Multi-scroll", Usage::multi_scroll},
                                           {"Spin-button", Usage::spin_button}};
inline constexpr OptionLabel list_box_kind[]{{"Sorted listbox", Usage::standard},
                                             {"Unsorted listbox", Usage::list_unsorted},
                                             {"Sorted/multi-sel", Usage::list_multi_sorted},
                                             {"Unsorted/multi-sel", Usage::list_multi_unsorted}};
inline constexpr OptionLabel combo_box_kind[]{{"Unsorted combobox", Usage::standard},
                                              {"Sorted combobox", Usage::combo_sorted}};
inline constexpr OptionLabel button_return[]{{"Return normally", Usage::standard},
                                             {"Return immediately", Usage::immediate_return}};
inline constexpr OptionLabel control_window[]{{"Not windowed", Usage::standard}, {"Windowed", Usage::windowed}};
inline constexpr OptionLabel control_keys[]{{"Normal tab/enter", Usage::standard},
                                            {"Trap tab/enter", Usage::gets_tab_and_enter}};

// Neither a type nor a line character.
inline constexpr uint8_t toggle_3d_line = '3';
inline constexpr OptionLabel text_kind[]{
    {"Text", StaticType::text}, {"Aligned text", StaticType::aligned}, {"Multi-line text", StaticType::multi_line}};
inline constexpr OptionLabel line_kind[]{{"Horizontal line", line_char::horizontal},
                                         {"Vertical line", line_char::vertical},
                                         {"Normal/3d line", toggle_3d_line},
                                         {"Top left", line_char::top_left},
                                         {"Top right", line_char::top_right},
                                         {"Bottom left", line_char::bottom_left},
                                         {"Bottom right", line_char::bottom_right},
                                         {"Top-T", line_char::top_t},
                                         {"Left-T", line_char::left_t},
                                         {"Right-T", line_char::right_t},
                                         {"Bottom-T", line_char::bottom_t},
                                         {"Cross", line_char::cross}};

inline constexpr OptionLabel group_selection[]{{"Auto-select", SelectType::automatic},
                                               {"Multi-select", SelectType::multiple},
                                               {"Single-select", SelectType::single},
                                               {"Color-if-current", SelectType::colour_if_current},
                                               {"Color-contiguous", SelectType::colour_contiguous},
                                               {"Color-hold", SelectType::colour_hold},
                                               {"No action", SelectType::no_action},
                                               {"No member", SelectType::no_member}};
inline constexpr OptionLabel group_tabbing[]{{"Tab within", TabWithin::yes}, {"Do not tab within", TabWithin::no}};
inline constexpr OptionLabel repeat_tabbing[]{{"Tab one row", RepeatTabbing::one_row},
                                              {"Tab visible rows", RepeatTabbing::visible_rows},
                                              {"Tab all rows", RepeatTabbing::all_rows},
                                              {"Word wrap", RepeatTabbing::word_wrap}};
// HOR-SHIFT, negated.
inline constexpr OptionLabel repeat_kind[]{{"Regular repeat", 0},
                                           {"Horizontal scroll", -repeat_def::scroll_text},
                                           {"Column repeat", -repeat_def::down_columns}};

} // namespace labels

} // namespace wyn::editor
