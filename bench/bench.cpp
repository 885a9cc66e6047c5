// Each figure is a ratio of two medians taken turn about in one run, so it says little about the machine.
#include "tools/panel_builder/calls.h"
#include "tools/panel_builder/panel_builder.h"
#include "windows/owners.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/window_def.h"

#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace wyn::client {
namespace {

using Work = std::function<void()>;
// Does the work once, and answers the milliseconds of the part that counts.
using Trial = std::function<double()>;

constexpr int columns = 20, field_width = 60, field_height = 20, value_length = 6;

// Empties the queue and returns at once when nothing is left, so it never waits for input. Windows
// makes WM_PAINT only when no other message is pending, so draining the queue also gets
// outstanding painting done.
void dispatch_messages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
}

// The first drain keeps messages left by an earlier trial out of this one's time. The second lies
// before the clock is read again, so painting and posted messages that the work brings about are
// counted with it.
double timed(const Work& work) {
    dispatch_messages();
    const auto start = std::chrono::steady_clock::now();
    work();
    dispatch_messages();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

// Takes a copy, since sorting reorders it, and needs at least one value. Of 15 values it gives the
// one at index 7; of an even number, the upper of the middle two.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void report(const char* work, double measured, double against, const char* unit, double limit) {
    // With nothing to compare against, two zeros count as equal, while any growth from zero is
    // infinite and so misses every finite limit. Otherwise 1.3 against 1.0 gives 1.30, which
    // misses a limit of 1.25; a ratio equal to the limit passes.
    const double ratio = against > 0 ? measured / against : (measured > 0 ? HUGE_VAL : 1);
    std::printf("%-52s %10.3f %10.3f %-3s %5.2f  (at most %.2f)%s\n", work, measured, against, unit, ratio, limit,
                ratio > limit ? "  MISSED" : "");
    // Output to a pipe or file is buffered, so without this the figures already taken would be
    // lost if a later measurement crashed.
    std::fflush(stdout);
}

// The two trials alternate within each round, so that a machine that slows down or speeds up
// during the run affects both sides alike. It takes at least one round, as median cannot work on
// an empty list.
void compare(const char* work, const Trial& measured, const Trial& against, int rounds, double limit) {
    std::vector<double> of_measured, of_against;
    while (rounds-- > 0) {
        of_measured.push_back(measured());
        of_against.push_back(against());
    }
    report(work, median(of_measured), median(of_against), "ms", limit);
}

// Field 3 in round 2 gets 100023. The text keeps the six characters of value_length as long as
// field * 7 + round stays below 900,000, and a new round alters the value of each field.
std::string value_for(int field, int round) { return std::to_string(100'000 + field * 7 + round); }

// Rounds up to whole rows: 200 fields take 10 rows and 200 units, 201 fields take 11 rows and 220.
int height_for(int fields) { return (fields + columns - 1) / columns * field_height; }

// A panel of the current file in a window of its own, with the program's record and data.
class Screen {
public:
    explicit Screen(PanelBuilder panel) : name_{panel.name()} {
        const size_t length = panel.lay_out().length;
        panel.write();
        record_.set(converse_data::field_len_l, static_cast<int32_t>(length));
        // The tail must have its length before change_values runs, because that loop goes by the
        // tail's size and would fill nothing in an empty one.
        record_.resize_tail(length);
        change_values();
    }

    void open() {
        const RecordBuffer window{window_def::layout};
        window.set(window_def::panel_name, name_);
        call(Function::open_window, window);
        converse(WaitMode::no_input);
    }

    void change_values() {
        ++round_;
        // The tail is treated as values of six bytes laid end to end, so offset 12 belongs to
        // field 2.
        for (size_t at = 0; at < record_.tail().size(); at += value_length)
            copy_padded(slice(record_.tail(), at, value_length),
                        value_for(static_cast<int>(at / value_length), round_));
    }

    void converse(WaitMode wait = WaitMode::standard) {
        // The record is kept from call to call, so both items are set each time; otherwise the
        // wait mode of the previous converse would still be in it.
        record_.set(converse_data::next_panel, name_);
        record_.set(converse_data::wait_sw, wait);
        call(Function::converse_panel, record_);
    }

    // The keys are in the buffer before the converse that is to read them. Both callers end theirs
    // with enter, as nobody sits at the keyboard to finish a standard converse.
    void press(const std::vector<int>& keys) {
        call(Function::set_keyboard_buffer, buffer_record(words(keys)));
        converse();
    }

    void activate() const { call_named(Function::activate_window, name_); }

    void close() const {
        // close_window is given no name, so this window has to be made the active one first.
        activate();
        call(Function::close_window);
    }

    // Closing comes after the clock has stopped, and leaves the next trial to open its window
    // afresh.
    double first_display() {
        const double time = timed([this] { open(); });
        close();
        return time;
    }

private:
    Name name_;
    RecordBuffer record_{converse_data::layout};
    int round_ = 0;
};

PanelBuilder form_of(int fields) {
    PanelBuilder panel{Name{"F" + std::to_string(fields)}};
    panel.cell(1, 1).size(columns * field_width, height_for(fields)).with(panel_def::row, 0).with(panel_def::col, 0);
    for (int i = 0; i < fields; ++i) {
        FieldBuilder& field = panel.entry("F" + std::to_string(i)).length(value_length);
        // The division comes before the multiplication and drops the remainder: field 45 is in row
        // 2, column 5, so 40 down and 300 across.
        field.at(i / columns * field_height, i % columns * field_width).size(field_width, field_height);
    }
    return panel;
}

PanelBuilder table_of(int rows) {
    PanelBuilder panel{Name{"T" + std::to_string(rows)}};
    panel.entry("LEFT").length(value_length).at(1, 2).size(20, 1);
    panel.entry("RIGHT").length(value_length).at(1, 22).size(20, 1);
    panel.repeat({"LEFT", "RIGHT"}, rows, 20);
    return panel;
}

// The same window and controls as form_of gives.
class HandMadeForm {
public:
    void open(int fields) {
        // The extra two pixels make room for a border of one pixel on each side, which leaves the
        // client area the exact size of the grid.
        window_ = CreateWindowExA(0, "hand made", "", WS_POPUP | WS_BORDER, 0, 0, columns * field_width + 2,
                                  height_for(fields) + 2, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(window_, SW_SHOW);
        for (int i = 0; i < fields; ++i) {
            HWND entry =
                CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                                i % columns * field_width, i / columns * field_height, field_width, field_height,
                                window_, nullptr, nullptr, nullptr);
            SendMessageA(entry, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
            entries_.push_back(entry);
        }
        show_new_values();
        // Relies on there being at least one field.
        SetFocus(entries_.front());
    }

    void show_new_values() {
        ++round_;
        int field = 0;
        for (HWND entry : entries_) SetWindowTextA(entry, value_for(field++, round_).c_str());
    }

    // SetWindowPos also activates the window, as SWP_NOACTIVATE is not given.
    void activate() const { SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

    // Destroying the window destroys its child controls too. Their handles are then stale and must
    // go from the list, to which the next open appends.
    void close() {
        DestroyWindow(window_);
        entries_.clear();
    }

    // Has to run before the first open, which finds the class by its name.
    static void register_class() {
        WNDCLASSA plain{};
        plain.lpfnWndProc = DefWindowProcA;
        plain.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        plain.lpszClassName = "hand made";
        RegisterClassA(&plain);
    }

private:
    HWND window_ = nullptr;
    std::vector<HWND> entries_;
    int round_ = 0;
};

void measure_display() {
    constexpr int fields = 200;
    Screen ours{form_of(fields)};
    HandMadeForm theirs;
    HandMadeForm::register_class();
    const auto by_hand = [&] {
        const double time = timed([&] { theirs.open(fields); });
        theirs.close();
        return time;
    };
    compare(
        "first display of 200 fields / by hand", [&] { return ours.first_display(); }, by_hand, 15, 1.25);

    ours.open();
    theirs.open(fields);
    // Both windows stay open and lie over each other, so each side brings its own to the front
    // before its clock starts; a covered window would have little to paint. Our values are also
    // changed beforehand, which leaves the converse alone in the time.
    const auto ours_again = [&] {
        ours.activate();
        ours.change_values();
        return timed([&] { ours.converse(WaitMode::no_input); });
    };
    const auto theirs_again = [&] {
        theirs.activate();
        return timed([&] { theirs.show_new_values(); });
    };
    compare("showing new values / SetWindowText loop", ours_again, theirs_again, 31, 1.25);
    theirs.close();
    ours.close();
}

// Dividing by the number of fields makes the two sizes comparable: 60 ms for 1,000 fields and 5 ms
// for 100 are 0.06 and 0.05, a ratio of 1.2. A cost that grows faster than the number of fields
// pushes the ratio up.
void measure_many_fields() {
    Screen large{form_of(1000)}, small{form_of(100)};
    compare(
        "first display, per field: 1,000 fields / 100", [&] { return large.first_display() / 1000; },
        [&] { return small.first_display() / 100; }, 7, 1.5);
}

void measure_scrolling() {
    // Two pages down and two up bring the table back to where it was, so each trial starts alike.
    // The time is divided by the four scrolls; the enter that ends the converse is included on
    // both sides.
    const auto page_scroll = [](Screen& table) {
        table.activate();
        return timed([&] { table.press({key::pgdn, key::pgdn, key::pgup, key::pgup, key::enter}); }) / 4;
    };
    Screen large{table_of(30'000)}, small{table_of(100)};
    large.open();
    small.open();
    compare(
        "a page scroll: 30,000 rows / 100", [&] { return page_scroll(large); }, [&] { return page_scroll(small); }, 61,
        1.1);
    small.close();
    large.close();
}

double kilobytes_in_use() {
    std::array<HANDLE, 64> heaps{};
    size_t bytes = 0;
    // Each walk starts from a zeroed entry, because a null lpData tells HeapWalk to begin at the
    // heap's first block. Only busy blocks count, so memory that was freed but kept by the heap
    // does not look like a leak.
    for (HANDLE heap : std::span{heaps}.first(GetProcessHeaps(heaps.size(), heaps.data())))
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);)
            if ((block.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) bytes += block.cbData;
    return static_cast<double>(bytes) / 1024;
}

// The kernel's handles, the thread's windows, and the GDI objects and device contexts that the library holds.
double live_handles() {
    int windows = 0;
    // The new total doubles as the return value: it is never zero here, and so tells
    // EnumThreadWindows to go on.
    const auto count = [](HWND, LPARAM total) -> BOOL { return ++*reinterpret_cast<int*>(total); };
    EnumThreadWindows(GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&windows));
    DWORD kernel = 0;
    GetProcessHandleCount(GetCurrentProcess(), &kernel);
    return static_cast<double>(kernel) + owned_handle_count + windows;
}

void measure_leaks() {
    Screen form{form_of(10)};
    const auto rounds = [&](int count) {
        while (count-- > 0) {
            form.open();
            form.press({key::tab, key::enter});
            form.close();
        }
        // Messages still waiting could hold resources, so they are dealt with before anything is
        // counted.
        dispatch_messages();
    };
    // What is allocated once, on first use, falls into these ten rounds and so into the figures
    // compared against. The 990 that follow make 1,000, and something left behind in each of them
    // would add up.
    rounds(10);
    const double memory = kilobytes_in_use(), handles = live_handles();
    rounds(990);
    report("memory: after 1,000 rounds / after 10", kilobytes_in_use(), memory, "KB", 1.05);
    report("live handles: after 1,000 rounds / after 10", live_handles(), handles, "", 1.05);
}

void measure_loading() {
    const auto make_file = [](const char* path, int panels) {
        create_file(path);
        // The panels are the same form under different names, so the files differ in how many
        // panels they hold and not in what a panel costs to load.
        for (int i = 0; i < panels; ++i) form_of(20).with(panel_def::name, Name{"P" + std::to_string(i)}).write();
    };
    make_file("large.pan", 4000);
    make_file("small.pan", 10);
    open_hidden_window();
    // Opening the file and clearing the window lie outside the clock, which leaves the reading of
    // one panel.
    const auto load = [](const char* path, Name panel) {
        open_file(path);
        const double time = timed([&] { call_named(Function::read_panel, panel); });
        call(Function::clear_window);
        return time;
    };
    compare(
        "loading a panel: from a file of 4,000 / of 10", [&] { return load("large.pan", "P2345"); },
        [&] { return load("small.pan", "P5"); }, 501, 1.5);
}

} // namespace
} // namespace wyn::client

int main() {
    using namespace wyn::client;
    // Each Screen writes its panel to the current file, so there has to be one before the first
    // measurement.
    create_file("bench.pan");
    measure_display();
    measure_many_fields();
    measure_scrolling();
    measure_leaks();
    // Loading goes last because it switches to files of its own and leaves its hidden window open.
    measure_loading();
    call(wyn::Function::end_session);
}
