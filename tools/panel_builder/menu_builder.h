// Describing a menu in C++, in the order in which it reads on the screen:
//     MenuBuilder menu{"MAINMENU"};
//     menu.submenu(10, "~File").option(11, "~Save", key::ctrl_s).separator().option(12, "E~xit").end();
#pragma once

#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/menu_def.h"
#include "wyn/return_codes.h"

#include <vector>

namespace wyn::client {

class MenuBuilder {
public:
    explicit MenuBuilder(Name name);

    // The options up to the matching end() belong to it.
    MenuBuilder& submenu(int id, std::string_view text);
    MenuBuilder& end();
    MenuBuilder& option(int id, std::string_view text, KeyCode accelerator = key::none);
    MenuBuilder& separator();

    // The option added last, to be read and written with the items of menu_option.
    RecordView last_option() const;
    const RecordBuffer& record() const { return record_; }

    // Gives the current window this menu.
    ReturnCode define() const;
    // Defines it in a hidden window of its own and writes it to the current panel file.
    ReturnCode write() const;

private:
    RecordBuffer record_{menu_def::layout};
    std::vector<int> open_submenus_;
    int next_separator_id_ = 900;
};

} // namespace wyn::client
