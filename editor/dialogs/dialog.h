// One of the editor's dialogs: a panel of wyn.pan, conversed in a window of its own over field data of its own.
// The window opens with the first converse and closes with this object.
#pragma once

#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/converse_data.h"

namespace wyn::editor {

// A value's place in a dialog's field data. The dialog's code and the source of its panel share these.
constexpr Text dialog_item(int offset, int length) {
    return {Part::fixed, static_cast<uint16_t>(offset), static_cast<uint16_t>(length)};
}

class Dialog {
public:
    // The field data begins as blanks, the type area as binary zeros.
    Dialog(Name panel, size_t field_length, size_t type_length = 0);
    ~Dialog() { close(); }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Opens the window without taking input, for a dialog that adjusts its panel first.
    bool open();
    // Answers KEY. The close box, and a dialog that cannot be shown, answer Escape.
    KeyCode converse();
    // The same, as GET-INPUT: the panel stays as it is shown and only the cursor moves.
    KeyCode take_input();
    void close();

    // The converse record.
    const RecordBuffer& record() const { return record_; }
    // The field data, for items made by dialog_item.
    RecordView data() const { return RecordView::plain(converse_data::areas(record_.view()).field); }
    Bytes types() const { return converse_data::areas(record_.view()).type; }

private:
    bool call_converse();
    KeyCode answered(bool conversed) const;

    Name panel_;
    RecordBuffer record_{converse_data::layout};
    bool is_open_ = false;
};

} // namespace wyn::editor
