/*
 * Turns a panel's block into addressable items: it works out where areas, entries and entry parts
 * begin from the length words stored in front of them. Panel and Field hold only a block handle
 * and an id, and build a short-lived FieldTable on each access, so they survive a change in the
 * image. An occurrence borrows from its base field all but its first numeric items. State that is
 * not part of the image hangs on the block's heap cell as a runtime area.
 */
#include "core/panels/panel.h"

#include "core/panels/object_head.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// Every item of a panel or field that the library reads comes through the next few functions. They step through
// the image with plain pointers, which the check at load and image_editing.h make safe.

size_t length_at(const uint8_t* at) { return at[0] | at[1] << 8; }
// The low word comes first: the bytes 01 00 02 00 give 1 + 2 * 65536 = 131073.
size_t long_length_at(const uint8_t* at) { return length_at(at) | length_at(at + 2) << 16; }

// Null for a block that is gone or that ends at or before the image offset, so callers must test
// it before they read a header word.
uint8_t* image_start(const Panel& panel) {
    const HeapObject::Cell* const cell = panel.block().cell();
    if (cell == nullptr || cell->bytes.size() <= panel_block::image_offset) return nullptr;
    return cell->bytes.data() + panel_block::image_offset;
}

// The definition is the first area, right behind the header. A header of 12 words takes 4 + 2 * 12
// = 28 bytes, so the entry begins at byte 28 of the image.
uint8_t* definition_entry(uint8_t* image) {
    return image + image_header::size(trusted_word(image + image_header::word_count.offset));
}

// The parts lie in the order fixed, lens, numeric, character, variable, and each start is the sum
// of the lengths before it. The first three are answered before the character and variable lengths
// are read, because a short lens part may not contain those two.
Bytes part_of(uint8_t* entry, Part which) {
    uint8_t* const lens = entry + record_head::lens_offset;
    const size_t lens_length = length_at(lens);
    const size_t numeric_length = length_at(lens + record_head::num_len.offset);
    uint8_t* const numeric = lens + lens_length;
    if (which == Part::numeric) return {numeric, numeric_length};
    if (which == Part::lens) return {lens, lens_length};
    if (which == Part::fixed) return {entry, record_head::lens_offset};
    if (lens_length < record_head::part_lengths_size) return {};
    const size_t character_length = length_at(lens + record_head::char_len.offset);
    if (which == Part::character) return {numeric + numeric_length, character_length};
    if (which != Part::variable) return {};
    return {numeric + numeric_length + character_length, length_at(lens + record_head::var_len.offset)};
}

int numeric_word(const uint8_t* entry, Word item) { return trusted_word(trusted_numeric_part(entry) + item.offset); }

// A field that does not repeat and the first occurrence both count as base entries; 2 and above
// are occurrences.
bool is_occurrence_entry(const uint8_t* entry) { return numeric_word(entry, field_def::occurrence) > 1; }

// Holds raw pointers into the image, so it must not outlive anything that may grow or move the
// block; the functions here make one as a local and drop it. Without an image the pointers stay
// null and the slot count stays 0, which makes find() answer null before it touches the directory.
class FieldTable {
public:
    explicit FieldTable(const Panel& panel) {
        constexpr size_t definition_length = image_header::area_length(Area::definition).offset;
        constexpr size_t statics_length = image_header::area_length(Area::statics).offset;
        constexpr size_t fields_length = image_header::area_length(Area::fields).offset;
        constexpr size_t directory_length = image_header::area_length(Area::field_directory).offset;

        uint8_t* const image = image_start(panel);
        if (image == nullptr) return;
        entries_ = definition_entry(image) + length_at(image + definition_length) + length_at(image + statics_length);
        size_t length = length_at(image + fields_length);
        if (length == 0) length = long_length_at(image + image_header::long_fields_length.offset);
        directory_ = entries_ + length;
        slot_count_ = static_cast<int>(length_at(image + directory_length) / sizeof(DirectorySlot));
    }

    uint8_t* begin() const { return entries_; }
    uint8_t* end() const { return directory_; }

    uint8_t* find(int id) const {
        if (id < 1 || id > slot_count_) return nullptr;
        // Id 3 reads the slot at byte 8 of the directory; a value of 101 there leads to the entry
        // at offset 100.
        const size_t slot = long_length_at(directory_ + (id - 1) * sizeof(DirectorySlot));
        if (slot == 0) return nullptr;
        uint8_t* const entry = entries_ + slot - 1;
        // The entry must bear the id itself, so a slot that leads to another field's entry counts
        // as no field.
        return numeric_word(entry, field_def::id) == id ? entry : nullptr;
    }

    // The entry that holds all but the field's first numeric items; none when an occurrence has lost its base.
    uint8_t* base_of(uint8_t* entry) const {
        // Null passes through, so the result of find() can be handed over untested.
        if (entry == nullptr || !is_occurrence_entry(entry)) return entry;
        uint8_t* const base = find(numeric_word(entry, field_def::base_id));
        // A base that is itself an occurrence is refused. The lookup thus takes one step at most
        // and cannot run in a circle.
        return base != nullptr && !is_occurrence_entry(base) ? base : nullptr;
    }

private:
    uint8_t* entries_ = nullptr;
    uint8_t* directory_ = nullptr;
    int slot_count_ = 0;
};

template <Area area>
std::vector<AreaEntry<area>> entries_of(const Panel& panel) {
    std::vector<AreaEntry<area>> entries;
    for (const size_t offset : entry_offsets(panel.area(area))) entries.emplace_back(panel, offset);
    return entries;
}

// Walks the area from its start, since only fields have a directory. The first entry with the id
// wins, and without one the result is a default handle that tests false.
template <Area area>
AreaEntry<area> entry_with_id(const Panel& panel, Word id_item, int id) {
    const Bytes entries = panel.area(area);
    for (const size_t offset : AreaWalk{entries})
        if (numeric_word(entries.data() + offset, id_item) == id) return {panel, offset};
    return {};
}

} // namespace

// is_kind() tests the object before it reads the head, so an empty handle also ends as a false
// panel.
Panel::Panel(HeapObject block) {
    if (is_kind(block, ObjectKind::panel)) block_ = std::move(block);
}

Panel Panel::create(int owner_window_id, Name name, ConstBytes image) {
    // The allocation adds the 16-byte head itself, so the body is the 8 bytes between head and
    // image plus the image. An image of 100 bytes asks for a body of 108 and gets a block of 124.
    const size_t body_size = panel_block::image_offset - object_head::size + image.size();
    Panel panel{alloc_named_object(ObjectKind::panel, owner_window_id, name, body_size)};
    RecordView::plain(panel.block().bytes()).set(panel_block::image_length, image.size());
    copy_bytes(panel.image(), image);
    return panel;
}

Name Panel::name() const { return head_of(block_)[object_head::name]; }

int Panel::owner_window_id() const { return head_of(block_)[object_head::owner]; }

Bytes Panel::image() const { return slice(block_.bytes(), panel_block::image_offset); }

Bytes Panel::area(Area which) const { return area_of(image(), which); }

Bytes Panel::part(Part which) const {
    uint8_t* const image = image_start(*this);
    return image == nullptr ? Bytes{} : part_of(definition_entry(image), which);
}

EntryPlace Panel::place() const { return {*this, Area::definition, 0}; }

PanelRuntimeArea& Panel::runtime() const {
    if (!block_) {
        static PanelRuntimeArea nobodys;
        // Cleared on every call, so nothing written through an earlier reference shows up for the
        // next caller.
        return nobodys = {};
    }
    // Made on first use and owned by the heap cell, so all handles to one block share it. The cast
    // below is unchecked: nothing but a PanelRuntimeArea may be attached to a panel's cell.
    std::unique_ptr<Attachment>& attachment = block_.cell()->attachment;
    if (!attachment) attachment = std::make_unique<PanelRuntimeArea>();
    return static_cast<PanelRuntimeArea&>(*attachment);
}

Field Panel::field(int id) const { return {*this, id}; }

Group Panel::group(int id) const { return entry_with_id<Area::groups>(*this, group_def::id, id); }

Repeat Panel::repeat(int id) const { return entry_with_id<Area::repeats>(*this, repeat_def::id, id); }

// The order is that of the stored entries, not of the ids. Occurrences whose base is missing are
// left out, in line with Field's own test.
std::vector<Field> Panel::fields() const {
    const FieldTable table{*this};
    std::vector<Field> fields;
    for (const size_t offset : AreaWalk{area(Area::fields)}) {
        // Of two stored entries with one id, the field is the one that the directory names.
        uint8_t* const entry = table.begin() + offset;
        const int id = numeric_word(entry, field_def::id);
        if (table.find(id) == entry && table.base_of(entry) != nullptr) fields.emplace_back(*this, id);
    }
    return fields;
}

std::vector<Static> Panel::statics() const { return entries_of<Area::statics>(*this); }

std::vector<Group> Panel::groups() const { return entries_of<Area::groups>(*this); }

std::vector<Repeat> Panel::repeats() const { return entries_of<Area::repeats>(*this); }

// An occurrence that has lost its base tests false even though its own entry is still stored.
Field::operator bool() const {
    const FieldTable table{panel_};
    return table.base_of(table.find(id_)) != nullptr;
}

Bytes Field::part(Part which) const {
    const FieldTable table{panel_};
    uint8_t* const base = table.base_of(table.find(id_));
    return base == nullptr ? Bytes{} : part_of(base, which);
}

// The offset only chooses the entry; the answer is the whole part, so the caller applies the same
// offset to it. For an occurrence, numeric offset 18 reads its own entry and offset 20 the base
// field's. With the base gone, its own items are not answered either.
Bytes Field::part_at(Part which, size_t offset) const {
    const FieldTable table{panel_};
    uint8_t* const own = table.find(id_);
    uint8_t* const base = table.base_of(own);
    if (base == nullptr) return {};
    return part_of(which == Part::numeric && offset < field_def::occurrence_num_len ? own : base, which);
}

EntryPlace Field::place() const {
    const FieldTable table{panel_};
    const uint8_t* const entry = table.find(id_);
    // The offset is that of the field's own entry, counted from the start of the fields area, and
    // to_the_end when the id has none.
    return {panel_, Area::fields, entry == nullptr ? to_the_end : static_cast<size_t>(entry - table.begin())};
}

bool Field::is_occurrence() const { return (*this)[field_def::occurrence] > 1; }

Field Field::base() const { return is_occurrence() ? Field{panel_, (*this)[field_def::base_id]} : *this; }

uint8_t Field::state() const {
    if (!panel_) return 0;
    const std::vector<uint8_t>& states = panel_.runtime().field_states;
    // The list is indexed by id - 1 and grows only in set_state(), so an id beyond its end has no
    // bits set.
    return id_ >= 1 && as_size(id_) <= states.size() ? states[id_ - 1] : 0;
}

void Field::set_state(uint8_t bits, bool on) const {
    // Keeps an id without a field from growing the list.
    if (!*this) return;
    std::vector<uint8_t>& states = panel_.runtime().field_states;
    // Ids skipped by the growth start at 0: setting a bit for id 5 in a list of two makes it five
    // long.
    if (states.size() < as_size(id_)) states.resize(id_);
    uint8_t& state = states[id_ - 1];
    // From state 5, switching bit 2 on gives 7 and switching bit 4 off gives 1; the other bits
    // stay.
    state = on ? state | bits : state & ~bits;
}

DefinitionCopy::DefinitionCopy(const EntryPlace& entry) {
    const Bytes stored = entry.bytes();
    bytes_.assign(stored.begin(), stored.end());
    // Cleared in the copy alone; the panel's stored entry keeps its bytes.
    view().set(record_head::ret_code, 0);
}

} // namespace wyn
