// The values that each lettered property may take, with the words that explain them. The property grid offers
// them in its choice lists; the option dialogs and the main window's option box offer the same.
#pragma once

#include "editor/properties/property_option.h"

namespace wyn::editor::option_list {

// The first string is the value, the second explains it. A letter has its meaning only within its
// own list: h is a horizontal scrollbar here, hidden in protection and a horizontal splitter in
// window_border.
inline constexpr PropertyOption control_type[]{{"No", "custom"},
                                               {"e", "system entry"},
                                               {"p", "pushbutton"},
                                               {"r", "radiobutton"},
                                               {"c", "checkbox"},
                                               {"o", "combobox"},
                                               {"l", "listbox"},
                                               {"i", "icon"},
                                               {"v", "vertical scrollbar"},
                                               {"h", "horizontal scrollbar"},
                                               {"w", "subwindow"}};
// y means display only, not yes, so this list cannot be exchanged for no_by_default.
inline constexpr PropertyOption protection[]{{"No", "unprotected"}, {"p", "protected"}, {"y", "display only"},
                                             {"g", "greyed"},       {"s", "secure"},    {"h", "hidden"}};
// A leading + marks a bit to be added, with its weight in decimal. Right and free top together are
// 1 + 8 = 9. The property rows bind this list with PropertyForm::bit_set.
inline constexpr PropertyOption anchor[]{
    {"+01", "right"}, {"+02", "bottom"}, {"+04", "free left"}, {"+08", "free top"}};
// Also a sum of bits: offset and length give 3, and all five give 31.
inline constexpr PropertyOption program_data[]{
    {"+01", "offset"}, {"+02", "length"}, {"+04", "number"}, {"+08", "decimals"}, {"+16", "2.X group scrollbar"}};
// Four of the kinds in control_type under the same letters, so a value reads alike in both lists.
inline constexpr PropertyOption forms_control_type[]{
    {"No", "custom"}, {"r", "radiobutton"}, {"c", "checkbox"}, {"i", "icon"}};
// Default comes without words of explanation. d and o both give a dialog box, but the one with o
// is not owned.
inline constexpr PropertyOption window_border[]{{"Default"},
                                                {"d", "dialogbox"},
                                                {"e", "raised border"},
                                                {"f", "floating toolbar"},
                                                {"m", "main window"},
                                                {"n", "no border"},
                                                {"o", "non owned dialog box"},
                                                {"p", "popup"},
                                                {"r", "resizable window"},
                                                {"s", "sunken border"},
                                                {"t", "tab window"},
                                                {"v", "vertical splitter"},
                                                {"h", "horizontal splitter"}};
// Only the departure from the default has a letter: n turns the property off, and there is no y to
// choose.
inline constexpr PropertyOption yes_by_default[]{{"Yes"}, {"n", "no"}};
// Default means underline here, for the panel. In field_cursor_show the Default of a custom field
// means this panel setting, and underline has the letter y.
inline constexpr PropertyOption panel_cursor_show[]{
    {"Default", "underline"}, {"n", "no cursor"}, {"b", "block cursor"}, {"v", "vertical I-beam cursor"}};
inline constexpr PropertyOption cursor_movement[]{{"Default"}, {"v", "allow vertical movement"}};
// The explanations repeat, with No and c both meaning no and a and b both yes, so a choice has to
// be told by its first string.
inline constexpr PropertyOption override_required[]{{"No"}, {"c", "no"}, {"a", "yes"}, {"b", "yes"}};
// The mirror of yes_by_default: here y is the letter, and the default is no.
inline constexpr PropertyOption no_by_default[]{{"No"}, {"y", "yes"}};
// m and / carry the same words but are separate values. Without an entry of its own, a property
// that holds one of them would go unexplained.
inline constexpr PropertyOption program_date[]{
    {"Default", "year month day"}, {"d", "day month year"}, {"m", "month day year"}, {"/", "month day year"}};
// Numbers in place of letters. The two negative ones select a kind of message line and are not
// lengths.
inline constexpr PropertyOption message_length[]{
    {"0", "no message line"}, {"-1", "message line"}, {"-2", "use main statusbar"}};
// A sum of bits: vertical with bottom right is 4 + 8 = 12.
inline constexpr PropertyOption tab_options[]{{"+01", "give focus to tabs"}, {"+02", "multi-line tabs"},
                                              {"+04", "vertical"},           {"+08", "bottom right"},
                                              {"+16", "old style"},          {"+32", "manual tabs"}};
// Each bit takes something away, so 0 leaves the menu whole. Minimize and maximize suppressed are
// 8 + 16 = 24, and all six make 63.
inline constexpr PropertyOption system_menu[]{{"+01", "Suppress restore"},  {"+02", "Suppress move"},
                                              {"+04", "Suppress size"},     {"+08", "Suppress minimize"},
                                              {"+16", "Suppress maximize"}, {"+32", "Suppress close"}};
// Raw string literals, because the values themselves contain quotation marks. The codes have gaps,
// x"06" for one, so the place of an entry in the list is not its value.
inline constexpr PropertyOption cell_units[]{{R"(x"00")", "pixels"},
                                             {R"(x"03")", "stock font large"},
                                             {R"(x"04")", "stock font small bold"},
                                             {R"(x"05")", "stock font small"},
                                             {R"(x"07")", "stock font fixed"}};
// A division is a shift count.
inline constexpr PropertyOption width_division[]{
    {R"(x"00")", "none"}, {R"(x"01")", "1/2"}, {R"(x"02")", "1/4"}, {R"(x"03")", "1/8"}};
// With x"04" a cell height of 32 is shifted to 32 >> 4 = 2, a sixteenth. This list goes one step
// further than that of the widths, which ends at x"03".
inline constexpr PropertyOption height_division[]{
    {R"(x"00")", "none"}, {R"(x"01")", "1/2"}, {R"(x"02")", "1/4"}, {R"(x"03")", "1/8"}, {R"(x"04")", "1/16"}};
// Eight bits that fill a byte: all together make 255. Field markers and no titlebar are 4 + 64 =
// 68.
inline constexpr PropertyOption text_options[]{{"+01", "no field borders"},   {"+02", "no pushbutton borders"},
                                               {"+04", "field markers"},      {"+08", "no icons"},
                                               {"+16", "autosize to screen"}, {"+32", "no window border"},
                                               {"+64", "no titlebar"},        {"+128", "no system menu"}};
// Line-drawing characters by their hexadecimal codes. A box has x"da", x"c4" and x"bf" along its
// top, x"b3" at its sides, and x"c0", x"c4" and x"d9" along its bottom. The static tables offer
// them for Text, where other text may be typed as well.
inline constexpr PropertyOption line_character[]{
    {R"(x"c4")", "horizontal"},  {R"(x"b3")", "vertical"},     {R"(x"da")", "top left"}, {R"(x"bf")", "top right"},
    {R"(x"c0")", "bottom left"}, {R"(x"d9")", "bottom right"}, {R"(x"c2")", "top T"},    {R"(x"c3")", "left T"},
    {R"(x"b4")", "right T"},     {R"(x"c1")", "bottom T"},     {R"(x"c5")", "cross"}};
// Plain text is the byte zero, which has no printable character and so appears in hexadecimal. The
// other types are letters, and the property row therefore uses the form char_or_hex.
inline constexpr PropertyOption static_type[]{
    {R"(x"00")", "text"}, {"a", "aligned text"}, {"m", "multi-line text"}, {"l", "line"}};
// v concerns the vertical direction and is found only here; the justify lists for fields do not
// have it.
inline constexpr PropertyOption static_justify[]{{"No", "no justification"}, {"l", "justify left"},
                                                 {"r", "justify right"},     {"c", "center"},
                                                 {"v", "center vertically"}, {"j", "justify left and right"}};
// c, t and h are about color, while n, a, m and s are about how members are selected.
inline constexpr PropertyOption select_type[]{
    {"No", "no action"},    {"n", "no member"},        {"a", "auto select"},      {"m", "multi-select"},
    {"s", "single select"}, {"c", "color if current"}, {"t", "color contiguous"}, {"h", "color hold"}};
// Case matters. The letters a to e each have a capital for a thick border, such as d for engraved
// and D for engraved and thick, so folding the case would merge different values. P is a capital
// without a lowercase partner.
inline constexpr PropertyOption group_border[]{
    {"No", "no border"},         {"l", "default border"}, {"3", "old 3d border"},     {"t", "thin 3d border"},
    {"P", "system 3d border"},   {"a", "line border"},    {"A", "thick border"},      {"b", "raised border"},
    {"B", "raised and thick"},   {"c", "lowered border"}, {"C", "Lowered and thick"}, {"d", "engraved border"},
    {"D", "engraved and thick"}, {"e", "rimmed border"},  {"E", "rimmed and thick"},  {"f", "flat border"},
    {"g", "rounded border"},     {"h", "flat rounded"}};
// Yes comes first and needs no letter. Besides n there is a, which adds the arrow keys to the tab
// key, so this is not a plain yes/no property.
inline constexpr PropertyOption tab_within[]{{"Yes"}, {"n", "no"}, {"a", "tab and arrow"}};
// Letters and words are those of select_type, without a, c, t and h.
inline constexpr PropertyOption forms_select_type[]{
    {"No", "no action"}, {"n", "no member"}, {"m", "multi-select"}, {"s", "single select"}};
// Each of these values is also in group_border with the same words, so a border can be read by
// either list, but the thick and rounded ones are not offered for a repeat group.
inline constexpr PropertyOption repeat_border[]{{"No", "no border"},
                                                {"l", "default border"},
                                                {"f", "flat border"},
                                                {"3", "old 3d border"},
                                                {"t", "thin 3d border"}};
// Numbers, in keeping with the number_row that uses this list. The negative values are codes, not
// distances.
inline constexpr PropertyOption repeat_movement[]{
    {"0", "default"}, {"-1", "horizontal scroll"}, {"-2", "down columns"}};
// Default already tabs through one row; v and a widen that to the visible rows or to all of them.
inline constexpr PropertyOption repeat_tabbing[]{
    {"Default", "tab one row"}, {"v", "tab visible rows"}, {"a", "tab all rows"}, {"w", "word wrap"}};

// The lists that depend on the field: read them with options_for.

inline constexpr OptionSection field_type[]{
    {{ControlKind::custom, ControlKind::entry}, {{R"(x"00")", "any data"}, {"n", "numeric"}, {"d", "date"}}},
    {{ControlKind::push_button}, {{R"(x"00")", "regular pushbutton"}, {R"(x"01")", "default pushbutton"}}},
    {{ControlKind::image},
     {{R"(x"00")", "regular bitmap"},
      {R"(x"01")", "bitmap exact"},
      {R"(x"02")", "bitmap pushbutton"},
      {R"(x"03")", "bitmap radiobutton"},
      {R"(x"04")", "bitmap checkbox"},
      {R"(x"05")", "activeX control"},
      {R"(x"06")", "splitter field"},
      {"a", "audio-play"},
      {"b", "audio-hold"},
      {"v", "video-play"},
      {"w", "video-hold"},
      {"y", "video-repeat"}}},
    {{ControlKind::combo_box},
     {{R"(x"00")", "dropdown list"}, {R"(x"01")", "dropdown no entry"}, {R"(x"02")", "dropdown fixed"}}},
    {any_control, {{R"(x"00")", "not used"}}},
};

// A section names the control kinds it serves, may narrow them by field type, and holds their
// choices. The section for hosted controls stands before the one for images in general, and
// any_control comes last; a search that takes the first fit would otherwise stop at the general
// section. One letter can have opposite effects: o stops the sorting of a list box, which sorts by
// default, and starts that of a combo box, which does not.
inline constexpr OptionSection usage[]{
    {{ControlKind::custom},
     {{"Default", "panel setting"},
      {"y", "skip to next field"},
      {"n", "do not skip to next field"},
      {"m", "multi-line display"}}},
    {{ControlKind::entry},
     {{"Default", "single line"},
      {"m", "multi-line"},
      {"s", "multi-scroll"},
      {"h", "horiz scroll"},
      {"b", "spin button"},
      {"n", "single line no skip"},
      {"y", "single line skip"}}},
    {{ControlKind::push_button}, {{"Default", "return normally"}, {"i", "immediate return"}}},
    {{ControlKind::image},
     {FieldType::hosted_control},
     {{"Default", "normal tab enter"},
      {"t", "control gets tab enter"},
      {"e", "control gets enter"},
      {"a", "control gets all keys"}}},
    {{ControlKind::image}, {{"Default", "non windowed"}, {"w", "windowed"}}},
    {{ControlKind::list_box},
     {{"Default", "sort list"},
      {"o", "do not sort list"},
      {"m", "multi-select sort"},
      {"n", "multi-select do not sort"}}},
    {{ControlKind::combo_box}, {{"Default", "do not sort list"}, {"o", "sort list"}}},
    {{ControlKind::subpanel},
     {{"Default", "child"}, {"p", "popup"}, {"t", "child on top"}, {"n", "subpanel only  no window"}}},
    {any_control, {{"Default", "not used"}}},
};

// An entry field is offered a and m but not s and o, the two that return on a selection. The other
// kinds fall to the general section with all five choices.
inline constexpr OptionSection program_control[]{
    {{ControlKind::entry}, {{"No", "no return to program"}, {"a", "return on exit"}, {"m", "return if modified"}}},
    {any_control,
     {{"No", "no return to program"},
      {"a", "return on exit"},
      {"m", "return if modified"},
      {"s", "return if selected"},
      {"o", "return on exit or select"}}},
};

// Images are split four ways: bitmaps, three video types, three bitmap buttons, and the rest,
// whose section names no field type and so has to follow the others. No differs between them: for
// a video it sizes the field to the image, for a bitmap button it shows the image without text.
inline constexpr OptionSection special_format[]{
    {{ControlKind::custom}, {{"No", "regular format"}, {"y", "special format"}}},
    {{ControlKind::entry}, {{"No", "regular format"}, {"y", "special format"}, {"e", "mark ends of lines"}}},
    {{ControlKind::image},
     {FieldType::bitmap},
     {{"No", "default"},
      {"i", "size field to image"},
      {"f", "size image to field"},
      {"a", "maintain aspect ratio"},
      {"z", "clip image to field"}}},
    {{ControlKind::image},
     {FieldType::video_play, FieldType::video_hold, FieldType::video_repeat},
     {{"No", "size field to image"}, {"f", "size image to field"}}},
    {{ControlKind::image},
     {FieldType::bitmap_push_button, FieldType::bitmap_radio_button, FieldType::bitmap_check_box},
     {{"No", "image"}, {"t", "text"}, {"w", "text with image"}}},
    {{ControlKind::image}, {{"No", "not used"}}},
    {{ControlKind::list_box},
     {{"No", "no special formatting"}, {"t", "tabstops"}, {"h", "horizontal scrolling"}, {"n", "horizontal no tabs"}}},
    {any_control, {{"No", "not used"}}},
};

// For the three bitmap buttons No is a raised frame and n is no border, whereas No itself means no
// border for entry fields and list boxes. Other images fall to the second section, where the
// property is not used. A combo box has no entry for No. Case counts here too: for an entry field
// l is the default border and L a line border.
inline constexpr OptionSection field_border[]{
    {{ControlKind::image},
     {FieldType::bitmap_push_button, FieldType::bitmap_radio_button, FieldType::bitmap_check_box},
     {{"No", "raised frame"},
      {"n", "no border"},
      {"m", "no border rounded"},
      {"d", "dynamic"},
      {"l", "line border"},
      {"k", "line border"},
      {"r", "rounded border"},
      {"s", "square border"},
      {"p", "rounded within"},
      {"q", "square within"}}},
    {{ControlKind::image, ControlKind::push_button, ControlKind::radio_button, ControlKind::check_box,
      ControlKind::vertical_scroll_bar, ControlKind::horizontal_scroll_bar},
     {{"No", "not used"}}},
    {{ControlKind::combo_box}, {{"l", "default border"}, {"3", "old 3d border"}, {"t", "thin 3d border"}}},
    {{ControlKind::entry, ControlKind::list_box},
     {{"No", "no border"},
      {"l", "default border"},
      {"f", "flat border"},
      {"3", "old 3d border"},
      {"t", "thin 3d border"},
      {"L", "line border"},
      {"a", "no border aligned"}}},
    {any_control,
     {{"No", "no border"},
      {"l", "default border"},
      {"3", "old 3d border"},
      {"t", "thin 3d border"},
      {"L", "line border"},
      {"a", "no border aligned"},
      {"f", "flat border"}}},
};

// For a custom field, y, n, b and v replace the cursor chosen for the panel. For an image the same
// property governs the focus highlight, which n turns off.
inline constexpr OptionSection field_cursor_show[]{
    {{ControlKind::custom},
     {{"Default", "panel setting"},
      {"y", "underline"},
      {"n", "no cursor"},
      {"b", "block cursor"},
      {"v", "vertical I-beam cursor"}}},
    {{ControlKind::image}, {{"Default", "focus highlight"}, {"n", "no highlight"}}},
    {any_control, {{"Default", "not used"}}},
};

// An image gets the same six choices as a custom or entry field. s, which shifts left for input,
// is missing from the lists for statics and forms.
inline constexpr OptionSection field_justify[]{
    {{ControlKind::custom, ControlKind::entry, ControlKind::image},
     {{"No", "no justification"},
      {"l", "justify left"},
      {"r", "justify right"},
      {"c", "center"},
      {"j", "justify left and right"},
      {"s", "shift left for input"}}},
    {any_control, {{"No", "not used"}}},
};

// Combo boxes are included here and in required, while blank_first, blank_if_zero, imbedded_blanks
// and initialize_numeric stop at custom and entry fields.
inline constexpr OptionSection letter_case[]{
    {{ControlKind::custom, ControlKind::entry, ControlKind::combo_box},
     {{"Default"}, {"u", "uppercase"}, {"l", "lowercase"}, {"f", "first character uppercase"}, {"n", "no case"}}},
    {any_control, {{"Default", "not used"}}},
};

// The default depends on the kind: a custom field follows the panel and can ask for y, while an
// entry field is blanked out already and can only be given n.
inline constexpr OptionSection blank_first[]{
    {{ControlKind::custom}, {{"Default", "panel setting"}, {"y", "blank out field"}}},
    {{ControlKind::entry}, {{"Default", "Yes"}, {"n", "do not blank out field"}}},
    {any_control, {{"Default", "not used"}}},
};

// The other kinds get a single entry, not used, so that a list is found for them as well.
inline constexpr OptionSection blank_if_zero[]{
    {{ControlKind::custom, ControlKind::entry}, {{"No"}, {"y", "yes"}}},
    {any_control, {{"No", "not used"}}},
};

// n rules out blanks inside the input; no letter expressly allows them.
inline constexpr OptionSection imbedded_blanks[]{
    {{ControlKind::custom, ControlKind::entry}, {{"Default"}, {"n", "no imbedded blanks"}}},
    {any_control, {{"Default", "not used"}}},
};

// Custom and entry fields both follow the panel by default here, unlike in blank_first, where an
// entry field has a default of its own.
inline constexpr OptionSection initialize_numeric[]{
    {{ControlKind::custom, ControlKind::entry}, {{"Default", "panel setting"}, {"n", "no"}}},
    {any_control, {{"Default", "not used"}}},
};

// A combo box can be required too, although it has no choice in blank_if_zero.
inline constexpr OptionSection required[]{
    {{ControlKind::custom, ControlKind::entry, ControlKind::combo_box}, {{"No"}, {"y", "yes"}}},
    {any_control, {{"No", "not used"}}},
};

// Images keep three of the twelve types in field_type, under the same codes. Bitmap buttons,
// sound, video and the splitter are left out, and x"05" does not follow x"01" directly, so the
// code cannot be taken from the position.
inline constexpr OptionSection forms_field_type[]{
    {{ControlKind::custom}, {{R"(x"00")", "any data"}, {"n", "numeric"}, {"d", "date"}}},
    {{ControlKind::image},
     {{R"(x"00")", "regular bitmap"}, {R"(x"01")", "bitmap exact"}, {R"(x"05")", "activeX control"}}},
    {any_control, {{R"(x"00")", "not used"}}},
};

// Default is a single line for a custom field here, whereas in usage it follows the panel, so the
// same value reads differently in the two lists.
inline constexpr OptionSection forms_usage[]{
    {{ControlKind::custom}, {{"Default", "single line"}, {"m", "multi-line"}}},
    {any_control, {{"Default", "not used"}}},
};

// Compared with special_format, a bitmap lacks a for the aspect ratio. The bitmap section again
// has to precede the one for images in general, which would cover bitmaps as well.
inline constexpr OptionSection forms_special_format[]{
    {{ControlKind::custom}, {{"No", "regular format"}, {"y", "special format"}}},
    {{ControlKind::image},
     {FieldType::bitmap},
     {{"No", "default"}, {"i", "size field to image"}, {"f", "size image to field"}, {"z", "clip image to field"}}},
    {{ControlKind::image}, {{"No", "not used"}}},
    {any_control, {{"No", "not used"}}},
};

// Only custom fields have a border here. The four choices are written as in field_border, which
// adds L, a and f for such a field.
inline constexpr OptionSection forms_field_border[]{
    {{ControlKind::custom},
     {{"No", "no border"}, {"l", "default border"}, {"3", "old 3d border"}, {"t", "thin 3d border"}}},
    {any_control, {{"No", "not used"}}},
};

// The choices of field_justify for a custom field, but without s. Images are among the kinds for
// which the property is not used.
inline constexpr OptionSection forms_field_justify[]{
    {{ControlKind::custom},
     {{"No", "no justification"},
      {"l", "justify left"},
      {"r", "justify right"},
      {"c", "center"},
      {"j", "justify left and right"}}},
    {any_control, {{"No", "not used"}}},
};

} // namespace wyn::editor::option_list
