/*
 * Numbers the fields of the current panel, one layout unit after another, from a running number.
 * With pools, a field whose name already has a number uses that one, while a new name is entered
 * with the running number for later fields to share. Units build on each other, as each starts
 * where those before it ended. The distance from the start to the final running number becomes the
 * panel's field count.
 */
#include "core/panels/panel_definition.h"
#include "core/program_layout/layout_units.h"
#include "core/program_layout/program_layout.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/field_definition.h"
#include "fields/records/field_queries.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

class NumberLayout {
public:
    NumberLayout(int32_t start, LayoutPools* pools) : next_{start}, pools_{pools} {}

    void place(const LayoutUnit& unit) {
        // A number of the field's own may lie behind the running one, which then returns to where
        // it was. With 50 reached, a single field fixed at 20 leaves it at 50, not at 21.
        const int64_t before = next_;
        if (unit.fields.front()[field_def::own_prog_num]) next_ = field_program_number(unit.fields.front());
        switch (unit.kind) {
        case LayoutUnit::single: place_single(unit.fields.front()); break;
        case LayoutUnit::group: place_group(unit.fields); break;
        case LayoutUnit::repeat: place_repeat(unit.fields); break;
        }
        next_ = std::max(next_, before);
    }

    int64_t end() const { return next_; }

private:
    // The number that the field's name already has, which a base field takes. A new name gets the running number.
    std::optional<int64_t> pooled_number(const Field& field) {
        // A field with its own number stays out of the pool: it neither takes a shared number nor
        // sets one.
        const bool shares = pools_ && pools_->share_numbers && !field[field_def::own_prog_num];
        PooledName* const name = shares ? pools_->entry_for(field) : nullptr;
        if (!name) return std::nullopt;
        // A new name is entered with the running number, yet the answer is still none, so the
        // caller has to go on and use that number up.
        const std::optional<int64_t> number = name->number;
        if (!number) name->number = next_;
        else if (!field.is_occurrence()) store_field_prog_num(field, static_cast<int32_t>(*number));
        return number;
    }

    void give_next_number(const Field& field) { store_field_prog_num(field, static_cast<int32_t>(next_++)); }

    void place_single(const Field& field) {
        if (pooled_number(field)) return;
        const bool unnumbered =
            is_scroll_bar_field(field) && field[field_def::v2_group_scroll_bar] && !field[field_def::own_prog_num];
        if (unnumbered) store_field_prog_num(field, 0);
        else give_next_number(field);
    }

    void place_group(const std::vector<Field>& members) {
        for (const Field& field : members)
            if (!field[field_def::own_prog_num] && !pooled_number(field)) give_next_number(field);
    }

    // Answers the number behind the one that the field uses.
    int64_t place_in_repeat(const Field& field, int64_t fields_per_row) {
        // The name's number counts for the first row. With number 10, three fields per row and
        // occurrence 2, the field uses 13 and the answer is 14.
        if (const std::optional<int64_t> number = pooled_number(field)) {
            if (!field.is_occurrence()) return *number + 1;
            const int64_t behind = *number + fields_per_row * (field[field_def::occurrence] - 1) + 1;
            next_ = std::max(next_, behind);
            return behind;
        }
        // An occurrence has no number stored here but still uses one up.
        if (field.is_occurrence()) ++next_;
        else give_next_number(field);
        return next_;
    }

    void place_repeat(const std::vector<Field>& fields) {
        const Repeat repeat = repeat_of(fields.front());
        const int64_t fields_per_row = repeat[repeat_def::fld_cnt];
        const int64_t columns = repeat[repeat_def::hor_occ];
        int64_t behind_last = next_;
        for (const Field& field : fields) {
            if (is_scroll_bar_field(field)) store_field_prog_num(field, 0);
            else if (!field.is_occurrence() || columns <= 1) behind_last = place_in_repeat(field, fields_per_row);
        }

        // Settled before the next line moves the running number. If the last field placed took a
        // shared number, it may end below the running one, and the hidden rows then add nothing.
        const bool has_numbers_of_its_own = behind_last >= next_;
        // With several columns the loop placed no occurrences, so the other visible ones are added
        // here: 2 columns, 3 visible rows and 4 fields per row add (6 - 1) * 4 = 20.
        if (columns > 1) next_ += (columns * std::max<int>(repeat[repeat_def::vert_vis], 1) - 1) * fields_per_row;
        if (has_numbers_of_its_own) next_ += hidden_occurrences(repeat) * fields_per_row;
    }

    int64_t next_;
    LayoutPools* pools_;
};

} // namespace

void layout_program_numbers(int32_t start, LayoutPools* pools) {
    NumberLayout layout{start, pools};
    for (const LayoutUnit& unit : layout_units([](const Field&) { return true; })) layout.place(unit);
    set_panel_program_count(static_cast<int32_t>(layout.end() - start));
}

} // namespace wyn
