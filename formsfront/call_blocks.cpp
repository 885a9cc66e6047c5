/*
 * Holds one window record and one converse record for the whole process, each built on first use.
 * The converse record's tail is stretched until the whole block has the size of the print engine's
 * page block.
 */
#include "formsfront/call_blocks.h"

#include "formsfront/library_calls.h"
#include "wyn/print_engine.h"
#include "wyn/records/window_def.h"

#include <algorithm>

namespace wyn::forms {
namespace {

RecordBuffer new_converse_block() {
    RecordBuffer block{short_converse_layout};
    block.resize_tail(print_engine::page_block::size - block.all_bytes().size());
    return block;
}

// Copies over the existing bytes instead of replacing the buffer, so references and views that
// callers hold stay good.
void reset(const RecordBuffer& block, const RecordBuffer& fresh) { copy_bytes(block.all_bytes(), fresh.all_bytes()); }

} // namespace

RecordBuffer& window_block() {
    static RecordBuffer block{window_def::layout};
    return block;
}

RecordBuffer& converse_block() {
    static RecordBuffer block = new_converse_block();
    return block;
}

void reset_window_block() { reset(window_block(), RecordBuffer{window_def::layout}); }

void reset_converse_block() { reset(converse_block(), new_converse_block()); }

void clear_data_parts(const RecordBuffer& block) {
    std::ranges::fill(block.part(Part::numeric), 0);
    std::ranges::fill(block.part(Part::character), 0);
    std::ranges::fill(block.part(Part::output_numeric), 0);
    std::ranges::fill(block.part(Part::output_character), 0);
}

} // namespace wyn::forms
