// The open panel files, one of which is current, and the records in them (docs/panel-file.md).
#pragma once

#include "core/panel_file/panel_file.h"

namespace wyn {

// Both make the file current, and leave the current one alone when they fail.
ReturnCode open_panel_file(std::string_view name, OpenMode mode);
ReturnCode create_panel_file(std::string_view name, OpenMode mode);
// The first other open file becomes current.
void close_current_file();
// Closes the current file and opens it again, so that what was written is on the disk.
void reopen_file();
// END-SESSION's part.
void close_all_panel_files();

// The file that is open under that very name, without making it current; null when there is none.
std::shared_ptr<PanelFile> find_open_file(std::string_view name);
// The current file's Windows handle; null when there is none.
void* current_file_handle();

// A lookup that misses in the current file goes on in the others, unless "?FSW" is set; the file that holds the
// record becomes current. A shared file is locked during each call, and never after it.
// The record's length; 0 when there is none.
size_t find_record(Name key);
// Finds and reads the record; empty when there is none, or it is damaged.
std::vector<uint8_t> read_record(Name key);

// These work on the current file. rc::cannot: it is not writable, or the write failed.
ReturnCode write_record(Name key, ConstBytes data);
ReturnCode delete_record(Name key);

// The record of the current file that follows the key (an empty key: the first), with as much of its beginning as
// is asked for; none at the end.
std::optional<IndexedRecord> next_index_key(Name key, size_t beginning_length = 0);

// A companion of the first panel file, such as its icon ("ico") or help file.
std::string aux_file_name(std::string_view extension);
void set_aux_base_name(std::string_view name);

} // namespace wyn
