// Fonts by their id: defining them, and choosing the record that drawing uses next.
#pragma once

#include "core/fonts/font_record.h"
#include "core/panels/panel.h"
#include "wyn/return_codes.h"

#include <string>

namespace wyn {

// Positive ids are those of the font table.
namespace font_id {
inline constexpr int standard = 0; // the panel's font, else the default proportional one
inline constexpr int fixed = -1;
inline constexpr int preview = -2;
inline constexpr int system = -3;
inline constexpr int ansi_variable = -4;
inline constexpr int ansi_variable_2 = -5;
inline constexpr int oem_fixed = -6;
inline constexpr int system_fixed = -7;
inline constexpr int ansi_variable_bold = -8;
} // namespace font_id

// FO-ID 0 asks for a number, which is written back.
void set_font_def(RecordView record);
ReturnCode get_font_def(RecordView record);
ReturnCode delete_font_entry(int id);
std::vector<FontRecord> font_entries();

// The record that drawing uses next.
inline FontRecord current_font;

// Makes the font's record current, and creates its Windows font when it has none yet.
void select_font_color(int id);
// The font that the field's colour names, else its own.
int current_field_font_id();

// A font as a style sheet describes it.
struct StyleFont {
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool strike_out = false;
    bool underline = false;
    std::string face;

    bool operator==(const StyleFont&) const = default;
};
// Makes a record for the description current. Its font is created once, and kept for the process.
void select_style_font(const StyleFont& description);

} // namespace wyn
