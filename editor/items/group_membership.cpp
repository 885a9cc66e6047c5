/*
 * Works out which fields belong to a group or repeat group from where they lie, and keeps the
 * member lists, values and scroll bars in line. A rebuild deletes the stored definition, gathers
 * members again from the session's buffer and stores the result. Fields that have left the area
 * lose their link, while fields of another existing group are left to it. Since the session's
 * group and repeat buffers are shared working space, the rebuilds by id note the current item
 * first and fetch it again at the end.
 */
#include "editor/items/group_membership.h"

#include "core/api/call_api_function.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"

namespace wyn::editor {
namespace {

constexpr size_t most_members = 500;
// In bytes, for the ids and the values together.
constexpr size_t longest_repeat_part = 11'000;

std::vector<int> listed_ids(const RecordBuffer& owner, VarItem list, Word count) {
    // Trusts neither number alone: a count of 5 over a list of 6 bytes gives three ids.
    std::vector<int> ids(std::min(as_size(owner[count]), owner[list].size() / sizeof(int16_t)));
    for (size_t index = 0; index < ids.size(); ++index) ids[index] = owner[list.word(index)];
    return ids;
}

void list_ids(RecordBuffer& owner, VarItem list, Word count, const std::vector<int>& ids) {
    // The list needs its new length before its words can be set, and the count is written last
    // from the same ids.
    owner.resize(list, ids.size() * sizeof(int16_t));
    for (size_t index = 0; index < ids.size(); ++index) owner.set(list.word(index), ids[index]);
    owner.set(count, std::ssize(ids));
}

// In whole cells; a partial one counts.
struct MemberArea {
    int row, col, rows, columns;

    // Width and height come in tenths of a cell, so 25 becomes 3 cells and 20 becomes 2.
    MemberArea(int top, int left, int width, int height)
        : row{top}, col{left}, rows{(height + 9) / 10}, columns{(width + 9) / 10} {}

    // Only the field's top left corner is tested. An area of 3 rows from row 5 holds rows 5 to 7,
    // and with one extra row also row 8.
    bool holds(const Field& field, int extra_rows = 0) const {
        const int down = field[field_def::row] - row;
        const int across = field[field_def::col] - col;
        return !field.is_occurrence() && down >= 0 && down < rows + extra_rows && across >= 0 && across < columns;
    }
};

// A count and a length for each member stand in front of the values. They stay with their positions in the list;
// the values stay even when no member is left.
std::string values_for_members(std::string_view source, size_t old_list_size, size_t new_list_size) {
    if (source.empty()) return {};
    std::string values;
    // Going from three members to two, the old tables take bytes 0 to 5 and 6 to 11. Each is cut
    // to 4 bytes and the text from byte 12 on follows them. When the list grows, the added entries
    // are zero.
    for (const size_t start : {size_t{0}, old_list_size}) {
        std::string words{slice(source, start, old_list_size)};
        words.resize(new_list_size, '\0');
        values += words;
    }
    return values.append(slice(source, 2 * old_list_size));
}

// Those that are members already stay.
std::vector<int> keeping_members_first(std::vector<int> ids, size_t count) {
    // Reads the session's list, which must therefore still be the old one.
    const std::vector<int> members = repeat_member_ids();
    // Newcomers go from the end backwards until the list fits. With ids 4, 7 and 9, member 9 and
    // room for two, 9 is passed over and 7 is erased, which leaves 4 and 9. Members are cut only
    // if they alone are too many.
    for (auto newcomer = ids.end(); ids.size() > count && newcomer != ids.begin();)
        if (--newcomer; std::ranges::count(members, *newcomer) == 0) newcomer = ids.erase(newcomer);
    ids.resize(std::min(ids.size(), count));
    return ids;
}

// Id 0 stands for no bar. The same steps serve both directions, with row and height for a vertical
// bar, column and width for a horizontal one.
void stretch_scroll_bar(int id, Word start, int to_start, Word extent, int to_extent) {
    if (id == 0) return;
    const RecordBuffer bar = read_field_def(id);
    bar.set(start, to_start);
    bar.set(extent, to_extent);
    bar.set(field_def::output, Protection::display_only);
    replace_field_def(bar);
}

void show_scroll_bar_anew(int id) {
    if (!current.panel.field(id)) return;
    const RecordBuffer bar = read_field_def(id);
    replace_field_def(bar);
    call_api_function(Function::display_field, bar);
}

void rebuild_keeping_current_item(void (*take_out)(int), int id, void (*rebuild)()) {
    // Noted before the deletion, which makes its own item current and overwrites that buffer. The
    // rebuild then works on the definition that the deletion left in the session.
    const ItemRef before = current_item_ref();
    take_out(id);
    rebuild();
    make_item_current(before);
}

} // namespace

bool names_a_file(const RecordBuffer& repeat) {
    return repeat_def::source(repeat)[repeat_def::file_ind] == repeat_def::from_file;
}

void give_repeat_the_rows_of_a_file() {
    constexpr int rows = 999;
    // Changes only the session's buffer; the caller has to store it.
    session.repeat.set(repeat_def::vert_occ, rows);
    session.repeat.set(repeat_def::prog_num, 0);
}

std::vector<int> group_member_ids() { return listed_ids(session.group, group_def::fld_ids, group_def::fld_cnt); }

std::vector<int> repeat_member_ids() { return listed_ids(session.repeat, repeat_def::base_ids, repeat_def::fld_cnt); }

void set_group_members(const std::vector<int>& ids) {
    list_ids(session.group, group_def::fld_ids, group_def::fld_cnt, ids);
    session.group.fit_variable_part();
}

void set_repeat_members(const std::vector<int>& ids) {
    RecordBuffer& repeat = session.repeat;
    // Copied out before the list changes size, because the source lies behind the ids in the same
    // variable part.
    std::string source{as_text(repeat_def::source(repeat).part(Part::fixed))};
    const size_t old_list_size = repeat[repeat_def::base_ids].size();
    size_t count = ids.size();
    if (!names_a_file(repeat) && !source.empty()) {
        // Each member brings a count and a length along. Programs read a repeat group's definition into room of
        // a fixed size, so a part that would grow past it takes in no further members.
        const size_t room = std::max(longest_repeat_part, repeat.part(Part::variable).size());
        // The text is what remains after the two old tables. With 10,400 bytes of it and room for
        // 11,000, the 600 left hold 100 members, at 6 bytes each for id, count and length. A part
        // that is already longer sets its own size as the room.
        const size_t text = source.size() - std::min(source.size(), 2 * old_list_size);
        count = std::min(count, room > text ? (room - text) / (3 * sizeof(int16_t)) : 0);
        source = values_for_members(source, old_list_size, count * sizeof(int16_t));
    }
    // The ids are chosen before list_ids overwrites the old list that the choice depends on.
    list_ids(repeat, repeat_def::base_ids, repeat_def::fld_cnt, keeping_members_first(ids, count));
    // The part is sized for the new list first, so that the source then lands directly behind it.
    repeat.resize(Part::variable, std::min<size_t>(repeat[repeat_def::base_ids].size() + source.size(), INT16_MAX));
    copy_bytes(repeat_def::source(repeat).part(Part::fixed), as_bytes(source));
}

// Returns the repeat group of the last gathered member that has one, or 0 when none has.
int gather_group_members() {
    const RecordBuffer& group = session.group;
    const MemberArea area{group[group_def::row], group[group_def::col], group[group_def::width],
                          group[group_def::height]};
    std::vector<int> ids;
    int repeat_id = 0;
    for (const Field& field : current.panel.fields()) {
        if (field.is_occurrence()) continue;
        const bool is_ours = field[field_def::group_id] == group[group_def::id];
        if (!area.holds(field)) {
            // Cleared directly in the panel's field, so the field no longer claims a group whose
            // area it has left.
            if (is_ours) field.set(field_def::group_id, 0);
        } else if ((is_ours || !current.panel.group(field[field_def::group_id])) && ids.size() < most_members) {
            ids.push_back(field.id());
            if (field[field_def::repeat_id] != 0) repeat_id = field[field_def::repeat_id];
        }
    }
    set_group_members(ids);
    return repeat_id;
}

void gather_repeat_members() {
    const RecordBuffer& repeat = session.repeat;
    const MemberArea area{repeat[repeat_def::row], repeat[repeat_def::col], repeat[repeat_def::width],
                          repeat[repeat_def::height]};
    std::vector<int> ids;
    // Cleared before the search, so a bar that was deleted or moved away is not remembered.
    repeat.set(repeat_def::vert_bar_id, 0);
    repeat.set(repeat_def::hor_bar_id, 0);
    for (const Field& field : current.panel.fields()) {
        if (field.is_occurrence()) continue;
        const ControlKind kind = field[field_def::ctrl_type];
        const bool is_ours = field[field_def::repeat_id] == repeat[repeat_def::id];
        // A horizontal bar may lie just below the repeat group.
        if (!area.holds(field, kind == ControlKind::horizontal_scroll_bar ? 1 : 0)) {
            if (is_ours) field.set(field_def::repeat_id, 0);
        } else if (is_ours || !current.panel.repeat(field[field_def::repeat_id])) {
            // Bars are noted by id instead of being listed, and the last one found of each
            // direction wins. A list box is in neither place.
            if (kind == ControlKind::vertical_scroll_bar) repeat.set(repeat_def::vert_bar_id, field.id());
            else if (kind == ControlKind::horizontal_scroll_bar) repeat.set(repeat_def::hor_bar_id, field.id());
            else if (kind != ControlKind::list_box && ids.size() < most_members) ids.push_back(field.id());
        }
    }
    set_repeat_members(ids);
    // Follows the search because it needs the bar ids found there. It gives the bars the repeat
    // group's current extent.
    stretch_scroll_bar(repeat[repeat_def::vert_bar_id], field_def::row, area.row, field_def::height,
                       repeat[repeat_def::height]);
    stretch_scroll_bar(repeat[repeat_def::hor_bar_id], field_def::col, area.col, field_def::width,
                       repeat[repeat_def::width]);
}

void store_group() {
    // Writing the list back to itself makes the count agree with the ids really present and fits
    // the variable part before the call.
    set_group_members(group_member_ids());
    call_api_function(Function::set_group_def, session.group);
}

void store_repeat() { call_api_function(Function::set_repeat_def, session.repeat); }

void store_rebuilt_repeat() {
    RecordBuffer& repeat = session.repeat;
    // A reference that names no file is none.
    if (names_a_file(repeat) && repeat_def::named_file(repeat_def::source(repeat)).empty())
        repeat.resize(Part::variable, repeat[repeat_def::base_ids].size());
    // Asked again because the step above may just have removed the reference.
    if (names_a_file(repeat)) give_repeat_the_rows_of_a_file();
    // The rebuilt repeat group starts unscrolled, and this has to be in the buffer before it is
    // stored.
    repeat.set(repeat_def::hor_disp, 0);
    repeat.set(repeat_def::vert_disp, 0);
    store_repeat();
    // The bars are set and displayed after the store, and the scrolling comes last, only if the
    // repeat group can be selected.
    show_scroll_bar_anew(repeat[repeat_def::vert_bar_id]);
    show_scroll_bar_anew(repeat[repeat_def::hor_bar_id]);
    if (select_repeat(repeat[repeat_def::id])) scroll_repeat();
}

void rebuild_group() {
    // A group without members gets an empty list, and then no field's group id is touched.
    if (session.group[group_def::select_type] == SelectType::no_member) set_group_members({});
    else gather_group_members();
    session.current_item = item::group;
    store_group();
}

void rebuild_repeat() {
    gather_repeat_members();
    store_rebuilt_repeat();
}

void delete_group_by_id(int id) {
    session.current_item = item::group;
    // Read before the deletion, so the session still has the whole definition afterwards for a
    // rebuild to store again.
    session.group = read_group_def(id);
    call_api_function(Function::delete_group, session.group);
}

void delete_repeat_by_id(int id) {
    session.current_item = item::repeat;
    session.repeat = read_repeat_def(id);
    call_api_function(Function::delete_repeat, session.repeat);
}

void rebuild_group_by_id(int id) {
    // An id that the panel does not have is passed over, and the current item stays untouched.
    if (current.panel.group(id)) rebuild_keeping_current_item(delete_group_by_id, id, rebuild_group);
}

void rebuild_repeat_by_id(int id) {
    if (current.panel.repeat(id)) rebuild_keeping_current_item(delete_repeat_by_id, id, rebuild_repeat);
}

} // namespace wyn::editor
