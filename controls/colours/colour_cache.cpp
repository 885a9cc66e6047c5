/*
 * Turns a colour number and side into the RGB value, brush or pen that painters use.
 * colour_to_draw picks the definition, slot_for finds the slot with an equal key or fills a free
 * one, and colour_slot notes the slot's number in the stored definition. The cache owns the
 * handles it gives out: callers must not delete them, and release_colour_objects ends them. An
 * override skips the lookup in colour_slot. Printer pens sit beside the screen pens and have to go
 * through release_printer_pen while the context they were selected into is still current.
 */
#include "controls/colours/colour_cache.h"

#include "controls/colours/colour_tables.h"
#include "controls/field_controls/control_state.h"
#include "controls/printing/printer.h"
#include "core/fonts/definition_table.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/drawing.h"
#include "windows/context/themes.h"
#include "windows/desktop/screen_effects.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Everything derived from one definition. Assigning an empty Slot drops its GDI objects and makes
// it free again, as the key decides whether it is in use.
struct Slot {
    std::optional<ColourDefinition> key; // none while the slot is free
    COLORREF rgb = 0;
    OwnedBitmap pattern;
    OwnedBrush brush; // none for the transparent colour
    OwnedPen pen;
    // Filled by colour_pen during a print, with the printer's line width, and empty again after
    // release_printer_pen.
    OwnedPen printer_pen;
};

// The raw pointers below point into `slots`, whose elements do not move. Emptying a slot leaves
// its pointers set, so reset replaces the slots and the pointers together.
struct ColourCache {
    std::array<Slot, 50> slots;
    Slot* colour_override_slot = nullptr;
    // The slots that the preview colour's foreground and background filled last.
    std::array<Slot*, 2> custom_colour_slots{};
    OwnedBrush hint_brush;
    OwnedPen themed_border_pen;

    void reset() { *this = {}; }
};

ColourCache cache;

constexpr std::pair<SystemColour, int> system_colour_table[] = {
    {SystemColour::window_text, COLOR_WINDOWTEXT},
    {SystemColour::window, COLOR_WINDOW},
    {SystemColour::highlight_text, COLOR_HIGHLIGHTTEXT},
    {SystemColour::highlight, COLOR_HIGHLIGHT},
    {SystemColour::menu_text, COLOR_MENUTEXT},
    {SystemColour::menu, COLOR_MENU},
    {SystemColour::button_text, COLOR_BTNTEXT},
    {SystemColour::button_face, COLOR_BTNFACE},
    {SystemColour::button_highlight, COLOR_BTNHIGHLIGHT},
    {SystemColour::button_shadow, COLOR_BTNSHADOW},
    {SystemColour::grey_text, COLOR_GRAYTEXT},
    {SystemColour::transparent, COLOR_WINDOW},
    {SystemColour::info_text, COLOR_INFOTEXT},
    {SystemColour::info_background, COLOR_INFOBK},
};

COLORREF system_rgb(SystemColour colour) {
    for (const auto& [ours, index] : system_colour_table)
        if (ours == colour) return GetSysColor(index);
    // Reached for a system colour that the table lacks, such as SystemColour::standard.
    return GetSysColor(three_d_mode() != 0 ? COLOR_BTNFACE : COLOR_WINDOW);
}

COLORREF palette_rgb(int index) {
    const COLORREF wanted = base_palette_rgb(index);
    // GetNearestColor gives what the device can show, so the answer depends on the context. A slot
    // keeps the match of the context that was in force when it was filled.
    return control_colour_dc ? GetNearestColor(control_colour_dc, wanted) : nearest_color(wanted);
}

constexpr int pattern_size = 8;

// One dot of the text colour in the corner of every block.
OwnedBitmap dot_pattern() {
    // CreateBitmap wants rows aligned to 16 bits, hence WORD for eight pixels. In a monochrome
    // pattern brush a 0 bit takes the text colour and a 1 bit the background colour, so 0xFE puts
    // the one dot at the right end of the last row.
    constexpr std::array<WORD, pattern_size> rows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
    return OwnedBitmap{CreateBitmap(pattern_size, pattern_size, 1, 1, rows.data())};
}

// Expects a free slot: the pattern case leaves `rgb` at its initial 0, which makes its pen black.
void create_colour_objects(Slot& slot, const ColourDefinition& key) {
    bool solid = true;
    switch (key.kind) {
    case ColourType::pattern:
        slot.pattern = dot_pattern();
        slot.brush = OwnedBrush{CreatePatternBrush(slot.pattern.get())};
        solid = false;
        break;
    case ColourType::palette: slot.rgb = palette_rgb(key.palette_index); break;
    case ColourType::rgb:
    case ColourType::gradient:
    case ColourType::gradient_end_horizontal:
    case ColourType::gradient_end_vertical: slot.rgb = RGB(key.red, key.green, key.blue); break;
    // The transparent colour still gets the window's RGB for its pen, but no brush. That missing
    // brush is what colour_brush and has_transparent_background test.
    default: slot.rgb = system_rgb(key.system); solid = key.system != SystemColour::transparent;
    }
    if (solid) slot.brush = OwnedBrush{CreateSolidBrush(slot.rgb)};
    slot.pen = OwnedPen{CreatePen(PS_SOLID, 1, slot.rgb)};
    slot.key = key;
}

struct FoundSlot {
    Slot& slot;
    bool newly_filled = false;
};

// Nothing is ever evicted, since controls keep using their brushes: a full cache answers its first slot.
FoundSlot slot_for(ColourDefinition key) {
    // The slot byte is the cache's own note and not part of the colour. Left in, it would give two
    // equal colours different keys and use up a second slot.
    key.slot = key.filler = 0;
    const auto holding = [](const std::optional<ColourDefinition>& wanted) {
        return std::ranges::find(cache.slots, wanted, &Slot::key);
    };
    if (const auto used = holding(key); used != cache.slots.end()) return {*used};
    // Released preview slots can leave a gap anywhere, so the whole array is searched for an equal
    // key before a free slot is taken.
    const auto free = holding(std::nullopt);
    if (free == cache.slots.end()) return {cache.slots.front()};
    create_colour_objects(*free, key);
    return {*free, true};
}

ColourOnSide colour_to_draw(int number, ColourSide side) {
    // The window colour is left out here so that on paper it becomes black on white like the
    // standard one. On the screen it reaches the last line, which finds its definition after all.
    if (const auto colour = find_colour_definition(number, side); colour && number != colr::window) return *colour;
    if (drawing.printing()) return {paper_colour().on(side)};
    // Both numbers are built-in colours, so the lookup has a value to dereference.
    return *find_colour_definition(number == colr::standard && three_d_mode() != 0 ? colr::button : colr::window, side);
}

Slot& colour_slot(int colour, ColourSide side) {
    if (cache.colour_override_slot) return *cache.colour_override_slot;
    const ColourOnSide drawn = colour_to_draw(colour, side);
    const auto [slot, newly_filled] = slot_for(drawn.definition);
    // Only a slot that the preview filled itself is remembered. One that already served another
    // colour must survive release_custom_colours.
    if (newly_filled && colour == colr::editor_preview)
        cache.custom_colour_slots[side == ColourSide::foreground ? 0 : 1] = &slot;
    // Numbered from 1, so the slot at index 4 is stored as 5 and 0 stays free to mean not
    // resolved.
    if (!drawn.stored.empty()) drawn.stored[0] = static_cast<uint8_t>(&slot - cache.slots.data() + 1);
    return slot;
}

// Keeps the dots fixed to the panel while the window scrolls.
void align_brush_origin(HBRUSH brush) {
    if (!drawing.current_dc) return;
    UnrealizeObject(brush);
    // The origin moves back by the scrolled distance within one block: scrolled by 19 pixels, 19 %
    // 8 = 3 gives -3. It has to be set before the brush is selected into the context.
    SetBrushOrgEx(drawing.current_dc, -(column_to_x(current.window[window_def::hor_disp]) % pattern_size),
                  -(row_to_y(current.window[window_def::vert_disp]) % pattern_size), nullptr);
}

} // namespace

COLORREF colour_rgb(int colour, ColourSide side) { return colour_slot(colour, side).rgb; }

HBRUSH colour_brush(int colour, ColourSide side) {
    const Slot& slot = colour_slot(colour, side);
    if (!slot.brush) return null_brush();
    if (colour == colr::of_window && side == ColourSide::background) align_brush_origin(slot.brush.get());
    return slot.brush.get();
}

// Painters ask for two pens before they draw with either, so on paper too each colour keeps its pen until the
// print ends.
HPEN colour_pen(int colour, ColourSide side) {
    Slot& slot = colour_slot(colour, side);
    if (!drawing.printing()) return slot.pen.get();
    if (!slot.printer_pen) slot.printer_pen = OwnedPen{CreatePen(PS_SOLID, printer_line_width(), slot.rgb)};
    return slot.printer_pen.get();
}

void release_printer_pen(HPEN replacement) {
    for (Slot& slot : cache.slots) {
        if (!slot.printer_pen) continue;
        // GDI does not delete a pen that is still selected, so another one is selected before each
        // reset.
        SelectObject(drawing.current_dc, replacement ? replacement : GetStockObject(BLACK_PEN));
        slot.printer_pen.reset();
    }
}

HBRUSH null_brush() { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }

HBRUSH hint_brush() {
    if (!cache.hint_brush) cache.hint_brush = OwnedBrush{CreateSolidBrush(RGB(255, 255, 225))};
    return cache.hint_brush.get();
}

// `window` matters only on the call that makes the pen; later calls answer the same pen until
// release_colour_objects. Without a theme colour it is black.
HPEN themed_border_pen(HWND window) {
    if (!cache.themed_border_pen)
        cache.themed_border_pen = OwnedPen{CreatePen(PS_SOLID, 1, theme_border_colour(window).value_or(RGB(0, 0, 0)))};
    return cache.themed_border_pen.get();
}

int resolve_window_colour(int colour) { return colour == colr::of_window ? current.window[window_def::colr] : colour; }

bool has_transparent_background(int colour) { return !colour_slot(colour, ColourSide::background).brush; }

bool has_gradient_background(int colour) {
    // Reads the definition alone, so asking takes no slot and makes no GDI objects.
    return colour_to_draw(colour, ColourSide::background).definition.kind == ColourType::gradient;
}

ColourDefinition gradient_end(int colour) { return colour_to_draw(colour, ColourSide::background).gradient_end; }

void set_colour_override(const std::optional<ColourDefinition>& definition) {
    // The override takes an ordinary slot, which stays filled after the override ends.
    cache.colour_override_slot = definition ? &slot_for(*definition).slot : nullptr;
}

// Writes the foreground into the first group and the background into the second, as plain RGB
// whatever their kind was. The preview colour answers false and leaves `groups` untouched.
bool export_colour_rgb(int colour, Bytes groups) {
    if (colour == colr::editor_preview) return false;
    for (const ColourSide side : {ColourSide::foreground, ColourSide::background}) {
        const COLORREF rgb = colour_rgb(colour, side);
        const RecordView group = RecordView::plain(slice(groups, 0, color_def::fg_bg_size));
        group.set(color_def::type, ColourType::rgb);
        group.set(color_def::red, GetRValue(rgb));
        group.set(color_def::green, GetGValue(rgb));
        group.set(color_def::blue, GetBValue(rgb));
        groups = slice(groups, color_def::fg_bg_size);
    }
    return true;
}

void release_custom_colours() {
    // The pointers are cleared in the same step, so a second call finds nothing to free.
    for (Slot* slot : std::exchange(cache.custom_colour_slots, {}))
        if (slot) *slot = {};
}

void release_colour_objects() {
    cache.reset();
    unload_font_table(DefinitionTable::colours);
}

} // namespace wyn
