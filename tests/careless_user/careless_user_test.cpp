// Seeded random keys, clicks, resizes and closes against the examples' panels and the editor: nothing may crash or
// hang. CARELESS_EVENTS and CARELESS_SEED in the environment make a longer or another run.
#include "tests/support/editor_test.h"
#include "tests/support/watchdog.h"

#include <atomic>
#include <random>
#include <thread>

namespace wyn::test {
namespace {

int setting(const char* variable, int usual) {
    char value[16]{};
    return GetEnvironmentVariableA(variable, value, sizeof value) > 0 ? std::atoi(value) : usual;
}

class CarelessUser {
public:
    explicit CarelessUser(std::vector<int> menu_ids) : menu_ids_{std::move(menu_ids)} {}

    // Ends the process after the last event, wherever the library then stands.
    void act() {
        note_progress();
        if (events_left_-- == 0) TerminateProcess(GetCurrentProcess(), testing::Test::HasFailure() ? 1 : 0);
        if (HWND box = open_message_box()) return answer(box);
        // Random input in a file dialog could delete any file on the machine.
        if (HWND dialog = open_dialog()) return answer_box(dialog, IDCANCEL);

        const int choice = below(100);
        if (choice < 25) press_key(key_for(one_of(std::string_view{"0123456789 .,-/abcXYZ~$"})));
        else if (choice < 50) press_special_key();
        else if (choice < 80) click(choice < 54 ? Button::right : Button::left, choice > 76);
        else if (choice < 88) drag();
        else if (choice < 91) turn_wheel(below(5) - 2);
        else if (choice < 96) choose_from_menu();
        else if (choice < 99) resize();
        else PostMessageA(any_window(), WM_CLOSE, 0, 0);
    }

private:
    int below(int limit) { return static_cast<int>(random_() % std::max(limit, 1)); }

    template <class Range>
    typename Range::value_type one_of(const Range& range) {
        return range[below(static_cast<int>(range.size()))];
    }

    static std::vector<HWND> visible_in(HWND parent) {
        std::vector<HWND> windows = windows_in(parent);
        std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
        return windows;
    }

    // Mostly the one in front.
    HWND any_window() {
        const std::vector<HWND> windows = visible_in(nullptr);
        if (windows.empty()) return nullptr;
        return below(10) > 0 ? windows.front() : one_of(windows);
    }

    POINT any_place() {
        HWND window = any_window();
        if (const std::vector<HWND> children = visible_in(window); !children.empty() && below(3) > 0)
            window = one_of(children);
        RECT client{};
        GetClientRect(window, &client);
        return on_screen(window, {below(client.right), below(client.bottom)});
    }

    void answer(HWND box) {
        std::vector<HWND> buttons = visible_in(box);
        std::erase_if(buttons, [](HWND child) { return class_of(child) != "Button"; });
        if (!buttons.empty()) answer_box(box, GetDlgCtrlID(one_of(buttons)));
    }

    void press_special_key() {
        static constexpr std::array keys{
            tab,      tab,       enter,           escape,          space,           backspace,       del,
            ins,      home,      end_key,         left_arrow,      right_arrow,     up_arrow,        down_arrow,
            page_up,  page_down, function_key(1), function_key(2), function_key(3), function_key(9), Key{'C'},
            Key{'V'}, Key{'X'},  Key{'Z'},        Key{'S'},        Key{'A'},        Key{'F'}};
        const Key key = one_of(keys);
        // Alt with Tab, Escape or the space bar belongs to Windows.
        const bool with_alt = key.virtual_key >= 'A' && below(4) == 0;
        press_key({key.virtual_key, below(6) == 0, below(6) == 0, with_alt});
    }

    void click(Button button, bool twice) {
        move_mouse(any_place());
        for (int press = 0; press < (twice ? 2 : 1); ++press) {
            press_button(button, press > 0);
            release_button(button);
        }
    }

    void drag() {
        const POINT from = any_place();
        move_mouse(from);
        press_button(Button::left);
        move_mouse({from.x + below(200) - 100, from.y + below(120) - 60});
        release_button(Button::left);
    }

    void choose_from_menu() {
        if (HWND window = any_window(); GetMenu(window) != nullptr)
            PostMessageA(window, WM_COMMAND, one_of(menu_ids_), 0);
    }

    void resize() {
        HWND window = any_window();
        if (below(8) == 0) ShowWindow(window, one_of(std::array{SW_MINIMIZE, SW_MAXIMIZE}));
        if (IsIconic(window) || below(2) == 0) ShowWindow(window, SW_RESTORE);
        const bool tiny = below(5) == 0;
        MoveWindow(window, below(200), below(200), tiny ? below(150) : 400 + below(600),
                   tiny ? below(100) : 300 + below(450), TRUE);
    }

    std::vector<int> menu_ids_;
    int events_left_ = setting("CARELESS_EVENTS", 150);
    std::mt19937 random_{static_cast<uint32_t>(setting("CARELESS_SEED", 1))};
};

std::atomic<bool> acted = false;

// Some loops of Windows' own give the user no turn. Scroll bars follow the mouse until the button's release, and
// one that has missed it waits for the next. A caption pressed with the right button holds the mouse until that
// button's release, and no key ends the wait. A move or size from the keyboard loses the mouse to a menu that Alt
// and a letter open in it, and then goes on until Escape. A user who sees nothing happen lets go of the buttons,
// and then presses Escape.
void get_out_when_no_turn_comes() {
    std::thread{[desktop = GetThreadDesktop(GetCurrentThreadId())] {
        SetThreadDesktop(desktop);
        for (int missed = 0;; Sleep(2000)) {
            missed = acted.exchange(false) ? 0 : missed + 1;
            if (missed > 0) {
                release_button(Button::left);
                release_button(Button::right);
            }
            if (missed > 1) press_key(escape);
        }
    }}.detach();
}

// The program runs, again and again, in a second process, which the user ends.
void survive(const std::vector<int>& menu_ids, const std::function<void()>& program) {
    if (process_role().empty()) {
        const OtherProcess victim{"victim"};
        for (; victim.running(); Sleep(100)) note_progress();
        EXPECT_TRUE(victim.passes());
        return;
    }
    CarelessUser careless{menu_ids};
    user().keeps_doing([&] {
        acted = true;
        careless.act();
    });
    get_out_when_no_turn_comes();
    while (!testing::Test::HasFailure()) program();
}

// As the COBOL programs do it, but with the data in front of a no-access page.
void run_example(const std::string& file, Name panel, size_t data_length) {
    static const Guarded fields{std::string(data_length, '\0')};
    configure("VST", "1");
    ASSERT_EQ(open_file(build_folder() + "\\..\\examples\\" + file), rc::ok);
    const RecordBuffer window{window_def::layout};
    window.set(window_def::panel_name, panel);
    ASSERT_EQ(call(Function::open_window, window), rc::ok);
    call_named(Function::activate_panel, panel);
    call(Function::set_panel_fields, fields.address());

    const RecordBuffer data{converse_data::layout};
    do {
        data.set(converse_data::next_panel, panel);
        ASSERT_EQ(call(Function::converse_panel, data), rc::ok);
    } while (data[converse_data::key] != key::close && data[converse_data::key] != key::escape);
    call(Function::close_window);
    call(Function::end_session);
}

TEST(CarelessUser, CannotBreakTheCustomerForm) {
    survive({0}, [] { run_example("customer.pan", "CUSTOMER", 70); });
}

TEST(CarelessUser, CannotBreakTheOrderScreen) {
    survive({501, 502, 503}, [] { run_example("orders.pan", "ORDER", 41 + 50 * 39); });
}

TEST(CarelessUser, GetsOutOfAMoveThatAMenuKeyInterrupted) {
    const auto turn = [](std::function<void()> action) {
        return [action = std::move(action)] {
            acted = true;
            action();
        };
    };
    const auto order_screen = [] { return window_titled("Order entry"); };
    user()
        .does(turn([=] {
            get_out_when_no_turn_comes();
            PostMessageA(order_screen(), WM_SYSCOMMAND, SC_MOVE, 0);
        }))
        .does(turn([] { press_key(alt + 'Q'); }))
        .does(turn([=] { PostMessageA(order_screen(), WM_CLOSE, 0, 0); }));
    run_example("orders.pan", "ORDER", 41 + 50 * 39);
    EXPECT_TRUE(user().finished());
}

class CarelessDesigner : public EditorTest {
protected:
    // The first process has no use for the user.
    void TearDown() override {}

    PanelBuilder& panel_with_some_of_everything() {
        panel().label("Name").at(0, 2);
        panel().entry("NAME");
        panel().custom("AMOUNT").picture("ZZ9.99");
        panel().radio_button("A", "One", "1");
        panel().radio_button("B", "Two", "2");
        panel().group({"A", "B"}).frame("Choice").at(4, 1).size(24, 5);
        panel().combo_box("KIND", {"Red", "Green"}).at(1, 28);
        panel().entry("LINE").at(7, 28).size(20, 1);
        panel().repeat({"LINE"}, 20, 4);
        panel().button("OK", key::enter).at(12, 2);
        return panel();
    }
};

TEST_F(CarelessDesigner, CannotBreakTheEditor) {
    using namespace editor::menu_id;
    std::vector<int> commands{add_subpanel, help_index};
    const std::pair<int, int> ranges[] = {
        {open_panel, import},       {add_static, repeat_items}, {first_item_dialog, last_item_dialog},
        {new_group, delete_repeat}, {appearance, sizing},       {editor::menu_id::test, show_subpanels},
        {about, property_help},     {cut, select_all}};
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id) commands.push_back(id);
    if (process_role().empty()) store(panel_with_some_of_everything());
    survive(commands, [this] {
        call_block().assign(editor_call::file_name, user_file);
        call_block().set(editor_call::panel_name, "MAIN");
        ASSERT_EQ(call_editor(), rc::ok);
    });
}

} // namespace
} // namespace wyn::test
