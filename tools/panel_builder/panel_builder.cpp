#include "tools/panel_builder/panel_builder.h"

#include "tools/panel_builder/calls.h"

#include <stdexcept>

namespace wyn::client {
namespace {

constexpr int standard_field_cells = 20;
constexpr int standard_list_cells = 5;

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// A value that a word cannot hold goes into its long twin, and the word becomes -1.
void set_wide(const RecordBuffer& record, Word narrow, Long wide, size_t value) {
    record.set(narrow, value > INT16_MAX ? -1 : static_cast<int64_t>(value));
    if (value > INT16_MAX) record.set(wide, static_cast<int32_t>(value));
}

size_t get_wide(const RecordBuffer& record, Word narrow, Long wide) {
    return record[narrow] < 0 ? record[wide] : record[narrow];
}

} // namespace

PanelBuilder::PanelBuilder(Name name) : DefinitionBuilder{panel_def::layout} {
    using namespace key;
    with(panel_def::name, name).cell(8, 16).size(60, 24).with(panel_def::row, 12).with(panel_def::col, 20);
    with(panel_def::use_3d_effects).with(panel_def::edit_ov_key, escape);
    with(panel_def::curs_keys, words({left, right, up, down, tab, backtab, none, none, del, backspace, none, insert,
                                      home, end, pgup, pgdn, ctrl_left, ctrl_right}));
    control_keys({enter, escape});
}

PanelBuilder& PanelBuilder::title(std::string_view text) {
    return with(panel_def::title, text).with(panel_def::title_rows, 1);
}

PanelBuilder& PanelBuilder::cell(int width, int height) {
    return with(panel_def::cell_width, width).with(panel_def::cell_height, height);
}

PanelBuilder& PanelBuilder::size(int across, int down) {
    return with(panel_def::width, across).with(panel_def::height, down);
}

PanelBuilder& PanelBuilder::control_keys(const std::vector<int>& keys) {
    for (const int key : keys) {
        const std::string known{record()[panel_def::ctrl_keys]};
        bool listed = false;
        for (size_t at = 0; at < known.size(); at += sizeof(KeyCode))
            listed = listed || std::abs(load<KeyCode>(as_bytes(known), at)) == std::abs(key);
        if (!listed) with(panel_def::ctrl_keys, known + words({key}));
    }
    return *this;
}

PanelBuilder& PanelBuilder::menu(Name menu_name) {
    return with(panel_def::menu_name, menu_name).with(panel_def::menu_rows, 1);
}

FieldBuilder& PanelBuilder::add_field(ControlKind kind, std::string_view name) {
    int row = 1;
    if (!fields_.empty()) {
        const RecordBuffer& above = fields_.back().record();
        row = above[field_def::row] + std::max(above[field_def::height] / tenths_per_cell, 1) + 1;
    }
    FieldBuilder& field = fields_.emplace_back(kind, name);
    return field.with(field_def::id, std::ssize(fields_)).at(row, 2).size(standard_field_cells);
}

FieldBuilder& PanelBuilder::entry(std::string_view name) {
    return add_field(ControlKind::entry, name).length(10).with(field_def::bor_type, Border::standard);
}

FieldBuilder& PanelBuilder::custom(std::string_view name) {
    return entry(name).with(field_def::ctrl_type, ControlKind::custom);
}

FieldBuilder& PanelBuilder::button(std::string_view caption, KeyCode key) {
    std::string name{caption};
    std::erase(name, '~');
    control_keys({key});
    return add_field(ControlKind::push_button, name).caption(caption).with(field_def::help_key, key);
}

FieldBuilder& PanelBuilder::check_box(std::string_view name, std::string_view caption) {
    return add_field(ControlKind::check_box, name).caption(caption).values("y", "n");
}

FieldBuilder& PanelBuilder::radio_button(std::string_view name, std::string_view caption, std::string_view value) {
    return add_field(ControlKind::radio_button, name).caption(caption).values(value);
}

FieldBuilder& PanelBuilder::list_box(std::string_view name, const std::vector<std::string_view>& entries) {
    FieldBuilder& list =
        add_field(ControlKind::list_box, name).items(entries).size(standard_field_cells, standard_list_cells);
    return list.with(field_def::bor_type, Border::standard).with(field_def::curs_skip, Usage::list_unsorted);
}

FieldBuilder& PanelBuilder::combo_box(std::string_view name, const std::vector<std::string_view>& entries) {
    FieldBuilder& combo =
        add_field(ControlKind::combo_box, name).items(entries).size(standard_field_cells, standard_list_cells);
    return combo.with(field_def::bor_type, Border::standard);
}

FieldBuilder& PanelBuilder::scroll_bar(std::string_view name) {
    return add_field(ControlKind::vertical_scroll_bar, name)
        .size(2, standard_list_cells)
        .with(field_def::output, Protection::protect);
}

StaticBuilder& PanelBuilder::label(std::string_view text) {
    return statics_.emplace_back(text).with(static_def::id, std::ssize(statics_));
}

GroupBuilder& PanelBuilder::group(std::vector<std::string> members) {
    return groups_.emplace_back(std::move(members)).with(group_def::id, std::ssize(groups_));
}

RepeatBuilder& PanelBuilder::repeat(std::vector<std::string> members, int rows, int visible_rows) {
    const RecordBuffer& first = field(members.front()).record();
    const RecordBuffer& last = field(members.back()).record();
    const int standard_height = std::max(16 / record()[panel_def::cell_height], 1);
    const int row_height = first[field_def::height] > 0 ? first[field_def::height] / tenths_per_cell : standard_height;
    const int width = last[field_def::col] - first[field_def::col] + last[field_def::width] / tenths_per_cell;

    RepeatBuilder& repeat = repeats_.emplace_back(std::move(members));
    repeat.with(repeat_def::id, std::ssize(repeats_)).with(repeat_def::vert_occ, rows).with(repeat_def::hor_occ, 1);
    return repeat.at(first[field_def::row], first[field_def::col]).size(width, visible_rows * row_height);
}

FieldBuilder& PanelBuilder::field(std::string_view name) {
    for (FieldBuilder& candidate : fields_)
        if (candidate.name() == name) return candidate;
    throw std::invalid_argument{"the panel has no field " + std::string{name}};
}

const RepeatBuilder* PanelBuilder::repeat_of(const FieldBuilder& field) const {
    for (const RepeatBuilder& repeat : repeats_)
        if (contains(repeat.members, field.name())) return &repeat;
    return nullptr;
}

const FieldBuilder* PanelBuilder::first_radio_button_beside(const FieldBuilder& button) {
    if (button.record()[field_def::ctrl_type] != ControlKind::radio_button) return nullptr;
    for (const GroupBuilder& group : groups_)
        if (contains(group.members, button.name()) && group.members.front() != button.name())
            return &field(group.members.front());
    return nullptr;
}

int PanelBuilder::row_length(const RepeatBuilder& repeat) {
    int length = 0;
    for (const std::string& member : repeat.members) length += field(member).value_length();
    return length;
}

PanelBuilder::ProgramData PanelBuilder::lay_out() {
    ProgramData whole;
    size_t next_offset = 0;
    for (FieldBuilder& field : fields_) {
        const RecordBuffer& definition = field.record();
        if (definition[field_def::own_prog_off]) next_offset = field.offset();
        const FieldBuilder* shared = first_radio_button_beside(field);
        if (shared != nullptr) {
            definition.set(field_def::prog_off, shared->offset());
        } else if (field.value_length() > 0) {
            set_wide(definition, field_def::prog_off, field_def::prog_off_l, next_offset);
            next_offset += field.value_length();
        }
        set_wide(definition, field_def::prog_num, field_def::prog_num_l, ++whole.count);

        if (const RepeatBuilder* repeat = repeat_of(field);
            repeat != nullptr && repeat->members.back() == field.name()) {
            next_offset += static_cast<size_t>(repeat->occurrences() - 1) * row_length(*repeat);
            whole.count += (repeat->occurrences() - 1) * repeat->members.size();
        }
        whole.length = std::max(whole.length, next_offset);
    }
    return whole;
}

size_t PanelBuilder::offset_of(std::string_view name, int occurrence) {
    lay_out();
    const FieldBuilder& base = field(name);
    const RepeatBuilder* repeat = repeat_of(base);
    const size_t earlier_rows = repeat != nullptr ? static_cast<size_t>(occurrence - 1) * row_length(*repeat) : 0;
    return get_wide(base.record(), field_def::prog_off, field_def::prog_off_l) + earlier_rows;
}

std::string PanelBuilder::ids_of(const std::vector<std::string>& names) {
    std::vector<int> ids;
    ids.reserve(names.size());
    for (const std::string& name : names) ids.push_back(field(name).id());
    return words(ids);
}

ReturnCode PanelBuilder::define() {
    lay_out();
    ReturnCode first_failure = rc::ok;
    const auto set = [&](Function code, const RecordBuffer& definition) {
        if (first_failure == rc::ok) first_failure = call(code, definition);
    };

    set(Function::set_panel_def, record());
    for (const StaticBuilder& text : statics_) set(Function::set_static_def, text.record());
    int tab_number = 0;
    for (const FieldBuilder& field : fields_) {
        const RecordBuffer definition = field.record();
        const Protection output = definition[field_def::output];
        const bool tab_stop = !definition[field_def::no_tab_stop] && output != Protection::display_only &&
                              output != Protection::greyed && output != Protection::hidden;
        if (tab_stop && definition[field_def::tab_num] == 0) definition.set(field_def::tab_num, ++tab_number);
        set(Function::set_field_def, definition);
    }
    for (GroupBuilder& group : groups_) {
        group.with(group_def::fld_ids, ids_of(group.members)).with(group_def::fld_cnt, std::ssize(group.members));
        set(Function::set_group_def, group.record());
    }
    for (RepeatBuilder& repeat : repeats_) {
        repeat.with(repeat_def::base_ids, ids_of(repeat.members)).with(repeat_def::fld_cnt, std::ssize(repeat.members));
        if (!repeat.scroll_bar_name.empty()) repeat.with(repeat_def::vert_bar_id, field(repeat.scroll_bar_name).id());
        set(Function::set_repeat_def, repeat.record());
    }
    return first_failure;
}

ReturnCode PanelBuilder::write() {
    // A repeat group's rows are counted out in the cells of the window.
    return write_from_hidden_window(
        Function::write_panel, [this] { return define(); }, record()[panel_def::cell_width],
        record()[panel_def::cell_height]);
}

} // namespace wyn::client
