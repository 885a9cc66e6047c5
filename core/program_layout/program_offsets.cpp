/*
 * Lays the fields of the current panel out in the program's data, unit by unit, from a running
 * offset. With pools, the first field of a name settles the offset that later fields of that name
 * are placed by. Repeat groups also get their row length here, which further occurrences and
 * subscripted names count with. An offset below zero is remembered while the layout goes on, and
 * the answer at the end reports it.
 */
#include "core/panels/current.h"
#include "core/panels/panel_definition.h"
#include "core/program_layout/layout_units.h"
#include "core/program_layout/program_layout.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/field_definition.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

int length_of(const Field& field) { return field[field_def::prog_len]; }
// A field without an occurrence number counts as the first.
int occurrence_of(const Field& field) { return std::max<int>(field[field_def::occurrence], 1); }

class OffsetLayout {
public:
    OffsetLayout(int32_t start, LayoutPools* pools) : next_{start}, pools_{pools} {}

    void place(const LayoutUnit& unit) {
        // A fixed offset may lie further back, but the running one never ends up lower than it was
        // before the unit.
        const int64_t before = next_;
        if (unit.fields.front()[field_def::own_prog_off]) next_ = field_program_offset(unit.fields.front());
        switch (unit.kind) {
        case LayoutUnit::single: place_members(unit.fields, false); break;
        case LayoutUnit::group: place_members(unit.fields, shares_one_value(unit.fields.front())); break;
        case LayoutUnit::repeat: place_repeat(unit.fields); break;
        }
        next_ = std::max(next_, before);
    }

    int32_t end() const { return static_cast<int32_t>(next_); }
    bool in_range() const { return in_range_ && next_ <= INT32_MAX; }

private:
    struct Placed {
        int64_t offset = 0;
        bool was_pooled = false;
        PooledName* name = nullptr;
    };

    static bool shares_one_value(const Field& member) {
        const SelectType type = member.panel().group(member[field_def::group_id])[group_def::select_type];
        return type == SelectType::automatic || type == SelectType::single;
    }

    static int64_t pooled_offset(const Field& field, const PooledName& name) {
        // An occurrence counts with its own group's row length, so the first occurrence has to be
        // placed before it. A subscripted field counts with the row length kept in the pool:
        // offset 100, row length 20 and subscript 3 give 100 + 20 * 2 = 140.
        if (occurrence_of(field) > 1)
            return *name.offset + int64_t{repeat_of(field)[repeat_def::prog_len]} * (occurrence_of(field) - 1);
        return *name.offset + int64_t{name.row_length} * (user_subscript(field).value_or(1) - 1);
    }

    // Gives the field the offset that its name has, or else the running one.
    Placed give_offset(const Field& field) {
        const bool shares = pools_ && pools_->share_offsets && !field[field_def::own_prog_off];
        PooledName* const name = shares ? pools_->entry_for(field) : nullptr;
        const bool pooled = name && name->offset;
        const int64_t offset = pooled ? pooled_offset(field, *name) : next_;
        // This also serves the further occurrences of the same group, which find the name with its
        // offset already set.
        if (name && !pooled) name->offset = offset;
        if (offset < 0) in_range_ = false;
        store_field_prog_off(field, static_cast<int32_t>(offset));
        return {offset, pooled, name};
    }

    void place_members(const std::vector<Field>& members, bool one_value) {
        // Members with one value all get the same offset, since the running one waits until the
        // loop is done. Three members of length 1 then take 1 byte in all, and otherwise 3.
        int shared_length = 0;
        for (const Field& field : members) {
            if (give_offset(field).was_pooled) continue;
            if (!one_value) next_ += length_of(field);
            else if (field == members.front()) shared_length = length_of(field);
        }
        next_ += shared_length;
    }

    void place_repeat(std::vector<Field> fields) {
        const Repeat repeat = repeat_of(fields.front());
        repeat.set(repeat_def::prog_len, 0);
        // Only the visible rows of a group that shows a file pass through the program's data.
        if (repeat_def::source(repeat)[repeat_def::file_ind] == repeat_def::from_file)
            repeat.set(repeat_def::vert_occ, repeat[repeat_def::vert_vis]);
        // Brings all fields of the first occurrence to the front, so that the row length is
        // complete before the second is placed. The stable sort keeps the field order within an
        // occurrence.
        if (repeat[repeat_def::hor_occ] > 1) std::ranges::stable_sort(fields, {}, occurrence_of);

        std::vector<PooledName*> new_names;
        int64_t last_end = next_;
        for (const Field& field : fields) {
            const Placed placed = give_offset(field);
            last_end = placed.offset + length_of(field);
            next_ = std::max(next_, last_end);
            // Only first occurrences make up the row length. Fields of 10 and 5 from offset 0 lie
            // at 0 and 10 and give 15, which puts the second occurrence's fields at 15 and 25.
            if (occurrence_of(field) > 1) continue;
            if (placed.was_pooled) repeat.set(repeat_def::prog_len, placed.name->row_length);
            else repeat.add(repeat_def::prog_len, length_of(field));
            if (placed.name && !placed.was_pooled) new_names.push_back(placed.name);
        }

        // A group that lies wholly in the data of an earlier panel takes no room of its own.
        if (last_end < next_) return;
        // Rows out of sight get their room behind the visible ones: 3 hidden occurrences of 15 add
        // 45.
        next_ += hidden_occurrences(repeat) * repeat[repeat_def::prog_len];
        // The pool gets the row length only now, because it grows with each new field of the first
        // occurrence.
        for (PooledName* name : new_names) name->row_length = repeat[repeat_def::prog_len];
    }

    int64_t next_;
    LayoutPools* pools_;
    bool in_range_ = true;
};

} // namespace

bool layout_program_offsets(int32_t start, LayoutPools* pools) {
    OffsetLayout layout{start, pools};
    // Fields of length 0 are passed over, so the lengths have to be settled before this runs.
    for (const LayoutUnit& unit : layout_units([](const Field& field) { return length_of(field) != 0; }))
        layout.place(unit);
    set_panel_program_length(static_cast<int32_t>(int64_t{layout.end()} - start));
    return layout.in_range();
}

} // namespace wyn
