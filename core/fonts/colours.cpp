#include "core/fonts/colours.h"

#include "core/fonts/definition_table.h"
#include "core/fonts/font_hooks.h"
#include "wyn/records/color_def.h"

#include <array>

namespace wyn {
namespace {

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
    const RecordView front = color_def::fg_bg(colour, color_def::foreground);
    const RecordView ground = color_def::fg_bg(colour, color_def::background);
    if (front[color_def::type] != ColourType::system || ground[color_def::type] != ColourType::system) return 0;
    for (const SystemPair& pair : built_in_pairs)
        if (front[color_def::system] == pair.text && ground[color_def::system] == pair.ground) return pair.number;
    return 0;
}

bool is_same_colour(RecordView wanted, RecordView entry) {
    const auto same_group = [&](Text group) {
        const auto same = [&](auto... items) {
            return ((color_def::fg_bg(wanted, group)[items] == color_def::fg_bg(entry, group)[items]) && ...);
        };
        return same(color_def::type, color_def::system, color_def::text, color_def::red, color_def::green,
                    color_def::blue);
    };
    const bool is_gradient = color_def::fg_bg(wanted, color_def::background)[color_def::type] == ColourType::gradient;
    return same_group(color_def::foreground) && same_group(color_def::background) &&
           (!is_gradient || same_group(color_def::gradient_end)) &&
           wanted[color_def::font_id] == entry[color_def::font_id];
}

// 0 when the colour is a new one.
int existing_number(RecordView colour) {
    if (const int number = built_in_number(colour)) return number;
    for (const RecordView& entry : table_entries(colour_table))
        if (is_same_colour(colour, entry)) return entry[color_def::id];
    return 0;
}

int free_number() {
    const int number = lowest_free_table_id(colour_table, last_built_in_colour + 1, first_editor_colour - 1);
    return number != 0 ? number : lowest_free_table_id(colour_table, last_editor_colour + 1, highest_colour);
}

} // namespace

void set_color_def(RecordView record) {
    if (record[color_def::id] == 0) {
        if (const int number = existing_number(record)) return record.set(color_def::id, number);
        record.set(color_def::id, free_number());
    }
    if (record[color_def::id] != 0) store_table_entry(colour_table, record);
}

ReturnCode get_color_def(RecordView record) {
    const int number = record[color_def::id];
    if (number > last_built_in_colour) return fetch_table_entry(colour_table, number, record);
    return number >= 0 && export_colour_rgb(number, record.part(Part::character)) ? rc::ok : rc::not_found;
}

ReturnCode delete_color(int number) {
    return number > last_built_in_colour ? delete_table_entry(colour_table, number) : rc::not_found;
}

Bytes find_color(int number, char side) {
    const RecordView entry = find_table_entry(colour_table, number);
    const Text group = side == 'f' ? color_def::foreground : color_def::background;
    color_def::fg_bg(entry, group).set(color_def::num, 0);
    return slice(entry.part(Part::character), group.offset);
}

bool has_color(int number) { return static_cast<bool>(find_table_entry(colour_table, number)); }

int color_font_id(int number) { return find_table_entry(colour_table, number)[color_def::font_id]; }

} // namespace wyn
