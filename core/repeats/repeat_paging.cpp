/*
 * Carries out the program's paging requests, for the window when the id is -1 and otherwise for
 * one repeat group. A PagingRequest takes over the block, then the displacement, the cursor's
 * occurrence and the total, and shows the group again if anything moved. Each step relies on what
 * the earlier ones stored. For long tables, LongCounters hold a base that is added to the 16-bit
 * items of the group; get_repeat_ext reports the sums.
 */
#include "core/repeats/repeat_paging.h"

#include "core/groups/groups.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/window_table/window_scrolling.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/repeat_ext.h"

#include <cstdlib>

namespace wyn {
namespace {

constexpr int window_paging_id = -1;
// A block further on than this is counted from a base, which leaves room to scroll both ways within 16 bits.
constexpr int furthest_block = most_repeat_rows / 2;

bool select_named_repeat(RecordView record) {
    // Id 0 stands for group 1, and the record is changed to say so.
    if (record[repeat_ext::id] == 0) record.set(repeat_ext::id, 1);
    return select_repeat(record[repeat_ext::id]);
}

void page_window(RecordView record, RecordView longs) {
    // The word item goes first; the long one counts only when the word is 0. Without a total
    // switch the number of pages stays 0.
    const int32_t page =
        record[repeat_ext::next_occ] != 0 ? record[repeat_ext::next_occ] : longs[repeat_ext::next_occ_l];
    int32_t pages = 0;
    if (record[repeat_ext::total_sw] == repeat_ext::use_word) pages = record[repeat_ext::total_occs];
    if (record[repeat_ext::total_sw] == repeat_ext::use_long) pages = longs[repeat_ext::total_occs_l];
    set_window_paging(page, pages);
}

// Addresses 0, 1 and 2 are the program's way of naming the other sources.
BlockArea area_at(uint8_t* address) {
    const auto number = reinterpret_cast<uintptr_t>(address);
    if (number < static_cast<uintptr_t>(BlockSource::own)) return {static_cast<BlockSource>(number), {}};
    return {BlockSource::own, {address}};
}

// A place that fits none of these cases, or an empty part in the record, leaves the area as an
// earlier request set it.
void point_at_block(BlockArea& area, int place, uint8_t* pointer, Bytes in_record) {
    if (place == repeat_ext::data_at_pointers) area = area_at(pointer);
    if (place == repeat_ext::data_in_record && !in_record.empty())
        area = {BlockSource::own, {in_record.data(), in_record.size()}};
    if (place == repeat_ext::data_in_panel_areas) area = {BlockSource::panel_area, {}};
    if (place == repeat_ext::no_data) area = {BlockSource::no_data, {}};
}

// One SET-REPEAT-EXT on one group.
class PagingRequest {
public:
    PagingRequest(RecordView record, Repeat repeat)
        : record_{record}, tail_{repeat_ext::tail(record)}, repeat_{std::move(repeat)} {}

    bool carry_out() {
        const int block_sw = record_[repeat_ext::block_sw];
        // Only a request with a block needs a slot. Without one the request ends here, before the
        // steps below, and take_block can rely on having it.
        if (block_sw != 0 && slot_of(repeat_) == nullptr && !take_repeat_slot(repeat_)) return false;
        // A negative BLOCK-SW with a long part starts the long counters, and 0 uses those that
        // exist. A positive one leaves counters_ null, so it is handled in words. Where counters_
        // is set, the long part is there to be read.
        if (tail_.long_data && block_sw < 0 && !items_of(repeat_)->counters) items_of(repeat_)->counters.emplace();
        if (tail_.long_data && block_sw <= 0) counters_ = long_counters_of(repeat_);

        // Must be taken before a block is placed, since that can move the base that this position
        // is counted from.
        const int64_t shown_so_far = base() + repeat_[repeat_def::vert_disp];
        if (block_sw != 0) take_block(std::abs(block_sw));
        if (block_sw > 0) place_block(0, record_[repeat_ext::block_disp]);
        if (block_sw < 0 && counters_ != nullptr) place_far_block(tail_.long_data[repeat_ext::block_disp_l]);
        take_displacement(shown_so_far);
        take_cursor_occurrence();
        take_total();

        // For data in the panel's areas only the scroll bars are set here; otherwise scroll_repeat
        // shows the group too.
        if (moved_ && std::abs(block_sw) == repeat_ext::data_in_panel_areas) set_repeat_scroll_bars();
        else if (moved_) scroll_repeat();
        return true;
    }

private:
    // 0 for a request in words, so that the same sums serve both kinds.
    int64_t base() const { return counters_ != nullptr ? counters_->base : 0; }
    bool asks_for_long(Word which) const { return counters_ != nullptr && record_[which] == repeat_ext::use_long; }

    void take_block(int place) const {
        RepeatExtensionSlot& slot = *slot_of(repeat_);
        point_at_block(slot.field_data, place, record_[repeat_ext::field_ptr], tail_.field);
        point_at_block(slot.colr_data, place, record_[repeat_ext::colr_ptr], tail_.colr);
        point_at_block(slot.type_data, place, record_[repeat_ext::type_ptr], tail_.type);
        slot.block_occs = record_[repeat_ext::block_occs];
    }

    void place_block(int64_t new_base, int first) {
        // `|=` evaluates its right side even when moved_ is already true, so the new block
        // position is always stored. The base is compared before it is changed below.
        moved_ |= std::exchange(slot_of(repeat_)->block_disp, first) != first || new_base != base();
        if (new_base != base()) count_occurrences_from(repeat_, new_base);
    }

    void place_far_block(int32_t first) {
        const int present = slot_of(repeat_)->block_disp;
        // A block that already stands at this place in the table keeps its base, so nothing counts
        // as moved.
        if (present != no_block && present + base() == first) return;
        // Up to furthest_block the base is 0 and the block position says it all. At furthest_block
        // + 500 the base becomes 500 and the block stands at furthest_block.
        const int from_base = std::min(first, furthest_block);
        place_block(first - from_base, from_base);
    }

    void take_displacement(int64_t shown_so_far) {
        // Without a new displacement the group stays at the same place in the table, even if its
        // base has moved: VERT-DISP is then worked out anew.
        int64_t wanted = shown_so_far;
        // The word counts from the base, the long item from the start of the table. With base
        // 5000, a word of 30 and a long of 5030 mean the same place.
        if (record_[repeat_ext::disp_sw] == repeat_ext::use_word) wanted = base() + record_[repeat_ext::new_disp];
        if (asks_for_long(repeat_ext::disp_sw)) wanted = tail_.long_data[repeat_ext::new_disp_l];
        wanted = std::max<int64_t>(wanted, 0);
        // Too far from the block for VERT-DISP to say: the program will be asked for another.
        if (counters_ != nullptr && (wanted < base() || wanted - base() > most_repeat_rows))
            place_block(wanted, no_block);
        moved_ |= wanted != shown_so_far;
        // The base is asked for again, as place_block may just have moved it to the wanted place,
        // which makes VERT-DISP 0.
        repeat_.set(repeat_def::vert_disp, wanted - base());
    }

    void take_cursor_occurrence() const {
        const int old_row = repeat_[repeat_def::last_occurs];
        const int displacement = repeat_[repeat_def::vert_disp];
        const int32_t in_table = counters_ != nullptr ? tail_.long_data[repeat_ext::next_occ_l] : 0;
        // LAST-OCCURS is a row counted from the displacement, so this has to follow
        // take_displacement. With displacement 20, NEXT-OCC 25 gives row 5; with base 5000, so
        // does NEXT-OCC-L 5025. If both are 0 the row stays.
        if (record_[repeat_ext::next_occ] != 0)
            repeat_.set(repeat_def::last_occurs, record_[repeat_ext::next_occ] - displacement);
        else if (in_table != 0) repeat_.set(repeat_def::last_occurs, in_table - displacement - base());
        if (old_row != 0 && old_row != repeat_[repeat_def::last_occurs]) remove_held_highlight(old_row);
    }

    void remove_held_highlight(int row) const {
        const std::vector<int> ids = repeat_base_ids(repeat_);
        // The group to redraw is found through the second base field, so one base field alone
        // leaves nothing to do.
        if (ids.size() < 2) return;
        // The field and the group selected below are for this call only; the old selection comes
        // back at the end.
        const Restore selection{current};
        current.field = current.panel.field(ids[1]);
        if (find_group(current.field[field_def::group_id]) &&
            current.group[group_def::select_type] == SelectType::colour_hold)
            update_group_choice(GroupChoice::redraw_plain, row);
    }

    void take_total() const {
        if (record_[repeat_ext::total_sw] == repeat_ext::use_word)
            repeat_.set(repeat_def::vert_occ, record_[repeat_ext::total_occs]);
        if (!asks_for_long(repeat_ext::total_sw)) return;
        counters_->total = tail_.long_data[repeat_ext::total_occs_l];
        // VERT-OCC gets only the rows behind the base, so this must come after the steps that can
        // move the base.
        repeat_.set(repeat_def::vert_occ, rows_behind_base(*counters_));
    }

    RecordView record_;
    repeat_ext::Tail tail_;
    Repeat repeat_;
    LongCounters* counters_ = nullptr; // null: this request is in words
    bool moved_ = false;
};

} // namespace

ReturnCode set_repeat_ext(RecordView record) {
    if (record[repeat_ext::id] == window_paging_id) {
        page_window(record, repeat_ext::tail(record).long_data);
        return rc::ok;
    }
    // The request is built only once its group is current. A missing group and a missing slot both
    // give not_found.
    return select_named_repeat(record) && PagingRequest{record, current.repeat}.carry_out() ? rc::ok : rc::not_found;
}

ReturnCode get_repeat_ext(RecordView record) {
    const RecordView longs = repeat_ext::tail(record).long_data;
    if (record[repeat_ext::id] == window_paging_id) {
        record.set(repeat_ext::next_occ, window_page());
        longs.set(repeat_ext::next_occ_l, window_page());
        return rc::ok;
    }
    // The answers are long, so a record without the long part cannot take them; a group without
    // long counters is refused below.
    if (!longs || !select_named_repeat(record)) return rc::not_found;
    const LongCounters* counters = long_counters_of(current.repeat);
    if (counters == nullptr) return rc::not_found;

    const auto put = [&](Long item, int64_t value) { longs.set(item, static_cast<int32_t>(value)); };
    const int64_t displacement = occurrences_scrolled_off(current.repeat);
    const int block = slot_of(current.repeat)->block_disp;
    // The reverse of take_cursor_occurrence: displacement 5020 and row 5 give 5025.
    put(repeat_ext::next_occ_l, displacement + current.repeat[repeat_def::last_occurs]);
    put(repeat_ext::new_disp_l, displacement);
    // The mark for no block is passed on as it is; adding the base would turn it into a position.
    put(repeat_ext::block_disp_l, block == no_block ? no_block : counters->base + block);
    put(repeat_ext::total_occs_l, counters->total);
    return rc::ok;
}

} // namespace wyn
