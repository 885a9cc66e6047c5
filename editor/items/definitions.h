// Reading the whole definition of an item of the current panel into a record of its own. Where there is no such
// item the record has nothing but the id or place that was asked for.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

// With no variable part, and no length for any variable item.
RecordBuffer empty_definition(const Layout& layout);

RecordBuffer read_field_def(int id);
// With id 0, the one that begins in the cell.
RecordBuffer read_static_def(int id, int row, int col);
RecordBuffer read_group_def(int id);
RecordBuffer read_repeat_def(int id);

// A field takes a new place or size only when it is deleted and set again.
void replace_field_def(const RecordBuffer& field);

// From tenths of a pixel to tenths of the current panel's cells.
int width_tenths(int pixel_tenths);
int height_tenths(int pixel_tenths);

} // namespace wyn::editor
