// Running an option dialog on a definition. A dialog cannot show all that a definition may hold, so only the rows
// that the user has changed are written back.
#pragma once

#include "editor/options/option_row.h"

#include <functional>

namespace wyn::editor {

class OptionDialog {
public:
    // Fills the rows that have a target.
    OptionDialog(const OptionLayout& layout, RecordBuffer& definition);

    // Until Escape or a key that stores, which is answered; the edit window is then active again. `on_select` is
    // called whenever a field with program control has been chosen.
    KeyCode run(const std::function<void()>& on_select = {});
    // The same; true when the user has changed something and confirmed it.
    bool changes_definition(const std::function<void()>& on_select = {});

    std::string_view operator[](Text place) const { return dialog_.data()[place]; }
    void show(Text place, std::string_view text) const { dialog_.data().set(place, text); }
    bool is_ticked(Text place) const { return (*this)[place] == "y"; }
    // Since `run` began.
    bool has_changed(Text place) const { return (*this)[place] != slice(opening_data_, place.offset, place.length); }

    // The id of the field that the last key left.
    int last_field() const;

    // Of the place's field, or of one of its radio buttons. A display-only value is not written back.
    void protect(Text place, Protection protection, int button = 0) const;

private:
    void show_row(const OptionRow& row) const;
    void store_row(const OptionRow& row) const;
    void act_on_key(KeyCode pressed) const;
    uint8_t& type_byte(Text place, int button = 0) const;

    OptionLayout layout_;
    RecordBuffer& definition_;
    Dialog dialog_;
    std::string opening_data_;
};

} // namespace wyn::editor
