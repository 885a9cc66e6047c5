// The choices that a field's lists offer depend on its control type and type.
#include "editor/properties/option_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace wyn::test {
namespace {

using namespace editor;
namespace lists = option_list;

// Gives each choice as the line that the user reads, letter and label together, in the order of
// the list. The test compares whole vectors, so a missing, added or moved choice fails just as a
// wrong word does.
std::vector<std::string> lines_of(PropertyOptions options) {
    std::vector<std::string> lines;
    for (const PropertyOption& option : options) lines.push_back(option.line());
    return lines;
}

// Each case picks one list and names a control type and a type, and the expected lines show which
// section must answer. Neighbouring cases differ in one of the two where that alone changes the
// section: an image of type bitmap_push_button gets ten borders, an image of type bitmap gets the
// single line "No = not used".
TEST(KeyedLists, OfferTheChoicesOfTheFirstSectionForTheField) {
    using Lines = std::vector<std::string>;
    // The word before the sign belongs to the list, not to the zero byte: a border that is not
    // used reads "No", while the case of a check box reads "Default = not used".
    const Lines not_used{"No = not used"};
    const Lines image_border{"No = raised frame",  "n = no border",    "m = no border rounded", "d = dynamic",
                             "l = line border",    "k = line border",  "r = rounded border",    "s = square border",
                             "p = rounded within", "q = square within"};
    // The initialisers below fill these members by position, so a new member goes at the end or
    // into each case.
    const struct {
        OptionSections list;
        ControlKind control;
        FieldType type;
        Lines lines;
    } cases[]{
        // A field without a control type shares its section with entry fields.
        {lists::field_type, ControlKind::custom, FieldType::any, {R"(x"00" = any data)", "n = numeric", "d = date"}},
        {lists::field_type, ControlKind::entry, FieldType::numeric, {R"(x"00" = any data)", "n = numeric", "d = date"}},
        {lists::field_type, ControlKind::subpanel, FieldType::any, {R"(x"00" = not used)"}},
        // Picture buttons have borders of their own; other images none.
        {lists::field_border, ControlKind::image, FieldType::bitmap_push_button, image_border},
        {lists::field_border, ControlKind::image, FieldType::bitmap_check_box, image_border},
        {lists::field_border, ControlKind::image, FieldType::bitmap, not_used},
        {lists::field_border, ControlKind::image, FieldType::hosted_control, not_used},
        {lists::field_border,
         ControlKind::combo_box,
         FieldType::any,
         {"l = default border", "3 = old 3d border", "t = thin 3d border"}},
        // "l" and "L" are two borders.
        {lists::field_border,
         ControlKind::entry,
         FieldType::any,
         {"No = no border", "l = default border", "f = flat border", "3 = old 3d border", "t = thin 3d border",
          "L = line border", "a = no border aligned"}},
        {lists::usage,
         ControlKind::image,
         FieldType::hosted_control,
         {"Default = normal tab enter", "t = control gets tab enter", "e = control gets enter",
          "a = control gets all keys"}},
        {lists::usage, ControlKind::image, FieldType::bitmap_exact, {"Default = non windowed", "w = windowed"}},
        // A type of blank is a type of x"00".
        {lists::special_format,
         ControlKind::image,
         FieldType{' '},
         {"No = default", "i = size field to image", "f = size image to field", "a = maintain aspect ratio",
          "z = clip image to field"}},
        {lists::special_format,
         ControlKind::image,
         FieldType::video_hold,
         {"No = size field to image", "f = size image to field"}},
        {lists::special_format,
         ControlKind::image,
         FieldType::bitmap_radio_button,
         {"No = image", "t = text", "w = text with image"}},
        {lists::special_format, ControlKind::image, FieldType::audio_play, not_used},
        // A zero byte of a form that shows it as "Default".
        {lists::letter_case,
         ControlKind::custom,
         FieldType::any,
         {"Default", "u = uppercase", "l = lowercase", "f = first character uppercase", "n = no case"}},
        {lists::letter_case, ControlKind::check_box, FieldType::any, {"Default = not used"}},
        {lists::forms_special_format, ControlKind::image, FieldType::bitmap_exact, not_used},
    };
    for (const auto& each : cases) {
        // A failing case is named by its control's letter and its type's number. The type is
        // printed as a number because it may be x"00", which would not show as a character.
        EXPECT_EQ(lines_of(options_for(each.list, each.control, each.type)), each.lines)
            << static_cast<char>(each.control) << " " << static_cast<int>(each.type);
    }
}

} // namespace
} // namespace wyn::test
