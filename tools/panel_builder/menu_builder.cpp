#include "tools/panel_builder/menu_builder.h"

#include "tools/panel_builder/calls.h"

namespace wyn::client {

MenuBuilder::MenuBuilder(Name name) {
    record_.set(menu_def::name, name);
    record_.resize(Part::variable, 0);
}

RecordView MenuBuilder::last_option() const { return menu_def::option(record_, record_[menu_def::option_cnt] - 1); }

MenuBuilder& MenuBuilder::option(int id, std::string_view text, KeyCode accelerator) {
    record_.add(menu_def::option_cnt, 1);
    record_.resize(Part::variable, record_[menu_def::option_cnt] * menu_def::option_size(record_));
    const RecordView option = last_option();
    option.set(menu_option::id, id);
    option.set(menu_option::ownr_id, open_submenus_.empty() ? 0 : open_submenus_.back());
    option.set(menu_option::acc_key, accelerator);
    option.set(menu_option::text, text);
    return *this;
}

MenuBuilder& MenuBuilder::submenu(int id, std::string_view text) {
    option(id, text).last_option().set(menu_option::type, MenuOptionType::submenu);
    open_submenus_.push_back(id);
    return *this;
}

MenuBuilder& MenuBuilder::end() {
    open_submenus_.pop_back();
    return *this;
}

MenuBuilder& MenuBuilder::separator() {
    option(next_separator_id_++, "").last_option().set(menu_option::type, MenuOptionType::separator);
    return *this;
}

ReturnCode MenuBuilder::define() const { return call(Function::set_menu_def, record_); }

ReturnCode MenuBuilder::write() const {
    return write_from_hidden_window(Function::write_menu, [this] { return define(); });
}

} // namespace wyn::client
