#include "fields/display/show_field.h"

#include "controls/colours/field_colour.h"
#include "controls/field_controls/button_control.h"
#include "controls/field_controls/combo_control.h"
#include "controls/field_controls/entry_control.h"
#include "controls/field_controls/hidden_controls.h"
#include "controls/field_controls/list_control.h"
#include "controls/scrolling/scroll_bars.h"
#include "core/configuration/options.h"
#include "core/fonts/fonts.h"
#include "core/memory/long_values.h"
#include "core/panels/edited_panel.h"
#include "core/repeats/repeat_groups.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_mark.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

constexpr char leave_as_it_is = '\xFF';

struct Showing {
    std::string text;
    std::string list; // what a new list or combo box is filled from
    int shift = 0;
};

// For the fields that would flicker if they were drawn at every display.
bool is_on_screen_already(const FieldText& value, const std::string& text) {
    if (value.is_program_data()) store_item_value(value.text);
    std::string& on_screen = current.panel.runtime().items.texts_on_screen[current.field.id()];
    const bool same = on_screen == text && !mark_field_range;
    // Nothing equals a marked text, so the field is drawn again when the mark goes.
    on_screen = mark_field_range ? std::string{} : text;
    return same && is_field_shown() && !is_full_display();
}

// Of an entry or custom field; nothing when the screen is to stay as it is.
std::optional<Showing> text_to_show(bool may_skip) {
    const Field& field = current.field;
    const FieldText value = field_display_text();
    if (is_multiline_field() && !field[field_def::windowed_static]) return Showing{value.text, {}, 0};

    const bool is_custom = field[field_def::ctrl_type] == ControlKind::custom;
    if (is_custom && value.is_program_data() && value.text.starts_with(leave_as_it_is)) return std::nullopt;
    std::string text = format_field_for_display(value);
    const bool own_length = is_custom && field[field_def::curs_skip] == Usage::multi_line;
    text.resize(std::min(text.size(), own_length ? value.text.size() : as_size(field[field_def::max_len])));

    const bool only_on_change = field[is_custom ? field_def::refresh_only_on_change : field_def::windowed_static];
    if (only_on_change && is_on_screen_already(value, text) && may_skip) return std::nullopt;
    const Repeat repeat = repeat_of(field);
    const bool scrolls_text = repeat[repeat_def::hor_shift] == repeat_def::scroll_text;
    return Showing{std::move(text), {}, scrolls_text ? repeat[repeat_def::hor_disp] : 0};
}

// A program value with room for one item only is the choice; the items are then those of the definition.
Showing list_to_show() {
    const FieldText value = field_display_text();
    const std::string initial = field_initial_text();
    const bool is_list_box = current.field[field_def::ctrl_type] == ControlKind::list_box;
    const bool is_choice = std::ssize(value.text) <= current.field[field_def::item_len] ||
                           (is_list_box && (list_kind_of(initial) != ListKind::items || is_long_value(initial)));
    const std::string& list = value.is_program_data() && is_choice ? initial : value.text;
    return {is_list_box ? list : value.text, list};
}

std::string image_value_to_show() {
    const FieldText value = field_display_text();
    const bool formatted = current.field[field_def::hosted_program_value] && value.text.size() <= display_text_size;
    return formatted ? format_field_for_display(value) : value.text;
}

std::string push_button_caption() {
    const bool from_program =
        has_ibm_flag(ibm_flag::compatibility_mode) || current.field[field_def::caption_from_program];
    return from_program ? field_display_text().text : field_initial_text();
}

std::optional<Showing> what_to_show(bool may_skip) {
    const auto just = [](std::string text) {
        text.resize(std::min<size_t>(text.size(), display_text_size));
        return Showing{std::move(text), {}, 0};
    };
    switch (current.field[field_def::ctrl_type]) {
    case ControlKind::custom:
    case ControlKind::entry: return text_to_show(may_skip);
    case ControlKind::radio_button:
    case ControlKind::check_box: return just(field_caption_text());
    case ControlKind::push_button: return just(push_button_caption());
    case ControlKind::list_box:
    case ControlKind::combo_box: return list_to_show();
    case ControlKind::image: return Showing{image_value_to_show(), {}, 0};
    default: return just(format_field_for_display(field_display_text()));
    }
}

void create_control_by_type(const Showing& showing) {
    switch (current.field[field_def::ctrl_type]) {
    case ControlKind::entry: return create_edit_control();
    case ControlKind::push_button: return create_push_button(showing.text);
    case ControlKind::radio_button:
    case ControlKind::check_box: return create_choice_button(showing.text);
    case ControlKind::list_box: return create_list_box(showing.list);
    case ControlKind::combo_box: return create_combo_field(showing.list);
    case ControlKind::vertical_scroll_bar:
    case ControlKind::horizontal_scroll_bar: return create_scrollbar_field();
    case ControlKind::subpanel:
        // In the editor no subpanel is opened, so nothing else would mark it.
        if (is_being_edited(current.panel)) current.field.set_state(field_state::shown, true);
        return;
    default: return;
    }
}

void show_by_type(std::string_view text, int shift, const CustomFieldLook& look) {
    switch (current.field[field_def::ctrl_type]) {
    case ControlKind::custom: return draw_custom_field(text, shift, look);
    case ControlKind::entry: return show_entry_control(text, shift);
    case ControlKind::push_button: return show_push_button(text);
    case ControlKind::radio_button:
    case ControlKind::check_box: return show_choice_button(text);
    case ControlKind::list_box: return show_list_box(text);
    case ControlKind::combo_box: return show_combo_box(text);
    case ControlKind::image: return show_icon_field(text);
    case ControlKind::vertical_scroll_bar:
    case ControlKind::horizontal_scroll_bar: return show_scroll_bar();
    case ControlKind::subpanel:
        if (is_being_edited(current.panel)) draw_custom_field(text, shift, look);
        return;
    }
}

void show_value(std::optional<uint8_t> given_colour) {
    const Field field = current.field;
    if (!field || is_kept_off_screen(field)) return;
    const Restore selection{current.field};
    const uint8_t colour = given_colour ? *given_colour : field_color(FieldColour::effective);
    select_font_color(current_field_font_id());
    const std::optional<Showing> showing = what_to_show(!given_colour);
    if (!showing || current.panel[panel_def::no_display]) return;

    if (!is_field_shown()) create_control_by_type(*showing);
    current.field = field;
    const Restore justify{edit_state.edit_justify, justify_class(false)};
    show_by_type(showing->text, showing->shift, {colour, colour, false});
    const ControlKind kind = field[field_def::ctrl_type];
    if (kind != ControlKind::image && kind != ControlKind::subpanel) field.set_state(field_state::shown, true);
}

void show_edited_text(std::string_view text, int shift, const CustomFieldLook& look) {
    const Restore selection{current.field};
    current.panel.runtime().items.texts_on_screen.erase(current.field.id());
    show_by_type(text, shift, look);
}

} // namespace

void show_field_value() { show_value(std::nullopt); }

void show_field_value(uint8_t colour) { show_value(effective_colour(colour)); }

void show_field_by_type(std::string_view text, int shift, uint8_t colour) {
    show_edited_text(text, shift, {colour, field_color(FieldColour::effective), false});
}

void redisplay_with_cursor_colour(std::string_view text, int shift, uint8_t colour) {
    const Border border = current.field[field_def::bor_type];
    const bool has_line = border == Border::standard || border == Border::line;
    const bool line_follows = has_line && colour == effective_cursor_colour(current.field[field_def::cur_colr]);
    show_edited_text(text, shift, {colour, line_follows ? colour : field_color(FieldColour::effective), has_line});
}

} // namespace wyn
