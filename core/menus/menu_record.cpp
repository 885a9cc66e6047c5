#include "core/menus/menu_record.h"

#include "wyn/records/menu_def.h"
#include "wyn/records/menu_option.h"

namespace wyn {
namespace {

constexpr UnsignedWord unsigned_var_len{Part::lens, record_head::var_len.offset};
constexpr size_t definition_offset = menu_record::definition_length.offset;
constexpr size_t lens_offset = definition_offset + record_head::lens_offset;
constexpr size_t lens_size = 18;
constexpr size_t numeric_size = 2;
constexpr size_t character_size = 18;
// Files have always had these zero bytes behind the options.
constexpr size_t spare_size = 16;

} // namespace

RecordView menu_def_view(void* record) {
    const RecordView view = RecordView::of(record);
    return view.with_length(Part::variable, view[unsigned_var_len]);
}

RecordView stored_menu_definition(Bytes record) {
    RecordView view = RecordView::within(slice(record, definition_offset));
    const size_t options_offset = lens_offset + as_size(view[record_head::len_len]) +
                                  as_size(view[record_head::num_len]) + as_size(view[record_head::char_len]);
    view.set_part(Part::variable, slice(record, options_offset, view[unsigned_var_len]));
    return view;
}

std::vector<uint8_t> empty_menu_record() {
    std::vector<uint8_t> record(lens_offset + lens_size + numeric_size + character_size + spare_size);
    const RecordView head = RecordView::plain(record);
    head.set(menu_record::record_length, record.size());
    head.set(menu_record::mark, menu_record::menu_mark);
    head.set(menu_record::definition_length, record.size() - definition_offset);
    store<std::array<int16_t, 3>>(record, lens_offset, {lens_size, numeric_size, character_size});
    return record;
}

bool is_sound_menu_record(Bytes record) {
    if (record.size() > menu_record::max_size || RecordView::plain(record)[menu_record::mark] != menu_record::menu_mark)
        return false;
    const RecordView menu = stored_menu_definition(record);
    const auto holds = [&](Part part, int length, size_t least) {
        return menu.part(part).size() == static_cast<size_t>(length) && menu.part(part).size() >= least;
    };
    const int count = menu[menu_def::option_cnt];
    return holds(Part::lens, menu[record_head::len_len], lens_size) &&
           holds(Part::numeric, menu[record_head::num_len], numeric_size) &&
           holds(Part::character, menu[record_head::char_len], Name::size) &&
           holds(Part::variable, menu[unsigned_var_len], 0) && count >= 0 && as_size(count) <= option_capacity(menu);
}

size_t option_capacity(RecordView definition) {
    const size_t size = menu_def::option_size(definition);
    return size == 0 ? 0 : definition.part(Part::variable).size() / size;
}

std::vector<RecordView> menu_options(RecordView definition) {
    std::vector<RecordView> options(std::min(as_size(definition[menu_def::option_cnt]), option_capacity(definition)));
    for (size_t position = 0; position < options.size(); ++position)
        options[position] = menu_def::option(definition, position);
    return options;
}

void copy_menu_option(RecordView target, RecordView source) {
    copy_part(target, source, Part::numeric);
    copy_part(target, source, Part::character);
    for (const VarItem item : {menu_option::name, menu_option::text})
        copy_bytes(target.bytes(item), source.bytes(item));
}

size_t menu_subtree_end(MenuOptions options, size_t position) {
    size_t end = position + 1;
    // OWNR-ID 0 is the menu bar, not an option whose ID is 0.
    const auto owns_next = [&](const RecordView& option) {
        return option[menu_option::id] != 0 && option[menu_option::id] == options[end][menu_option::ownr_id];
    };
    while (end < options.size() && std::ranges::any_of(options.subspan(position, end - position), owns_next)) ++end;
    return end;
}

std::vector<std::optional<size_t>> menu_parents(MenuOptions options) {
    std::vector<std::optional<size_t>> parents;
    std::vector<size_t> open;
    for (const RecordView& option : options) {
        while (!open.empty() && options[open.back()][menu_option::id] != option[menu_option::ownr_id]) open.pop_back();
        parents.push_back(open.empty() ? std::nullopt : std::optional{open.back()});
        if (option[menu_option::type] == MenuOptionType::submenu) open.push_back(parents.size() - 1);
    }
    return parents;
}

bool is_in_tree_order(MenuOptions options) {
    const auto parents = menu_parents(options);
    for (size_t position = 0; position < options.size(); ++position)
        if (parents[position].has_value() != (options[position][menu_option::ownr_id] != 0)) return false;
    return true;
}

} // namespace wyn
