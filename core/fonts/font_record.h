// A handle to a font definition with its Windows font: an entry of the font table, which it keeps naming while
// the table moves, or a record that lives elsewhere. Its items are those of font_def.
#pragma once

#include "wyn/record_view.h"

#include <array>
#include <string>

namespace wyn {

class FontRecord : public ItemAccess<FontRecord> {
public:
    FontRecord() = default;
    // A record that stays where it is.
    explicit FontRecord(RecordView record) : record_{record} {}
    static FontRecord in_table(int id);

    explicit operator bool() const { return static_cast<bool>(view()); }
    Bytes part(Part which) const { return view().part(which); }

    // The HFONT; null until the font is created.
    void* handle() const;
    void set_handle(void* font) const;
    // The face name without its padding.
    std::string face() const;

private:
    RecordView view() const;

    RecordView record_;
    int table_id_ = 0;
};

// Room for a font record outside the table: stock, built-in and style fonts.
class FontStorage {
public:
    bool built() const;
    void clear() { bytes_ = {}; }
    // Starts a record of zeros with a name part of that length, which is at most 32.
    FontRecord build(size_t name_length);
    FontRecord record();

private:
    std::array<uint8_t, 68> bytes_{};
};

} // namespace wyn
