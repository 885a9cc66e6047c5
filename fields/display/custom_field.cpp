// The fields that the library draws itself.
#include "controls/text/text_run.h"
#include "core/panels/screen_hooks.h"
#include "core/text/text.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/display/show_field.h"
#include "fields/format/field_format.h"
#include "fields/format/mnemonic_text.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"

namespace wyn {
namespace {

// Field positions are relative to the panel, while the drawing routines take positions in the
// window.
int window_row() { return current.panel[panel_def::row] + current.field[field_def::row]; }
int window_col() { return current.panel[panel_def::col] + current.field[field_def::col]; }

bool wraps_text() { return current.field[field_def::curs_skip] == Usage::multi_line; }

void draw_own_border(uint8_t colour) {
    const Border border = current.field[field_def::bor_type];
    if (border == Border::none || border == Border::none_aligned || current.field[field_def::escape_sequence]) return;
    // Apart from the flat border, the field's value is used directly as a style, so the numbers of
    // Border and BorderStyle must stay in step.
    const BorderStyle style = border == Border::flat ? BorderStyle::flat_field : static_cast<BorderStyle>(border);
    draw_border_of_field(style, BorderStyle::none,
                         border == Border::line ? current.field[field_def::bor_colr] : colour);
}

// Wrapped text keeps its own length; other text is padded to the display length, held between 0
// and display_text_size.
MnemonicText visible_text(std::string_view text) {
    std::string shown =
        wraps_text() ? std::string{text} : padded(text, std::clamp(field_display_length(), 0, display_text_size));
    if (is_secure_field()) {
        // Blanks stay blank, so the padding does not turn into stars: "ab" in four places becomes
        // "**  ". A secure field does not reach the mnemonic branch, so a marker in it is starred
        // like any other character.
        std::ranges::replace_if(
            shown, [](char character) { return character != ' '; }, '*');
    } else if (current.panel[panel_def::v2_mnemonics]) {
        MnemonicText stripped = strip_mnemonic_marker(shown);
        // Taking out the marker shortens the text; filling it up again keeps the width, so 10
        // characters remain 10.
        stripped.text.resize(shown.size(), ' ');
        return stripped;
    }
    return {std::move(shown)};
}

// Only a colour that stands for a default is replaced, and only in a bordered field of a panel
// that asks for system colours.
uint8_t text_colour(uint8_t colour) {
    const bool has_none_of_its_own = colour == colr::standard || colour == colr::of_window;
    const bool as_a_control =
        current.panel[panel_def::system_colour_for_customs] && current.field[field_def::bor_type] != Border::none;
    return has_none_of_its_own && as_a_control ? colr::window : colour;
}

// An escape sequence excludes all other attributes. Otherwise the border's number is the base, and
// the flags for wrapped and rich text are added to it; rich text needs wrapping.
int text_attributes() {
    if (current.field[field_def::escape_sequence]) return text_attribute::printer_escape;
    const int kind = static_cast<uint8_t>(current.field[field_def::bor_type]);
    if (!wraps_text()) return kind;
    return kind | text_attribute::wrapped | (current.field[field_def::special_text] ? text_attribute::rich : 0);
}

// The stored value of a transparent field must not be painted under the text that is being typed there.
bool is_left_to_its_editor() {
    if (!current.field[field_def::refresh_only_on_change] || !is_full_display()) return false;
    const FieldItem* item = find_field_item(ItemKind::attribute, visible_occurrence());
    // Without an item for this occurrence nothing is being edited, and the text is painted.
    return item != nullptr && item->being_edited;
}

void draw_text(std::string_view text, uint8_t colour) {
    draw_text_run(window_row(), window_col(), current.field[field_def::width], current.field[field_def::height], text,
                  colour, text_attributes());
}

} // namespace

// The state is settled first, since a hidden field draws nothing and is removed from the screen
// only when it has just become hidden. The border is drawn before the check for an open editor, so
// it is renewed even where the text is left alone.
void draw_custom_field(std::string_view text, int shift, const CustomFieldLook& look) {
    const AppliedState applied = apply_output_state();
    if (applied.state == ControlState::hidden) {
        if (applied.changed) remove_field_from_screen();
        return;
    }
    if (look.redraw_border || applied.changed || is_full_display() || !is_field_shown())
        draw_own_border(look.border_colour);

    if (is_left_to_its_editor()) return;
    const MnemonicText visible = visible_text(text);
    const std::string_view run = slice(visible.text, as_size(shift));
    uint8_t colour = text_colour(look.colour);
    draw_text(run, colour);
    if (applied.state == ControlState::disabled) {
        // The colour is changed for good here, so that the underline below is greyed too.
        colour = colr::greyed;
        draw_text(run, colour);
    }
    // The position counts from 1 in the unshifted text. With position 3 and shift 1, the offset in
    // the run is 3 - 1 - 1 = 1; a character at or before the shift has scrolled out and gets no
    // underline.
    if (visible.position > shift) underline_char(window_row(), window_col(), visible.position - 1 - shift, run, colour);
}

// Gives the text as it is drawn, with padding, stars and mnemonics dealt with, but without any
// shift.
std::string custom_field_text(std::string_view text) { return visible_text(text).text; }

void draw_border_of_field(BorderStyle style, BorderStyle erase_style, uint8_t colour) {
    draw_field_border(window_row(), window_col(), current.field[field_def::width], current.field[field_def::height],
                      style, erase_style, colour);
}

} // namespace wyn
