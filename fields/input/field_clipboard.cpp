#include "fields/input/field_clipboard.h"

#include "core/configuration/options.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/display/show_field.h"
#include "fields/editing/clipboard_lines.h"
#include "fields/editing/edit_state.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "fields/records/program_data.h"
#include "fields/validation/exit_check.h"
#include "windows/context/drawing.h"
#include "windows/desktop/clipboard.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

constexpr size_t clipboard_capacity = 1900;
// A column that is wider is taken for several columns of words.
constexpr int widest_single_column = 30;
constexpr std::string_view line_end = "\r\n";

bool takes_text() { return is_custom_field() && !is_output_only() && !is_protected(); }

size_t shown_length() { return as_size(std::min(field_display_length(), edit_capacity)); }

std::string pasted_text() { return std::string{slice(clipboard_text().value_or(""), 0, clipboard_capacity)}; }

// The current field's edit, if that is the field with the cursor.
FieldEdit* edit_of_current_field(int edited_field_id) {
    return current.field.id() == edited_field_id ? current_text_edit() : nullptr;
}

void replace_edit_text(FieldEdit& edit, std::string_view text) {
    copy_bytes(as_writable_bytes(edit.text), as_bytes(text));
    edit.changed = true;
}

bool adjoins(const Field& left, const Field& right) {
    return right && right[field_def::row] == left[field_def::row] &&
           right[field_def::col] <= left[field_def::col] + left[field_def::width] / 10;
}

Field next_by_id(const Field& field) { return field.panel().field(field.id() + 1); }

std::vector<Field> adjoining_fields(const Field& first) {
    std::vector<Field> row{first};
    for (Field next = next_by_id(first); adjoins(row.back(), next); next = next_by_id(next))
        if (next[field_def::output] != Protection::hidden) row.push_back(next);
    return row;
}

std::vector<Field> row_group_of(const Field& field) {
    const Group group = field.panel().group(field[field_def::group_id]);
    if (!group) return adjoining_fields(field);
    const std::vector<Field> members = members_of_occurrence(group, field[field_def::occurrence]);
    std::vector<Field> row;
    for (const int id : group_member_ids(group))
        for (const Field& member : members)
            if (base_field_id(member) == id) row.push_back(member);
    return row;
}

// One command's way over the fields.
class FieldTransfer {
public:
    explicit FieldTransfer(int edited_field_id) : edited_field_id_{edited_field_id} {}

    void copy_field() const { put_clipboard_text(shown_text(edit())); }

    void cut_field() const {
        copy_field();
        if (FieldEdit* text = edit()) replace_edit_text(*text, std::string(shown_length(), ' '));
    }

    void paste_field() const {
        std::string text = padded(pasted_text(), edit_capacity);
        std::ranges::replace_if(
            text, [](uint8_t byte) { return byte < ' '; }, ' ');
        if (FieldEdit* target = edit()) replace_edit_text(*target, text);
    }

    void copy_group() {
        for (const Field& field : row_group_of(current.field)) {
            current.field = field;
            if (!collect(shown_text(edit()))) break;
        }
        put_clipboard_text(collected_);
    }

    void paste_group() const {
        const std::string text = pasted_text();
        size_t position = 0;
        for (const Field& field : row_group_of(current.field)) {
            current.field = field;
            if (!takes_text()) continue;
            if (field[field_def::type] == FieldType::numeric)
                position = std::min(text.find_first_of("0123456789", position), text.size());
            give_to_visible_field(padded(slice(text, position), shown_length()));
            position += shown_length();
        }
    }

    // With a word column, only the word that stands there is taken from each row.
    void copy_repeat(std::optional<size_t> word_column) {
        const auto copy_row = [&](bool visible) {
            const std::string text = shown_text(visible ? edit() : nullptr);
            return collect(std::string{word_column ? word_from_column(text, *word_column) : text}.append(line_end));
        };
        visit_column(is_custom_copy_mode(), copy_row);
        put_clipboard_text(collected_);
    }

    void paste_repeat() const {
        const std::string text = pasted_text();
        std::string_view rest = text;
        visit_column(true, [&](bool visible) {
            if (rest.empty()) return false;
            if (takes_text()) paste_line(rest, visible);
            return true;
        });
    }

private:
    FieldEdit* edit() const { return edit_of_current_field(edited_field_id_); }

    // What the user can see of the current field: a secure one gives asterisks and a hidden one nothing.
    static std::string shown_text(const FieldEdit* edit) {
        if (!is_custom_field() || effective_output_state() == Protection::hidden) return {};
        if (edit != nullptr) return padded(custom_field_text(edit->text), shown_length());
        const FieldText value = field_display_text();
        return padded(custom_field_text(is_multiline_field() ? value.text : format_field_for_display(value)),
                      shown_length());
    }

    bool collect(std::string_view text) {
        if (collected_.size() + text.size() > clipboard_capacity) return false;
        collected_ += text;
        return true;
    }

    static void store_as_input(std::string_view text) {
        store_field_input(padded(text, edit_capacity));
        field_edit_buffer(ValueAge::just_stored);
    }

    void give_to_visible_field(std::string_view text) const {
        if (FieldEdit* target = edit()) return replace_edit_text(*target, text);
        store_as_input(text);
        show_field_value();
    }

    void paste_line(std::string_view& rest, bool visible) const {
        std::string line = padded(take_pasted_line(rest, shown_length(), !is_custom_copy_mode()), edit_capacity);
        apply_unchecked_exit_treatment(line);
        if (visible) give_to_visible_field(line);
        if (visible ? edit() != nullptr : !field_data_address().empty()) store_as_input(line);
    }

    // From the current field down its column, until `visit` answers false. The rows beyond the visible ones are
    // reached through the last visible field, unless the program supplies the group's rows in blocks.
    static void visit_column(bool beyond_visible, const auto& visit) {
        const Repeat repeat = repeat_of(current.field);
        const int column = base_field_id();
        current.repeat = repeat;
        for (int row = visible_occurrence(); row <= repeat[repeat_def::vert_vis]; ++row)
            if (!select_repeat_field(column, column, row, OccurrenceMatch::exact) || !visit(true)) return;
        if (!beyond_visible || slot_of(repeat) != nullptr) return;

        const int displacement = repeat[repeat_def::vert_disp];
        while (repeat[repeat_def::vert_disp] + repeat[repeat_def::vert_vis] < repeat[repeat_def::vert_occ]) {
            repeat.add(repeat_def::vert_disp, 1);
            if (!visit(false)) break;
        }
        repeat.set(repeat_def::vert_disp, displacement);
    }

    int edited_field_id_;
    std::string collected_;
};

std::optional<size_t> word_column_at(int mouse_column) {
    const Field& field = current.field;
    if (is_custom_copy_mode() || repeat_of(field)[repeat_def::fld_cnt] != 1 ||
        field[field_def::prog_len] <= widest_single_column)
        return std::nullopt;
    return as_size(mouse_column - field[field_def::col]);
}

} // namespace

bool is_editable(int edited_field_id) { return edit_of_current_field(edited_field_id) != nullptr && takes_text(); }

bool is_in_row_group(const Field& field) {
    if (field[field_def::group_id] != 0)
        return field.panel().group(field[field_def::group_id])[group_def::select_type] == SelectType::colour_if_current;
    return !is_custom_copy_mode() && is_custom_field(next_by_id(field)) && adjoins(field, next_by_id(field));
}

void paste_text_into_fields(EditCommand command, int edited_field_id, int mouse_column) {
    const Restore selection{current};
    const WindowDrawing window;
    FieldTransfer transfer{edited_field_id};
    switch (command) {
    case EditCommand::copy: return transfer.copy_field();
    case EditCommand::copy_group: return transfer.copy_group();
    case EditCommand::copy_repeat_column: return transfer.copy_repeat(word_column_at(mouse_column));
    case EditCommand::copy_repeat: return transfer.copy_repeat(std::nullopt);
    case EditCommand::cut: transfer.cut_field(); break;
    case EditCommand::paste: transfer.paste_field(); break;
    case EditCommand::paste_group: transfer.paste_group(); break;
    case EditCommand::paste_repeat: transfer.paste_repeat(); break;
    }
    current.field = current.panel.field(edited_field_id);
    if (current.field) redisplay_current_field();
}

} // namespace wyn
