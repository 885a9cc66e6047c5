// Moving a definition between a caller's record and a stored entry. Either may be of a shorter, older layout:
// only what both have is copied.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

constexpr size_t round_up_even(size_t size) { return size + size % 2; }

struct PartSizes {
    size_t lens = 0;
    size_t numeric = 0;
    size_t character = 0;
    size_t variable = 0;

    constexpr size_t entry_length() const { return sizeof(int16_t) + lens + numeric + character + variable; }
};

// The room that an entry needs for the record: its character and variable parts are kept even.
PartSizes stored_sizes(RecordView record);
// A new entry has the parts of the copy file's layout, whatever the record's are, and the record's variable part.
PartSizes new_entry_sizes(const Layout& layout, RecordView record);

// Panels and fields have a long form, in which NUML-LEN says where the numeric part's 32-bit items begin.
namespace long_form {
inline constexpr Word lenl_len{Part::lens, 26};
inline constexpr Word numl_len{Part::lens, 28};
inline constexpr size_t lens_size = 30;
} // namespace long_form
// Does nothing to a record whose lens part is too short for it.
void mark_long_form(RecordView record, int first_long_item);
// The room that an existing entry needs. One in the short form stays so while the record's 32-bit items are zero.
PartSizes stored_sizes(RecordView record, RecordView entry);

// Whether the record has part lengths and none of them is negative.
bool has_sound_lengths(RecordView record);

// In these, `item_count` is the number of variable items that the kind of record has.
bool has_negative_item_length(RecordView record, int item_count);
size_t total_item_length(RecordView record, int item_count);
// Shortens item lengths until they fit the variable part.
void clip_item_lengths(RecordView record, int item_count);

// Lowers the count of the ids that begin the variable part to as many as that part holds.
void clip_id_count(RecordView record, Word count);

// The record's item lengths and its numeric, character and variable parts, into an entry that has been sized.
void store_parts(RecordView entry, RecordView record);

// A record with room but no item lengths asks for the whole variable part and is told the lengths.
bool asks_for_whole_variable_part(RecordView record, int item_count);
// The entry's numeric, character and variable parts into the record: the variable part whole when the record
// asks for that, else item by item, each cut to the record's length for it.
void fill_record(RecordView record, RecordView entry, int item_count);

} // namespace wyn
