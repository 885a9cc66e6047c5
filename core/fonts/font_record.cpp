#include "core/fonts/font_record.h"

#include "core/fonts/definition_table.h"
#include "core/fonts/table_record.h"
#include "core/text/text.h"
#include "wyn/records/font_def.h"

namespace wyn {

FontRecord FontRecord::in_table(int id) {
    FontRecord font;
    font.table_id_ = id;
    return font;
}

RecordView FontRecord::view() const {
    return table_id_ != 0 ? find_table_entry(DefinitionTable::fonts, table_id_) : record_;
}

void* FontRecord::handle() const {
    // The low half alone says whether there is a font: programs clear only that.
    const uint64_t handle = view()[font_def::handle];
    return static_cast<uint32_t>(handle) != 0 ? reinterpret_cast<void*>(handle) : nullptr;
}

void FontRecord::set_handle(void* font) const { view().set(font_def::handle, reinterpret_cast<uintptr_t>(font)); }

std::string FontRecord::face() const { return std::string{trimmed(view()[font_def::name])}; }

bool FontStorage::built() const { return load<int16_t>(bytes_, 0) != 0; }

FontRecord FontStorage::build(size_t name_length) {
    PartSizes sizes = new_font_sizes;
    sizes.variable = std::min(name_length, bytes_.size() - sizes.entry_length());
    clear();
    copy_bytes(bytes_, make_table_entry(sizes, {}));
    return record();
}

FontRecord FontStorage::record() { return FontRecord{RecordView::within(bytes_)}; }

} // namespace wyn
