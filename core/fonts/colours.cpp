#include "core/fonts/colours.h"

#include "core/fonts/definition_table.h"
#include "core/fonts/font_hooks.h"
#include "wyn/records/color_def.h"

#include <array>

namespace wyn {
namespace {

using namespace color_def;

constexpr DefinitionTable colour_table = DefinitionTable::colours;
// These always draw as the editor's own colours, so they are never handed out.
constexpr int first_editor_colour = 251;
constexpr int last_editor_colour = 253;
constexpr int highest_colour = 255;

struct SystemPair {
    SystemColour text;
    SystemColour ground;
    int number;
};
constexpr std::array<SystemPair, 3> built_in_pairs{{
    {SystemColour::window_text, SystemColour::window, 1},
    {SystemColour::highlight_text, SystemColour::highlight, 2},
    {SystemColour::menu_text, SystemColour::menu, 3},
}};

int built_in_number(RecordView colour) {
    const RecordView text = fg_bg(colour, foreground);
    const RecordView ground = fg_bg(colour, background);
    if (text[type] != ColourType::system || ground[type] != ColourType::system) return 0;
    for (const SystemPair& pair : built_in_pairs)
        if (text[color_def::system] == pair.text && ground[color_def::system] == pair.ground) return pair.number;
    return 0;
}

bool is_same_colour(RecordView wanted, RecordView entry) {
    const auto same_group = [&](Text group) {
        const auto same = [&](auto... items) {
            return ((fg_bg(wanted, group)[items] == fg_bg(entry, group)[items]) && ...);
        };
        return same(type, color_def::system, text, red, green, blue);
    };
    const bool is_gradient = fg_bg(wanted, background)[type] == ColourType::gradient;
    return same_group(foreground) && same_group(background) && (!is_gradient || same_group(gradient_end)) &&
           wanted[font_id] == entry[font_id];
}

// 0 when the colour is a new one.
int existing_number(RecordView colour) {
    if (const int number = built_in_number(colour)) return number;
    for (const RecordView& entry : table_entries(colour_table))
        if (is_same_colour(colour, entry)) return entry[id];
    return 0;
}

int free_number() {
    const int number = lowest_free_table_id(colour_table, last_built_in_colour + 1, first_editor_colour - 1);
    return number != 0 ? number : lowest_free_table_id(colour_table, last_editor_colour + 1, highest_colour);
}

} // namespace

void set_color_def(RecordView record) {
    if (record[id] == 0) {
        if (const int number = existing_number(record)) return record.set(id, number);
        record.set(id, free_number());
    }
    if (record[id] != 0) store_table_entry(colour_table, record);
}

ReturnCode get_color_def(RecordView record) {
    const int number = record[id];
    if (number > last_built_in_colour) return fetch_table_entry(colour_table, number, record);
    return number >= 0 && export_colour_rgb(number, record.part(Part::character)) ? rc::ok : rc::not_found;
}

ReturnCode delete_color(int number) {
    return number > last_built_in_colour ? delete_table_entry(colour_table, number) : rc::not_found;
}

Bytes find_color(int number, char side) {
    const RecordView entry = find_table_entry(colour_table, number);
    const Text group = side == 'f' ? foreground : background;
    fg_bg(entry, group).set(num, 0);
    return slice(entry.part(Part::character), group.offset);
}

int color_font_id(int number) { return find_table_entry(colour_table, number)[font_id]; }

} // namespace wyn
