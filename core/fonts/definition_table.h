// The font table and the colour table: entries of a length word and a definition, found by their id. Each table
// is read from the fonts file when it is first needed.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

#include <vector>

namespace wyn {

enum class DefinitionTable : int16_t { fonts = 1, colours = 2 };

// The table as the fonts file stores it: its length word, then the entries. Like the views below, it points into
// the object chain and is of no use once anything in there has grown or shrunk.
Bytes load_font_table(DefinitionTable table);
std::vector<RecordView> table_entries(DefinitionTable table);
// No record when the id is not in the table.
RecordView find_table_entry(DefinitionTable table, int id);
// The lowest id of the range that no entry has; 0 when all are taken.
int lowest_free_table_id(DefinitionTable table, int first, int last);

// Replaces the entry with the definition's id, or adds one.
void store_table_entry(DefinitionTable table, RecordView definition);
// Fills the record from the entry with the id.
ReturnCode fetch_table_entry(DefinitionTable table, int id, RecordView record);
ReturnCode delete_table_entry(DefinitionTable table, int id);

// Puts a program's own "fontsrec" or "colorrec" in the table's place. False, with the table empty, when it is damaged.
bool replace_font_table(DefinitionTable table, ConstBytes record);
ReturnCode write_font_table(DefinitionTable table);
// Drops the table from memory; its next use reads it again.
void unload_font_table(DefinitionTable table);
// END-SESSION's part: deletes the Windows fonts and drops both tables.
void unload_font_tables();

} // namespace wyn
