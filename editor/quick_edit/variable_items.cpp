/*
 * Replaces variable items of field and panel definitions, but refuses a text that would take the
 * variable part as a whole beyond its capacity. It also finds the mnemonic in a caption.
 */
#include "editor/quick_edit/variable_items.h"

#include "core/text/text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn::editor {
namespace {

bool assign_within(RecordBuffer& definition, const Layout& layout, size_t capacity, VarItem item,
                   std::string_view text) {
    // The offset behind the last item is the length in use. With 2400 of 2500 bytes used, an item
    // of 50 can grow to 150 but not to 151. A text that is no longer than the old one is always
    // taken.
    const size_t used = definition.offset_of(VarItem{layout.var_item_count});
    const size_t old_length = definition[item].size();
    if (text.size() > old_length && used - old_length + text.size() > capacity) return false;
    definition.assign(item, text);
    return true;
}

} // namespace

bool resize_field_var_item(RecordBuffer& field, VarItem item, std::string_view text) {
    return assign_within(field, field_def::layout, field_var_capacity, item, text);
}

bool resize_panel_var_item(RecordBuffer& panel, VarItem item, std::string_view text) {
    return assign_within(panel, panel_def::layout, panel_var_capacity, item, text);
}

char find_mnemonic(std::string_view caption) {
    const size_t mark = caption.find('~');
    if (mark == std::string_view::npos || mark + 1 == caption.size()) return '\0';
    // A blank or control character behind the "~" gives no mnemonic. The cast keeps characters
    // above 127 from counting as negative.
    return static_cast<uint8_t>(caption[mark + 1]) > ' ' ? to_upper_ascii(caption[mark + 1]) : '\0';
}

} // namespace wyn::editor
