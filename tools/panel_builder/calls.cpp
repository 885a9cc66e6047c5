/*
 * Fills records and passes them with a function code to the library's one entry, wynd(). The other
 * functions here end in call(), and their result is the library's return code.
 */
#include "tools/panel_builder/calls.h"

#include "wyn/records/buffer.h"
#include "wyn/records/name_def.h"
#include "wyn/records/window_def.h"

namespace wyn::client {

ReturnCode call(Function code, void* record) { return static_cast<ReturnCode>(wynd(&code, record)); }

// The temporary record lives until the call has returned.
ReturnCode call(Function code) { return call(code, RecordBuffer{null_parm::layout}); }

ReturnCode call_named(Function code, Name name) {
    const RecordBuffer record{name_def::layout};
    record.set(name_def::name, name);
    return call(code, record);
}

RecordBuffer file_record(std::string_view path, FileMode mode, bool shared) {
    RecordBuffer file{file_def::layout};
    file.set(file_def::mode, mode);
    file.set(file_def::share, shared ? YesNo::yes : YesNo::no);
    file.assign(file_def::name, path);
    return file;
}

// The order matters: make_room() sizes the record from len, so len comes before it and the text
// after it.
RecordBuffer buffer_record(std::string_view text) {
    RecordBuffer record{buffer::layout};
    record.set(buffer::len, std::ssize(text));
    record.make_room();
    record.set(buffer::data, text);
    return record;
}

ReturnCode create_file(std::string_view path) {
    return call(Function::create_file, file_record(path, FileMode::write));
}

ReturnCode open_file(std::string_view path, FileMode mode, bool shared) {
    return call(Function::open_file, file_record(path, mode, shared));
}

// The window stays open after this call; closing it is up to the caller.
ReturnCode open_hidden_window(Name name, int cell_width, int cell_height) {
    const RecordBuffer window{window_def::layout};
    window.set(window_def::name, name);
    window.set(window_def::width, 80);
    window.set(window_def::height, 25);
    window.set(window_def::cell_width, cell_width);
    window.set(window_def::cell_height, cell_height);
    window.set(window_def::hide_sw, ShowState::no_window);
    return call(Function::open_window, window);
}

ReturnCode write_from_hidden_window(Function write, const std::function<ReturnCode()>& define, int cell_width,
                                    int cell_height) {
    ReturnCode result = open_hidden_window("$builder", cell_width, cell_height);
    // Nothing was opened, so there is nothing to close.
    if (result != rc::ok) return result;
    result = define();
    if (result == rc::ok) result = call(write);
    // Runs also when define or write fails, and its own result is dropped so that the first
    // failure reaches the caller.
    call(Function::close_window);
    return result;
}

} // namespace wyn::client
