/*
 * Gives each panel its place in the program's data by running totals of offset and number, which
 * add_current_panel moves on by the panel's size and count. Subpanels follow their container, each
 * with its own subpanels before the next one.
 */
#include "generator/run/data_layout.h"

#include "core/api/call_api_function.h"
#include "core/panels/panel_definition.h"
#include "core/program_layout/program_layout.h"
#include "core/text/text.h"
#include "editor/help/messages.h"
#include "generator/run/panel_reading.h"

namespace wyn::generator {

void DataLayout::add_current_panel() {
    settle_data_lengths();
    const bool in_range = layout_program_offsets(next_offset_, &pools_);
    layout_program_numbers(next_number_, &pools_);
    // Added in 64 bits, since overflow of a signed 32-bit sum is undefined. The totals move on
    // even when the limit was exceeded.
    next_offset_ = static_cast<int32_t>(int64_t{next_offset_} + panel_program_length());
    next_number_ = static_cast<int32_t>(int64_t{next_number_} + panel_program_count());
    if (in_range) return;
    const editor::CurrentWindowScope window;
    editor::show_editor_message("Exceeds 32k limit", "Program length", MessageIcon::stop);
}

void DataLayout::add_subpanels() {
    // The names are collected first because opening a subpanel changes the current panel.
    std::vector<Name> subpanels;
    for (const Field& field : current.panel.fields())
        if (const std::optional<Name> name = subpanel_named_by(field)) subpanels.push_back(*name);

    containers_.push_back(current.panel.name());
    for (const Name& name : subpanels) {
        // Holds only the path down to here: if A names B and B names A, the inner A is skipped,
        // but a B named twice by A is laid out twice.
        if (std::ranges::count(containers_, name) != 0) continue;
        const OpenedPanel subpanel{name, name};
        if (!subpanel) continue;
        add_current_panel();
        const bool written = call_api_function(Function::write_panel) == rc::ok;
        add_subpanels();
        if (!written) editor::show_editor_message("Failed to save subpanel", trimmed(name.text()), MessageIcon::stop);
    }
    containers_.pop_back();
}

} // namespace wyn::generator
