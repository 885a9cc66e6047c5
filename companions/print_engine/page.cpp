/*
 * Prints one panel as one page by calling WYN itself. A Page opens a window that is set not to
 * show and reads the panel into it; print then has WYN draw that panel on the printer's context,
 * between StartPage and EndPage. The destructor closes the window, and only if it was opened.
 */
#include "companions/print_engine/page.h"

#include "wyn/entry.h"
#include "wyn/function_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/name_def.h"
#include "wyn/records/print_request.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"
#include "wyn/return_codes.h"

namespace wyn::print_engine {
namespace {

bool succeeds(Function code, void* record) { return wynd(&code, record) == rc::ok; }

bool open_page_window() {
    const RecordBuffer window{window_def::layout};
    window.set(window_def::name, "$hvbpage");
    window.set(window_def::width, 80);
    window.set(window_def::height, 25);
    window.set(window_def::colr, colr::window);
    window.set(window_def::hide_sw, ShowState::no_window);
    return succeeds(Function::open_window, window.address());
}

bool read_page_panel(Name panel) {
    const RecordBuffer record{name_def::layout};
    record.set(name_def::name, panel);
    return succeeds(Function::read_panel, record.address());
}

} // namespace

// The members are initialised in the order of their declaration, window first. Without a window
// the read is skipped, as it would otherwise go to whatever window is current.
Page::Page(Name panel) : has_window_{open_page_window()}, has_panel_{has_window_ && read_page_panel(panel)} {}

Page::~Page() {
    if (has_window_) succeeds(Function::close_window, RecordBuffer{null_parm::layout}.address());
}

bool Page::print(HDC dc) const {
    if (StartPage(dc) <= 0) return false;
    // The request carries only the handle, so the screen's context has to live until the call is
    // over.
    const WindowDc screen{nullptr};
    std::array<uint8_t, print_request::size> block{};
    const RecordView request = print_request::view(block.data());
    request.set(print_request::dc, dc);
    request.set(print_request::reference_dc, screen.get());
    succeeds(Function::print_panel_dc, block.data()); // it reports nothing
    return EndPage(dc) > 0;
}

} // namespace wyn::print_engine
