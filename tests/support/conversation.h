// A panel, a window for it, and a program's converse record and areas. Describe the panel first; the record
// and the areas are made when they are first used, each in front of a no-access page.
#pragma once

#include "tests/support/guarded.h"
#include "tests/support/user.h"
#include "tools/panel_builder/panel_builder.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/window_def.h"

#include <memory>

namespace wyn::test {

class Conversation {
public:
    explicit Conversation(Name name);

    client::PanelBuilder& panel() { return panel_; }
    // What OPEN-WINDOW will be given. Its size, cells and title are the panel's unless they are set here.
    RecordBuffer& window_record() { return window_; }

    // Opens the window, which has the panel's name, and defines the panel in it. Done once; the two below call it.
    void open();
    // CONVERSE-PANEL without input.
    void display();
    // CONVERSE-PANEL; answers KEY.
    KeyCode converse();

    // The converse record. The field area lies behind it and begins as binary zeros.
    RecordView data();
    Bytes field_area();
    // These two are given to the library only if the test has used them.
    Bytes colour_area();
    Bytes type_area();

    std::string value_of(std::string_view field, int occurrence = 1);
    void set_value(std::string_view field, std::string_view value, int occurrence = 1);
    int id_of(std::string_view field) { return panel_.field(field).id(); }

    HWND window_handle() const;
    // Null for a field that the library draws itself. Occurrences count the rows on the screen.
    HWND control(std::string_view field, int occurrence = 1);
    // Of a field in the window's client area.
    RECT rectangle(std::string_view field, int occurrence = 1);
    // For the user: `user().clicks(on("OK"))`.
    Place on(std::string_view field, int occurrence = 1);
    Place on_cell(int row, int col) const;

private:
    client::PanelBuilder panel_;
    RecordBuffer window_{window_def::layout};
    bool opened_ = false;
    std::unique_ptr<Guarded> record_, colours_, types_;
};

} // namespace wyn::test
