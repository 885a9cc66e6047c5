#include "core/fonts/fonts.h"

#include "core/fonts/definition_table.h"
#include "core/fonts/font_hooks.h"
#include "core/fonts/stock_fonts.h"
#include "core/panels/current.h"
#include "core/panels/editor_hooks.h"
#include "core/text/text.h"
#include "wyn/records/font_def.h"
#include "wyn/records/panel_def.h"

#include <list>

namespace wyn {
namespace {

constexpr DefinitionTable font_table = DefinitionTable::fonts;
constexpr int highest_font_id = 500;

struct KeptStyleFont {
    StyleFont description;
    FontStorage storage;
};

std::list<KeptStyleFont> style_fonts;

// CHAR-SET does not count.
bool is_same_font(RecordView wanted, RecordView entry) {
    const auto same = [&](auto... items) { return ((wanted[items] == entry[items]) && ...); };
    using namespace font_def;
    return same(height, pitch, weight, italic, strike_out, underline) && (wanted[width] == 0 || same(width)) &&
           trimmed(wanted[font_def::name]) == trimmed(entry[font_def::name]);
}

// Gives the record its id, and answers whether it is a font that has yet to be stored.
bool number_font(RecordView record) {
    for (const RecordView& entry : table_entries(font_table)) {
        if (!is_same_font(record, entry)) continue;
        record.set(font_def::id, entry[font_def::id]);
        return false;
    }
    record.set(font_def::id, lowest_free_table_id(font_table, 1, highest_font_id));
    return record[font_def::id] != 0;
}

// None for the two default fonts, and for an id that names no font.
FontRecord record_of(int id) { return id > 0 ? FontRecord::in_table(id) : stock_font_record(id); }

void build_style_font(KeptStyleFont& kept) {
    const StyleFont& style = kept.description;
    const auto letter = [](bool on) { return on ? YesNo::yes : YesNo::unset; };
    current_font = kept.storage.build(style.face.size());
    current_font.set(font_def::height, -style.size);
    current_font.set(font_def::weight, style.bold ? FontWeight::bold : FontWeight::normal);
    current_font.set(font_def::italic, letter(style.italic));
    current_font.set(font_def::strike_out, letter(style.strike_out));
    current_font.set(font_def::underline, letter(style.underline));
    current_font.set(font_def::name, style.face);
    create_record_font();
}

} // namespace

void set_font_def(RecordView record) {
    if (record[font_def::id] == 0 && !number_font(record)) return;
    // A record that still carries its handle keeps the Windows font; one without asks for a new font.
    const FontRecord old = FontRecord::in_table(record[font_def::id]);
    if (!FontRecord{record}.handle() && old.handle()) delete_font_object(old);
    store_table_entry(font_table, record);
}

ReturnCode get_font_def(RecordView record) {
    const int id = record[font_def::id];
    return id > 0 ? fetch_table_entry(font_table, id, record) : rc::not_found;
}

// Its Windows font lives on, since controls may still use it.
ReturnCode delete_font_entry(int id) { return id > 0 ? delete_table_entry(font_table, id) : rc::not_found; }

std::vector<FontRecord> font_entries() {
    std::vector<FontRecord> fonts;
    for (const RecordView& entry : table_entries(font_table))
        fonts.push_back(FontRecord::in_table(entry[font_def::id]));
    return fonts;
}

void select_font_color(int id) {
    if (id == font_id::standard) id = current.panel[panel_def::font_id];
    FontRecord font = record_of(id);
    if (id == font_id::preview) {
        const FontRecord previewed{get_preview_font_def()};
        id = previewed[font_def::id];
        font = id > 0 || id == font_id::preview ? previewed : record_of(id);
    }
    if (!font) return select_stock_font(id == font_id::fixed ? 'f' : 'v');
    current_font = font;
    if (!font.handle()) create_record_font();
}

void select_style_font(const StyleFont& description) {
    const auto kept = std::ranges::find(style_fonts, description, &KeptStyleFont::description);
    if (kept != style_fonts.end()) current_font = kept->storage.record();
    else build_style_font(style_fonts.emplace_back(KeptStyleFont{description, {}}));
}

} // namespace wyn
