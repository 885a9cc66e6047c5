#include "editor/quick_edit/quick_options.h"

#include "core/api/call_api_function.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/items/group_membership.h"
#include "editor/options/group_selection.h"
#include "editor/quick_edit/option_labels.h"

namespace wyn::editor {
namespace {

std::optional<uint8_t> pick_option(OptionLabels list, std::string_view label) {
    for (const OptionLabel& option : list)
        if (label.starts_with(option.text)) return option.byte;
    return std::nullopt;
}

// Answers whether the definition has changed.
template <class Item>
bool set_option(const RecordBuffer& definition, Item item, OptionLabels list, std::string_view label) {
    const auto former = definition[item];
    if (const auto picked = pick_option(list, label)) definition.set(item, static_cast<decltype(former)>(*picked));
    return definition[item] != former;
}

bool type_is_between(const RecordBuffer& field, FieldType first, FieldType last) {
    return field[field_def::type] >= first && field[field_def::type] <= last;
}

OptionLabels type_labels(ControlKind kind) {
    switch (kind) {
    case ControlKind::image: return labels::image_type;
    case ControlKind::push_button: return labels::push_button_type;
    default: return labels::type;
    }
}

OptionLabels format_labels(const RecordBuffer& field) {
    constexpr FieldType last_video_type{'x'};
    const Usage usage = field[field_def::curs_skip];
    switch (field[field_def::ctrl_type]) {
    case ControlKind::entry:
        if (usage == Usage::multi_line || usage == Usage::multi_scroll) return labels::line_marks;
        [[fallthrough]];
    case ControlKind::custom: return labels::format_kind;
    case ControlKind::list_box: return labels::list_box_lines;
    case ControlKind::image:
        if (type_is_between(field, FieldType::video_play, last_video_type)) return labels::video_sizing;
        if (type_is_between(field, FieldType::bitmap, FieldType::bitmap_exact)) return labels::image_sizing;
        return {};
    default: return {};
    }
}

OptionLabels border_labels(const RecordBuffer& field) {
    if (field[field_def::ctrl_type] != ControlKind::image) return labels::border;
    if (type_is_between(field, FieldType::bitmap_push_button, FieldType::bitmap_check_box))
        return labels::button_border;
    return {};
}

OptionLabels usage_labels(const RecordBuffer& field) {
    constexpr FieldType last_picture_type{10};
    switch (field[field_def::ctrl_type]) {
    case ControlKind::custom: return labels::autoskip;
    case ControlKind::entry: return labels::entry_lines;
    case ControlKind::list_box: return labels::list_box_kind;
    case ControlKind::combo_box: return labels::combo_box_kind;
    case ControlKind::push_button: return labels::button_return;
    case ControlKind::image:
        if (field[field_def::type] == FieldType::hosted_control) return labels::control_keys;
        if (type_is_between(field, FieldType::bitmap, last_picture_type)) return labels::control_window;
        return {};
    default: return {};
    }
}

bool set_protection(const RecordBuffer& field, std::string_view label) {
    const bool changed = set_option(field, field_def::output, labels::protection, label);
    if (field[field_def::ctrl_type] != ControlKind::combo_box || !pick_option(labels::protection, label)) return false;
    if (field[field_def::output] == Protection::protect) field.set(field_def::type, FieldType::drop_down_no_entry);
    if (field[field_def::output] == Protection::none) field.set(field_def::type, FieldType::drop_down);
    return changed;
}

// Answers whether the field's control has to be made anew.
bool set_field_option(const RecordBuffer& field, std::string_view label) {
    const ControlKind kind = field[field_def::ctrl_type];
    switch (session.current_tool) {
    case tool_key::type: set_option(field, field_def::type, type_labels(kind), label); return false;
    case tool_key::protection: return set_protection(field, label);
    case tool_key::program_control:
        set_option(field, field_def::prog_ctrl, labels::program_control, label);
        return false;
    case tool_key::required:
        if (kind == ControlKind::custom || kind == ControlKind::entry)
            set_option(field, field_def::required, labels::required, label);
        return false;
    case tool_key::format_kind: set_option(field, field_def::spec_fmt, format_labels(field), label); return false;
    case tool_key::border: return set_option(field, field_def::bor_type, border_labels(field), label);
    case tool_key::usage:
        return set_option(field, field_def::curs_skip, usage_labels(field), label) && kind == ControlKind::entry;
    default: return false;
    }
}

void make_static_a_line(RecordBuffer& text, uint8_t kind) {
    constexpr int one_cell = 10;
    const bool was_line = text[static_def::type] == StaticType::line && !text[static_def::text].empty();
    uint8_t character = kind;
    if (kind == labels::toggle_3d_line) {
        character = was_line ? text[static_def::text].front() : line_char::horizontal;
        text.set(static_def::line_3d, was_line && !text[static_def::line_3d]);
    }
    text.set(static_def::type, StaticType::line);
    text.assign(static_def::text, as_text({&character, 1}));
    if (character != line_char::horizontal) text.set(static_def::width, one_cell);
    if (character != line_char::vertical) text.set(static_def::height, one_cell);
}

void make_static_a_text(RecordBuffer& text, StaticType type) {
    constexpr int alignment_tenths_of_pixels = 80;
    if (text[static_def::type] == StaticType::line) text.assign(static_def::text, "Text");
    text.set(static_def::type, type);
    if (type == StaticType::aligned && text[static_def::height] != 0)
        text.add(static_def::height,
                 alignment_tenths_of_pixels / std::max<int>(session.panel[panel_def::cell_height], 1));
}

bool set_group_selection(const RecordBuffer& group, std::string_view label) {
    const SelectType former = group[group_def::select_type];
    if (!set_option(group, group_def::select_type, labels::group_selection, label)) return false;
    group.set(unused_group_colour(group[group_def::select_type]), colr::standard);
    follow_select_type(former);
    return true;
}

bool set_group_tabbing(const RecordBuffer& group, std::string_view label) {
    if (!set_option(group, group_def::tab_within, labels::group_tabbing, label)) return false;
    call_api_function(Function::delete_group, group);
    return true;
}

bool set_repeat_kind(const RecordBuffer& repeat, std::string_view label) {
    const int former = repeat[repeat_def::hor_shift];
    const auto kind = pick_option(labels::repeat_kind, label);
    // A positive shift is horizontal scrolling already.
    if (!kind || (-*kind == repeat_def::scroll_text && former > 0)) return false;
    repeat.set(repeat_def::hor_shift, -*kind);
    return -*kind != former;
}

} // namespace

bool apply_field_option(std::string_view label) {
    const RecordBuffer& field = session.field;
    if (!set_field_option(field, label)) return false;

    // The repeat group draws the borders of its custom fields.
    const bool takes_repeat = field[field_def::ctrl_type] == ControlKind::custom && field[field_def::repeat_id] != 0;
    if (takes_repeat) {
        session.repeat = read_repeat_def(field[field_def::repeat_id]);
        call_api_function(Function::delete_repeat, session.repeat);
    }
    call_api_function(Function::delete_field, field);
    return takes_repeat;
}

void apply_static_option(std::string_view label) {
    if (session.current_tool != tool_key::type) return;
    if (const auto type = pick_option(labels::text_kind, label))
        make_static_a_text(session.static_text, static_cast<StaticType>(*type));
    else if (const auto line = pick_option(labels::line_kind, label)) make_static_a_line(session.static_text, *line);
}

void apply_group_option(std::string_view label) {
    const RecordBuffer& group = session.group;
    bool changed = false;
    switch (session.current_tool) {
    case tool_key::type: changed = set_group_selection(group, label); break;
    case tool_key::border: changed = set_option(group, group_def::bor_type, labels::group_border, label); break;
    case tool_key::usage: changed = set_group_tabbing(group, label); break;
    default: break;
    }
    if (changed) store_group();
}

void apply_repeat_option(std::string_view label) {
    const RecordBuffer& repeat = session.repeat;
    bool changed = false;
    switch (session.current_tool) {
    case tool_key::type: changed = set_repeat_kind(repeat, label); break;
    case tool_key::border: changed = set_option(repeat, repeat_def::bor_type, labels::border, label); break;
    case tool_key::usage: changed = set_option(repeat, repeat_def::tab_sw, labels::repeat_tabbing, label); break;
    default: break;
    }
    if (changed) store_repeat();
}

} // namespace wyn::editor
