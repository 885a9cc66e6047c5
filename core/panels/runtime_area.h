// What a loaded panel has in memory only: the program's data areas and the state of its fields.
#pragma once

#include "core/memory/object_heap.h"
#include "core/panels/item_store.h"

#include <array>
#include <vector>

namespace wyn {

// One of the program's own areas, read and written in place.
struct ProgramArea {
    uint8_t* data = nullptr;
    size_t length = to_the_end; // unknown when the program only gave the address

    explicit operator bool() const { return data != nullptr; }
    // Empty unless all of the bytes lie inside the area.
    Bytes at(int64_t offset, size_t count) const {
        const auto start = static_cast<size_t>(offset);
        if (data == nullptr || offset < 0 || start > length || count > length - start) return {};
        return {data + start, count};
    }
};

enum class BlockSource : uint8_t {
    none,       // for field data: the rows of the group's file, if it has one
    panel_area, // the block lies in the area that came with CONVERSE-PANEL
    no_data,
    own,
};

struct BlockArea {
    BlockSource source = BlockSource::none;
    ProgramArea own;
};

inline constexpr int repeat_slot_count = 2;
inline constexpr int no_block = -1;

// The block of occurrences that one repeat group has apart from the panel's data (SET-REPEAT-EXT).
struct RepeatExtensionSlot {
    BlockArea field_data;
    BlockArea colr_data;
    BlockArea type_data;
    int block_occs = 0;
    int block_disp = 0; // its first occurrence, from 0; or no_block
    // Of the group's first base field.
    int32_t program_offset = 0;
    int32_t program_number = 0;

    bool holds(int64_t index) const {
        return block_disp != no_block && index >= block_disp && index < block_disp + block_occs;
    }
};

// The bits of a field's state byte.
namespace field_state {
inline constexpr uint8_t shown = 0x01;
inline constexpr uint8_t has_value_items = 0x02;
inline constexpr uint8_t has_selection_items = 0x04;
inline constexpr uint8_t selected = 0x08; // for the default push button: looks pushed
inline constexpr uint8_t hosted_control_made = 0x10;
// The output state last applied to the control.
inline constexpr uint8_t applied_protected = 0x20;
inline constexpr uint8_t applied_greyed = 0x40;
inline constexpr uint8_t applied_display_only = 0x60;
inline constexpr uint8_t applied_hidden = 0xC0;
inline constexpr uint8_t applied_output = 0xE0;
} // namespace field_state

struct PanelRuntimeArea : Attachment {
    bool mark_shown = false;
    bool anchors_applied = false;
    ProgramArea field_data;
    ProgramArea colr_data;
    ProgramArea type_data;
    ProgramArea state_data;
    std::array<RepeatExtensionSlot, repeat_slot_count> repeat_slots;
    std::vector<uint8_t> field_states; // by field id - 1
    ItemStore items;
};

} // namespace wyn
