#include "editor/fonts/font_editor.h"

#include "core/api/call_api_function.h"
#include "core/fonts/font_hooks.h"
#include "core/fonts/fonts.h"
#include "core/panels/editor_hooks.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/colours/samples.h"
#include "editor/colours/table_changes.h"
#include "editor/fonts/font_panel.h"
#include "wyn/records/font_def.h"

namespace wyn::editor {
namespace {

constexpr Layout font_work_layout{{8, font_def::entry_num_len, 6, font_panel::face.length}};
constexpr uint8_t any_character_set = 1;

// The font last previewed. Its Windows font is deleted after each preview, so the next is made anew.
RecordBuffer font_work_record{font_work_layout};

struct FontNumber {
    Text digits;
    Word item;
};
constexpr FontNumber font_numbers[]{{font_panel::width, font_def::width},
                                    {font_panel::height, font_def::height},
                                    {font_panel::width_increment, font_def::width_correction},
                                    {font_panel::rotation, font_def::rotation}};

struct FontSwitch {
    Text box;
    Letter<YesNo> item;
};
constexpr FontSwitch font_switches[]{{font_panel::italic, font_def::italic},
                                     {font_panel::strike_out, font_def::strike_out},
                                     {font_panel::underline, font_def::underline}};

// Without the table's Windows font, which is not ours to delete.
RecordBuffer read_font(int id) {
    RecordBuffer font{font_work_layout};
    font.set(font_def::id, id);
    if (id > 0) call_api_function(Function::get_font_def, font);
    font.set(font_def::handle, 0);
    return font;
}

// Makes a font the preview font while it is drawn. A stock font keeps its id.
class PreviewFont {
public:
    PreviewFont(const RecordBuffer& font, int id) {
        font_work_record = font;
        font_work_record.set(font_def::id, id);
    }
    ~PreviewFont() {
        if (const FontRecord font{font_work_record.view()}; font.handle()) delete_font_object(font);
        select_font_color(font_id::standard); // the record will move
    }
    PreviewFont(const PreviewFont&) = delete;
    PreviewFont& operator=(const PreviewFont&) = delete;
};

void show_font(const RecordBuffer& font, int id = font_id::preview) {
    const PreviewFont previewed{font, id};
    show_preview(0, font_id::preview);
}

// The table is to hold what the library finds out in making the font.
void fit_font(RecordBuffer& font) {
    const PreviewFont fitted{font, font_id::preview};
    draw_hidden_font_sample();
    font = font_work_record;
    font.set(font_def::handle, 0);
}

void fill_font_dialog(RecordView data, const RecordBuffer& font) {
    data.set(font_panel::face, trimmed(font[font_def::name]));
    data.set(font_panel::weight, font[font_def::weight] == FontWeight::bold ? "b" : "n");
    for (const auto& [digits, item] : font_numbers) data.set(digits, format_number(font[item], digits.length));
    for (const auto& [box, item] : font_switches) data.set(box, font[item] == YesNo::yes ? "y" : "n");
}

// Only what the user has changed: the dialog cannot show every value that a font may have.
void read_font_dialog(RecordView data, RecordBuffer& font) {
    std::array<uint8_t, font_panel::length> shown{};
    fill_font_dialog(RecordView::plain(shown), font);
    const auto changed = [&](Text item) { return data[item] != RecordView::plain(shown)[item]; };

    if (changed(font_panel::face)) set_definition_name(font, data[font_panel::face]);
    if (changed(font_panel::weight))
        font.set(font_def::weight, data[font_panel::weight] == "b" ? FontWeight::bold : FontWeight::normal);
    for (const auto& [digits, item] : font_numbers)
        if (changed(digits)) font.set(item, parse_digits(data[digits]));
    for (const auto& [box, item] : font_switches)
        if (changed(box)) font.set(item, data[box] == "y" ? YesNo::yes : YesNo::unset);
}

bool converse_font_dialog(RecordBuffer& font) {
    Dialog dialog{font_panel::panel, font_panel::length};
    fill_font_dialog(dialog.data(), font);
    for (;;) {
        const KeyCode pressed = dialog.converse();
        if (pressed == key::escape) return false;
        read_font_dialog(dialog.data(), font);
        if (pressed == key::enter) return Name{font[font_def::name]}.given();
        if (pressed == key::f2) show_font(font);
    }
}

// In the system's dialog, unless that is switched off.
bool choose_new_font(RecordBuffer& font) {
    font.set(font_def::char_set, any_character_set);
    if (call_api_function(Function::query_font, font) == rc::ok) return font[font_def::height] != 0;
    font.set(font_def::width, 8);
    font.set(font_def::height, 16);
    return converse_font_dialog(font);
}

} // namespace

std::optional<int> edit_font(int id) {
    RecordBuffer font = read_font(id);
    const RecordBuffer former = font;
    if (!(id == 0 ? choose_new_font(font) : converse_font_dialog(font))) return std::nullopt;
    // A font left as it was is not made and stored again.
    if (id != 0 && std::ranges::equal(font.all_bytes(), former.all_bytes())) return id;
    set_definition_name(font, font[font_def::name]);
    fit_font(font);
    font.set(font_def::id, id);
    call_api_function(Function::set_font_def, font);
    write_definition_table(Function::write_fonts);
    return font[font_def::id];
}

void preview_font(int id) { show_font(read_font(id), id > 0 ? font_id::preview : id); }

bool delete_font_with_confirm(int id) {
    if (!confirm_delete()) return false;
    call_api_function(Function::delete_font, read_font(id));
    write_definition_table(Function::write_fonts);
    return true;
}

} // namespace wyn::editor

namespace wyn {

RecordView get_preview_font_def() { return editor::font_work_record.view(); }

} // namespace wyn
