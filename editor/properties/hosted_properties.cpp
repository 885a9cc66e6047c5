/*
 * Adds a hosted control's own properties to the list of its field, and carries edits back.
 * `add_hosted_control_rows` asks the live control for its properties and gives each a row with a
 * kind, and that kind decides later whether the value is read from the cell or from the text
 * buffer. `apply_hosted_property_change` sets the value in the control and also keeps it as a
 * setting in the field's initial value. The control is reached through the current window, so the
 * edit window has to be current around each request.
 */
#include "editor/properties/hosted_properties.h"

#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "editor/properties/image_value.h"
#include "editor/quick_edit/variable_items.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/ocx_parm.h"

namespace wyn::editor {
namespace {

constexpr int short_value_length = 80;
constexpr int long_value_length = 1'880;
constexpr int type_length = 10;
constexpr int max_parameters = 20;
// The value area of 1,880 + 10 bytes holds either one long value with its type or, with short
// values, 21 slots of 80 + 10 bytes: the property's own and those of twenty parameters.
constexpr Layout block_layout{
    {12, 12, grid_panel::cell_size, long_value_length + type_length, short_value_length, type_length}, 2};

// GET-TYPE
enum class Query { value = 0, property = 2, further_property = 3, named_values = 4, selectable_name = 6 };

// The words that an answer leaves in VALUE-TYPE.
constexpr VarWord variant_type = ocx_parm::value_type.word(0);
constexpr VarWord referenced_type = ocx_parm::value_type.word(1);
constexpr VarWord property_kind = ocx_parm::value_type.word(2);
constexpr VarWord access_bits = ocx_parm::value_type.word(3);
constexpr int boolean_variant = 11;
constexpr int reference_variant = 26;
constexpr int readable = 0x01;

constexpr std::string_view save_file_row = "sav_file";
constexpr int most_rows = 298;
// A protected value that is shorter than this is known to be whole in its cell.
constexpr size_t surely_whole_length = 25;

// `value_length` decides how the value area is divided, so it is set before the value is touched.
RecordBuffer hosted_property_block(std::string_view name, int value_length = short_value_length) {
    RecordBuffer block{block_layout};
    block.set(ocx_parm::id, session.field[field_def::id]);
    block.set(ocx_parm::value.length(), value_length);
    block.set(ocx_parm::prop_name, name);
    block.set(ocx_parm::value, "");
    return block;
}

bool ask_control(const RecordBuffer& block, Query query, int index = 0) {
    block.set(ocx_parm::get_type, static_cast<int>(query));
    block.set(ocx_parm::index, index);
    return call_api_function(Function::get_ocx, block) == rc::ok;
}

std::string read_control_value(std::string_view name, int length = short_value_length) {
    const RecordBuffer block = hosted_property_block(name, length);
    return ask_control(block, Query::value) ? std::string{block[ocx_parm::value]} : std::string{};
}

struct ControlProperty {
    std::string name;
    HostedKind kind = HostedKind::text;
    int access = 0;
    bool has_parameters = false;
};

// For a variant of type 26 the real type is in the second word. Type 11 is a boolean whatever the
// third word says; otherwise that word is the kind itself, such as the number of a list.
HostedKind kind_of(const RecordBuffer& answer) {
    const int type = answer[answer[variant_type] == reference_variant ? referenced_type : variant_type];
    return type == boolean_variant ? HostedKind::boolean : HostedKind{answer[property_kind]};
}

std::vector<ControlProperty> list_control_properties(Query query) {
    std::vector<ControlProperty> found;
    for (int index = 0; index < INT16_MAX; ++index) {
        // Each turn starts from a new block with an empty name. An index past the last property
        // therefore can't show the name of the one before, and the empty name ends the loop.
        const RecordBuffer answer = hosted_property_block({});
        ask_control(answer, query, index);
        const std::string_view name = trimmed(up_to_nul(answer[ocx_parm::prop_name]));
        if (name.empty()) break;
        found.push_back({std::string{name}, kind_of(answer), answer[access_bits],
                         answer[ocx_parm::access_type] != 0 || answer[ocx_parm::parm_cnt] != 0});
    }
    return found;
}

// A control names a property once for each way of reaching it.
std::vector<ControlProperty> plain_properties() {
    std::vector<ControlProperty> merged;
    for (const ControlProperty& property : list_control_properties(Query::property)) {
        if (property.has_parameters) continue;
        // Only neighbours are merged, so this relies on the control naming a property's entries
        // one after the other. Accesses 1 and 2 become 3, which no longer equals `readable`, and
        // the row stays open to editing.
        if (!merged.empty() && merged.back().name == property.name) merged.back().access |= property.access;
        else merged.push_back(property);
    }
    return merged;
}

void add_hosted_row(std::string_view name, HostedKind kind, std::string_view value, bool is_protected = false) {
    // The last row is kept for the save file: other rows stop once 297 are in use, and the save
    // file's can still become the 298th.
    const int rows_kept_free = kind == HostedKind::save_file ? 0 : 1;
    if (property_grid.row_count + rows_kept_free >= most_rows) return;
    const int row = property_grid.row_count++;
    property_grid.cells().set(grid_panel::name(row), name);
    property_grid.hosted_kinds.at(row) = kind;
    set_property_value(row, value);
    if (is_protected) property_grid.protect(row);
}

// The name cell is the only record of which property a row stands for, so it is read back from
// there.
std::string hosted_row_name(int row) { return std::string{trimmed(property_grid.cells()[grid_panel::name(row)])}; }

// The save file is looked up as "/sav_file=". A selectable name has no value and thus no "=".
std::string setting_pattern(std::string_view name, HostedKind kind) {
    return '/' + std::string{name} + (kind == HostedKind::selectable ? "" : "=");
}

// No result means that the setting is absent, while an empty string means that it is there without
// a value. For selectable names that difference is the whole answer.
std::optional<std::string> stored_setting(std::string_view name, HostedKind kind) {
    const std::string settings = ImageValue{session.field}.text;
    const std::optional<std::string_view> value = find_initial_value_setting(settings, setting_pattern(name, kind));
    return value ? std::optional{unescaped_setting(*value)} : std::nullopt;
}

std::string save_file_name() { return stored_setting(save_file_row, HostedKind::save_file).value_or(""); }

// What follows the pattern in the row's setting; none when there is to be no setting.
std::optional<std::string_view> setting_value(HostedKind kind, std::string_view value) {
    if (kind == HostedKind::selectable)
        return value.starts_with('S') ? std::optional{std::string_view{}} : std::nullopt;
    if (kind == HostedKind::save_file && value.empty()) return std::nullopt;
    return value;
}

} // namespace

void add_hosted_control_rows() {
    const CurrentWindowScope edit_window{session.edit_window_name};
    for (const ControlProperty& property : plain_properties())
        add_hosted_row(property.name, property.kind,
                       property.access & readable ? read_control_value(property.name) : "",
                       property.access == readable);
    for (const ControlProperty& property : list_control_properties(Query::further_property))
        add_hosted_row(property.name, property.kind, read_control_value(property.name));
    for (const ControlProperty& property : list_control_properties(Query::selectable_name))
        add_hosted_row(property.name, HostedKind::selectable,
                       stored_setting(property.name, HostedKind::selectable) ? "Selected" : "");
    // Added last, into the row that `add_hosted_row` keeps free.
    add_hosted_row(save_file_row, HostedKind::save_file, save_file_name());
}

// Kinds not named here, such as booleans, colours and numbered lists, are edited in the cell
// itself. Loading and applying must agree on this, or an edit would be read from the wrong place.
bool uses_text_buffer(HostedKind kind) {
    return kind == HostedKind::text || kind == HostedKind::save_file || kind == HostedKind::font ||
           kind == HostedKind::other;
}

// The save file's name comes from the field, since the control doesn't know it. A short protected
// value is taken from its cell, which spares a request; anything else is read again at the full
// 1,880 bytes, as the cell may have cut it.
void load_hosted_property_text(int row) {
    const std::string_view cell = trimmed(property_value(row));
    if (property_grid.hosted_kinds.at(row) == HostedKind::save_file) return set_property_text(save_file_name());
    if (property_grid.is_protected(row) && cell.size() < surely_whole_length) return set_property_text(cell);
    const CurrentWindowScope edit_window{session.edit_window_name};
    set_property_text(read_control_value(hosted_row_name(row), long_value_length));
}

std::vector<std::string> read_named_values(HostedKind list) {
    const CurrentWindowScope edit_window{session.edit_window_name};
    const RecordBuffer answer = hosted_property_block({});
    // For this request the index carries the number of the list.
    ask_control(answer, Query::named_values, static_cast<int>(list));

    std::vector<std::string> lines;
    constexpr size_t parameter_size = short_value_length + type_length;
    // Slot 0 is the property's own value, so the names start at slot 1, at byte 90. Names past the
    // twentieth are left out.
    for (int position = 1; position <= std::min<int>(answer[ocx_parm::parm_cnt], max_parameters); ++position) {
        const std::string_view parameter =
            slice(as_text(answer.part(Part::variable)), position * parameter_size, parameter_size);
        // A slot has the name in its first 80 bytes and the value in the 10 after them, and the
        // line turns them round: "Flat" with "2" becomes "2=Flat".
        lines.push_back(std::string{trimmed(slice(parameter, short_value_length))} + '=' +
                        std::string{trimmed(slice(parameter, 0, short_value_length))});
    }
    return lines;
}

void apply_hosted_property_change(int row) {
    const HostedKind kind = property_grid.hosted_kinds.at(row);
    const std::string name = hosted_row_name(row);
    const std::string_view value =
        trimmed(uses_text_buffer(kind) ? slice(property_text(), 0, long_value_length) : property_value(row));
    // Selectable names and the save file are not properties of the control; they exist only as
    // settings in the field.
    if (kind != HostedKind::selectable && kind != HostedKind::save_file) {
        const RecordBuffer block = hosted_property_block(name, long_value_length);
        block.set(ocx_parm::value, value);
        call_api_function(Function::set_ocx, block);
    }

    // Only this row's setting is exchanged in the text; `joined` puts the rest of the initial
    // value back around it. The item is resized before the definition is set, so that the library
    // receives the new text.
    ImageValue stored{session.field};
    stored.text = with_setting(stored.text, setting_pattern(name, kind), setting_value(kind, value));
    resize_field_var_item(session.field, field_def::initial_val, stored.joined());
    call_api_function(Function::set_field_def, session.field);
}

} // namespace wyn::editor
