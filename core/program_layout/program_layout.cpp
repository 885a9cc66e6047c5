/*
 * Lays out the program data of several panels as one run, each auto_layout call starting where the
 * last one stopped, until end_layout_set begins afresh.
 */
#include "core/program_layout/program_layout.h"

#include "core/panels/current.h"
#include "core/panels/panel_definition.h"
#include "fields/format/field_format.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

struct LayoutSet {
    LayoutPools pools;
    int64_t next_offset = 0;
    int64_t next_number = 1;

    void reset() { *this = {}; }
};

LayoutSet layout_set;

} // namespace

void settle_data_lengths() {
    // field_data_length works on the current field, so each field is made current in turn and the
    // caller's is put back at the end.
    const Restore keep{current.field};
    const bool as_displayed = current.panel[panel_def::format_nums] == YesNo::no;
    for (const Field& field : current.panel.fields()) {
        const ControlKind kind = field[field_def::ctrl_type];
        if (field.is_occurrence() || kind == ControlKind::push_button || kind == ControlKind::image) continue;
        current.field = field;
        field.set(field_def::prog_len, as_displayed ? field[field_def::max_len] : field_data_length());
    }
}

void auto_layout() {
    if (!current.panel) return;
    // Lengths come first because the offsets are built from them. If the first panel takes 120
    // bytes, the second starts at offset 120.
    settle_data_lengths();
    layout_program_offsets(static_cast<int32_t>(layout_set.next_offset), &layout_set.pools);
    layout_set.next_offset += panel_program_length();
    layout_program_numbers(static_cast<int32_t>(layout_set.next_number), &layout_set.pools);
    layout_set.next_number += panel_program_count();
}

void end_layout_set() { layout_set.reset(); }

} // namespace wyn
