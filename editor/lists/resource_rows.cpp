/*
 * Builds the rows of the font and colour lists: fixed stock rows first, then one described row for
 * each table entry that still fits. Both lists go through numbered_rows, which is given the id
 * field and the describing function. Each row carries its id beside the text, so that callers need
 * not parse it or rely on the row's position.
 */
#include "editor/lists/resource_rows.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/colours/colour_names.h"
#include "wyn/records/font_def.h"

namespace wyn::editor {
namespace {

constexpr size_t most_numbered_rows = 200;
// The stock texts below must begin with an id of exactly this width, as numbered_rows parses it
// from there.
constexpr int id_digits = 3;

constexpr std::string_view stock_font_rows[]{"000 Default",         "-01 Default/fix",
                                             "-03 Stock/large/var", "-04 Stock/small/var/bold",
                                             "-05 Stock/small/var", "-07 Stock/fix"};

constexpr std::string_view built_in_colour_rows[]{
    "000 Default/Default", "001 Default text/Default window", "002 Highlight text/Highlight", "003 Menu text/Menu",
    "007 Info text/Info",  "008 Button text/Button",          "010 Transparent background"};

// Puts the parts in a fixed order and adds the optional ones only when they are set. A bold fixed
// font "Sample" with width 10, correction 25 and height 20 gives "Sample/10.25/20/fix/bold"; a
// rotation of 900 would add "/900r".
std::string describe_font(RecordView font) {
    std::string text = std::string{trimmed(font[font_def::name])} + '/' + format_number(font[font_def::width], 2);
    if (font[font_def::width_correction] > 0) text += '.' + format_number(font[font_def::width_correction], 2);
    text += '/' + format_number(font[font_def::height], 2);
    text += font[font_def::pitch] == FontPitch::fixed ? "/fix" : "/var";
    if (font[font_def::weight] == FontWeight::bold) text += "/bold";
    if (font[font_def::italic] == YesNo::yes) text += "/italic";
    if (font[font_def::strike_out] == YesNo::yes) text += "/strikeout";
    if (font[font_def::underline] == YesNo::yes) text += "/underline";
    if (font[font_def::char_set] != 0) text += "/non-ansi";
    if (font[font_def::rotation] != 0) text += '/' + format_number(font[font_def::rotation], 3) + 'r';
    return text;
}

// Colours given by their parts, gradients included, are shown as numbers, such as "R-255 G-128
// B-100". Other types are looked up by name, and one without a name gets a text that tells the
// user to delete it.
std::string describe_group(RecordView colour, Text which) {
    const RecordView group = color_def::fg_bg(colour, which);
    switch (group[color_def::type]) {
    case ColourType::rgb:
    case ColourType::gradient:
    case ColourType::gradient_end_horizontal:
    case ColourType::gradient_end_vertical:
        return "R-" + format_number(group[color_def::red], 3) + " G-" + format_number(group[color_def::green], 3) +
               " B-" + format_number(group[color_def::blue], 3);
    default: return std::string{colour_name(group).empty() ? "Bad color - delete" : colour_name(group)};
    }
}

std::string describe_colour(RecordView colour) {
    std::string text{trimmed(colour[color_def::name])};
    if (!text.empty()) text += '/';
    text += describe_group(colour, color_def::foreground) + '/' + describe_group(colour, color_def::background);
    // Only this type has a third group to show; the two types for a gradient's end do not lead to
    // another one.
    if (color_def::fg_bg(colour, color_def::background)[color_def::type] == ColourType::gradient)
        text += '/' + describe_group(colour, color_def::gradient_end);
    return text;
}

std::vector<ResourceRow> numbered_rows(std::span<const std::string_view> built_in, std::span<const RecordView> table,
                                       Word id, std::string (*describe)(RecordView)) {
    std::vector<ResourceRow> rows;
    // "002 Highlight text/Highlight" gives id 2 and keeps its whole text, and "-07 Stock/fix"
    // gives -7.
    for (const std::string_view text : built_in)
        rows.push_back({parse_short(text.substr(0, id_digits)), std::string{text}});
    // The room left is worked out once, before the loop adds rows: 200 - 6 = 194 fonts or 200 - 7
    // = 193 colours. The subtraction is unsigned, so the stock rows must never outnumber the
    // limit.
    for (const RecordView& entry : slice(table, 0, most_numbered_rows - rows.size()))
        rows.push_back({entry[id], format_number(entry[id], id_digits) + ' ' + describe(entry)});
    return rows;
}

} // namespace

std::vector<ResourceRow> font_rows(std::span<const RecordView> table) {
    return numbered_rows(stock_font_rows, table, font_def::id, describe_font);
}

std::vector<ResourceRow> colour_rows(std::span<const RecordView> table) {
    return numbered_rows(built_in_colour_rows, table, color_def::id, describe_colour);
}

} // namespace wyn::editor
