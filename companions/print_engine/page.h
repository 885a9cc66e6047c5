// A panel as a page. Printing spoils the window that it is done through, so each page has one of its own.
#pragma once

#include "windows/owners.h"
#include "wyn/name.h"

namespace wyn::print_engine {

class Page : Pinned {
public:
    // A copy of the panel as it is loaded in some other window, or else as a panel file has it.
    explicit Page(Name panel);
    ~Page();

    // False when there is no such panel.
    explicit operator bool() const { return has_panel_; }
    // Adds it to the document that has been begun on the context.
    bool print(HDC dc) const;

private:
    bool has_window_;
    bool has_panel_;
};

} // namespace wyn::print_engine
