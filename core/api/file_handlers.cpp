#include "core/api/handlers.h"
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"
#include "core/panels/panel_image.h"
#include "core/text/text.h"
#include "core/trace/error_report.h"
#include "wyn/records/file_def.h"
#include "wyn/records/name_def.h"

namespace wyn {
namespace {

// READ-RECORD's second form, which asks for the length alone. Its first form is a KX4-NAME-DEF.
namespace length_query {
constexpr Byte name_form_mark{Part::fixed, 2}; // 0 in this form
constexpr NameItem key{Part::fixed, 4};
constexpr Long length{Part::fixed, 0};
constexpr size_t size = key.offset + Name::size;
} // namespace length_query

// The key of the last READ-RECORD, which WRITE-RECORD writes under.
Name lookup_key;

Bytes first_bytes(void* record, size_t count) { return {static_cast<uint8_t*>(record), count}; }

std::string file_name(RecordView file) {
    std::string name{up_to_nul(trimmed(file[file_def::name]))};
    std::ranges::replace(name, '/', '\\');
    return name;
}

OpenMode open_mode(RecordView file) {
    return {.write = file[file_def::mode] == FileMode::write, .shared = file[file_def::share] == YesNo::yes};
}

} // namespace

ReturnCode handle_open_file(void* record) {
    const RecordView file = file_def::view(record);
    return open_panel_file(file_name(file), open_mode(file));
}

ReturnCode handle_create_file(void* record) {
    const RecordView file = file_def::view(record);
    return create_panel_file(file_name(file), open_mode(file));
}

ReturnCode handle_close_file(void*) {
    close_current_file();
    return rc::ok;
}

ReturnCode handle_delete_record(void* record) { return delete_record(name_def::view(record)[name_def::name]); }

ReturnCode handle_set_icon_file_name(void* record) {
    const Name name = name_def::view(record)[name_def::name];
    set_aux_base_name(trimmed(name.text()));
    return rc::ok;
}

ReturnCode handle_read_record(void* record) {
    const RecordView query = RecordView::plain(record, length_query::size);
    if (query[length_query::name_form_mark] == 0) {
        lookup_key = query[length_query::key];
        query.set(length_query::length, static_cast<int32_t>(find_record(lookup_key)));
    } else {
        lookup_key = query[name_def::name];
        const std::vector<uint8_t> data = read_record(lookup_key);
        copy_bytes(first_bytes(record, data.size()), data);
    }
    return rc::untouched;
}

ReturnCode handle_write_record(void* record) {
    const Bytes header = first_bytes(record, image_header::size(image_header::current_word_count));
    write_record(lookup_key, first_bytes(record, record_image_size(header)));
    return rc::untouched;
}

ReturnCode handle_set_file_callback(void* record) {
    set_file_not_found_callback(load<FileNotFoundRoutine>(first_bytes(record, sizeof(FileNotFoundRoutine)), 0));
    quiet_error_reports();
    return rc::untouched;
}

ReturnCode handle_get_file_handle(void* record) {
    void* const handle = current_file_handle();
    store<intptr_t>(first_bytes(record, sizeof(intptr_t)), 0, handle ? reinterpret_cast<intptr_t>(handle) : -1);
    return rc::untouched;
}

} // namespace wyn
