#include "core/api/handlers.h"
#include "core/fonts/colours.h"
#include "core/fonts/definition_table.h"
#include "core/fonts/fonts.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

namespace wyn {

ReturnCode handle_set_font_def(void* record) {
    set_font_def(RecordView::of(record));
    return rc::ok;
}

ReturnCode handle_get_font_def(void* record) { return get_font_def(RecordView::of(record)); }

ReturnCode handle_delete_font(void* record) { return delete_font_entry(RecordView::of(record)[font_def::id]); }

ReturnCode handle_write_fonts(void*) { return write_font_table(DefinitionTable::fonts); }

ReturnCode handle_set_color_def(void* record) {
    set_color_def(RecordView::of(record));
    return rc::ok;
}

ReturnCode handle_get_color_def(void* record) { return get_color_def(RecordView::of(record)); }

ReturnCode handle_delete_color(void* record) { return delete_color(RecordView::of(record)[color_def::id]); }

ReturnCode handle_write_colors(void*) { return write_font_table(DefinitionTable::colours); }

} // namespace wyn
