#include "editor/dialogs/dialog.h"

#include "core/api/call_api_function.h"
#include "core/window_table/window_table.h"

#include <utility>

namespace wyn::editor {

Dialog::Dialog(Name panel, size_t field_length, size_t type_length) : panel_{panel} {
    record_.set(converse_data::field_len_l, static_cast<int32_t>(field_length));
    record_.set(converse_data::type_len_l, static_cast<int32_t>(type_length));
    record_.resize_tail(field_length + type_length);
    fill_bytes(data().part(Part::fixed), ' ');
}

bool Dialog::call_converse() {
    record_.set(converse_data::next_panel, panel_);
    record_.set(converse_data::new_window, is_open_ ? YesNo::unset : YesNo::yes);
    const bool conversed = call_api_function(Function::converse_panel, record_) == rc::ok;
    is_open_ = static_cast<bool>(find_window(panel_));
    return conversed;
}

bool Dialog::open() {
    if (is_open_) return true;
    record_.set(converse_data::display_sw, DisplayMode::open_only);
    call_converse();
    record_.set(converse_data::display_sw, DisplayMode::standard);
    return is_open_;
}

KeyCode Dialog::answered(bool conversed) const {
    if (!conversed || record_[converse_data::key] == key::close) return key::escape;
    return record_[converse_data::key];
}

KeyCode Dialog::converse() { return answered(call_converse()); }

KeyCode Dialog::take_input() {
    if (!is_open_) return converse();
    return answered(call_api_function(Function::get_input, record_) == rc::ok);
}

void Dialog::close() {
    if (std::exchange(is_open_, false) && call_api_function(Function::activate_internal, panel_) == rc::ok)
        call_api_function(Function::close_window);
}

} // namespace wyn::editor
