// A loaded panel and the items in it. These classes are handles, not views: each access looks the bytes
// up anew, so a handle may be kept while the panel grows or window procedures run. When what it names is
// gone it tests false, reads as zero and writes nothing. The texts and spans it answers do point into the
// block: copy them before calling anything that may change the panel.
#pragma once

#include "core/panels/panel_image.h"
#include "core/panels/runtime_area.h"
#include "wyn/record_view.h"

#include <vector>

namespace wyn {

class Field;
struct EntryPlace;
template <Area area>
class AreaEntry;
using Static = AreaEntry<Area::statics>;
using Group = AreaEntry<Area::groups>;
using Repeat = AreaEntry<Area::repeats>;

// What a panel's block has between the head of every object and its image.
namespace panel_block {
inline constexpr UnsignedLong image_length{Part::fixed, 16};
inline constexpr size_t image_offset = 24;
} // namespace panel_block

// A PanelBlock in the object heap. Its items are those of the panel definition.
class Panel : public ItemAccess<Panel> {
public:
    Panel() = default;
    // Any other kind of object gives a false panel.
    explicit Panel(HeapObject block);
    // A new block for an image that is known to be sound; false when the heap is full.
    static Panel create(int owner_window_id, Name name, ConstBytes image);

    explicit operator bool() const { return static_cast<bool>(block_); }
    bool operator==(const Panel& other) const { return block_ == other.block_; }

    const HeapObject& block() const { return block_; }
    Name name() const;
    int owner_window_id() const;
    // Empty while the image lies in the transfer file.
    Bytes image() const;
    Bytes area(Area which) const;
    Bytes part(Part which) const;
    // Of the panel definition.
    EntryPlace place() const;
    IdList field_order() const { return IdList{area(Area::field_order)}; }
    IdList tab_order() const { return IdList{area(Area::tab_order)}; }
    // Of a panel that is gone: an empty one that nobody else sees.
    PanelRuntimeArea& runtime() const;

    // These look an item up, or list the items in the order of their area, without making any current.
    Field field(int id) const;
    Group group(int id) const;
    Repeat repeat(int id) const;
    std::vector<Field> fields() const;
    std::vector<Static> statics() const;
    std::vector<Group> groups() const;
    std::vector<Repeat> repeats() const;

private:
    HeapObject block_;
};

// Where a stored entry stands, or is to stand.
struct EntryPlace {
    Panel panel;
    Area area = Area::definition;
    size_t offset = 0;

    Bytes bytes() const { return entry_at(panel.area(area), offset); }
    RecordView view() const { return RecordView::within(bytes()); }
};

// A field by its id. An occurrence has its own first 20 numeric bytes; all else is its base field's.
class Field : public ItemAccess<Field> {
public:
    Field() = default;
    Field(Panel panel, int id) : panel_{std::move(panel)}, id_{id} {}

    explicit operator bool() const;
    bool operator==(const Field& other) const { return id_ == other.id_ && panel_ == other.panel_; }

    const Panel& panel() const { return panel_; }
    int id() const { return id_; }
    // The base field's parts, for an occurrence.
    Bytes part(Part which) const;
    Bytes part_at(Part which, size_t offset) const;
    // Of the field's own entry, which an occurrence has even when its base field is gone.
    EntryPlace place() const;

    // OCCURRENCE 2 or more.
    bool is_occurrence() const;
    // The field itself, unless it is an occurrence.
    Field base() const;

    // The field_state bits.
    uint8_t state() const;
    bool has_state(uint8_t bits) const { return (state() & bits) != 0; }
    void set_state(uint8_t bits, bool on) const;

private:
    Panel panel_;
    int id_ = 0;
};

// A static, group or repeat group by its offset in its area: good until an entry in front of it in that
// same area is added, removed or resized.
template <Area area>
class AreaEntry : public ItemAccess<AreaEntry<area>> {
public:
    AreaEntry() = default;
    AreaEntry(Panel panel, size_t offset) : panel_{std::move(panel)}, offset_{offset} {}

    explicit operator bool() const { return !entry().empty(); }

    const Panel& panel() const { return panel_; }
    size_t offset() const { return offset_; }
    EntryPlace place() const { return {panel_, area, offset_}; }
    Bytes entry() const { return entry_at(panel_.area(area), offset_); }
    Bytes part(Part which) const { return RecordView::within(entry()).part(which); }

private:
    Panel panel_;
    size_t offset_ = 0;
};

// A record of its own with an item's definition. It may be kept, changed and given to a SET- function.
class DefinitionCopy {
public:
    explicit DefinitionCopy(const EntryPlace& entry);

    RecordView view() { return RecordView::within(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace wyn
