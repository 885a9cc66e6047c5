// Real COBOL programs on the real DLL, driven from outside with real keys and clicks.
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class CobolProgram : public testing::Test {
protected:
    // The program lies at that path below the build's top folder; its panel file lies beside it.
    void start(const std::string& path) {
        const std::string program = build_folder() + "\\..\\" + path;
        set_environment("PATH", build_folder().c_str());
        configure("DIR", (".;" + program.substr(0, program.rfind('\\'))).c_str());
        process_ = std::make_unique<Process>('"' + program + ".exe\"");
    }

    void wait_for_window(std::string_view title) {
        ASSERT_TRUE(eventually([&] {
            return (window_ = window_titled(title)) != nullptr && focus() != nullptr && class_of(focus()) == "Edit";
        }));
    }

    HWND focus() const {
        GUITHREADINFO state{};
        state.cbSize = sizeof state;
        GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &state);
        return state.hwndFocus;
    }

    // The program is another process: all we know of its progress is what shows.
    void type(std::string_view text) const {
        for (const char character : text) press_key(key_for(character));
        ASSERT_TRUE(eventually([&] { return text_of(focus()) == text; })) << text_of(focus()) << " for " << text;
    }

    void move_on(Key key) const {
        HWND before = focus();
        press_key(key);
        ASSERT_TRUE(eventually([&] { return focus() != before && focus() != nullptr; }));
    }

    static void click(POINT place) {
        move_mouse(place);
        press_button(Button::left);
        release_button(Button::left);
    }

    HWND showing(std::string_view text) const {
        HWND control = nullptr;
        EXPECT_TRUE(eventually([&] { return (control = window_titled(text, window_)) != nullptr; })) << text;
        return control;
    }

    void tick(std::string_view caption) const {
        HWND button = showing(caption);
        click(centre_of(button));
        ASSERT_TRUE(eventually([&] { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; })) << caption;
    }

    static void acknowledge(std::string_view message) {
        ASSERT_TRUE(eventually([] { return open_message_box() != nullptr; }));
        EXPECT_NE(message_of(open_message_box()).find(message), std::string::npos) << message_of(open_message_box());
        answer_box(open_message_box(), IDOK);
        ASSERT_TRUE(eventually([] { return open_dialog() == nullptr; }));
    }

    std::string output_at_end() const {
        EXPECT_EQ(process_->wait(), 0);
        return process_->output();
    }

    std::unique_ptr<Process> process_;
    HWND window_ = nullptr;
};

TEST_F(CobolProgram, CreatesAPanelFileAndReadsItsPanelBack) {
    start("tests\\round_trip");
    EXPECT_TRUE(output_at_end().starts_with("Written by COBOL")) << process_->output();
}

TEST_F(CobolProgram, TheCustomerFormHandsBackWhatWasTypedAndClicked) {
    start("examples\\customer");
    ASSERT_NO_FATAL_FAILURE(wait_for_window("New customer"));
    for (const char* value : {"Ada Lovelace", "London", "12/10/2015", "2500.5"}) {
        type(value);
        move_on(tab);
    }
    type("26");
    HWND discount = focus();
    press_key(tab);
    acknowledge("out of range");
    ASSERT_TRUE(eventually([&] { return focus() == discount; }));
    press_key(backspace);
    press_key(backspace);
    type("15");
    tick("Credit &card");
    tick("Send the &newsletter");
    click(centre_of(showing("OK")));

    EXPECT_EQ(output_at_end(), "Name:       Ada Lovelace\nCity:       London\nSince:      2015/12/10\n"
                               "Credit:     2,500.50\nDiscount:   15\nPayment:    C\nNewsletter: y\n");
}

TEST_F(CobolProgram, TheOrderScreenChangesALineThatWasOutOfView) {
    start("examples\\orders");
    ASSERT_NO_FATAL_FAILURE(wait_for_window("Order entry"));
    showing("507.00");
    EXPECT_EQ(window_titled("RP-011", window_), nullptr);

    HWND first_item = showing("RP-001");
    click(centre_of(first_item));
    ASSERT_TRUE(eventually([&] { return focus() == first_item; }));
    press_key(page_down);
    HWND description = showing("Mooring rope, 11 m");
    click(centre_of(description));
    ASSERT_TRUE(eventually([&] { return focus() == description; }));
    move_on(tab);
    type("10");

    click(centre_of(showing("Total")));
    showing("793.00");
    press_key(alt + 'F');
    press_key(Key{'S'});
    ASSERT_TRUE(eventually([&] { return process_->output().find("Total: 793.00") != std::string::npos; }));
    PostMessageA(window_, WM_CLOSE, 0, 0);

    EXPECT_NE(output_at_end().find("10 RP-010 Mooring rope, 10 m      002       32.50\n"
                                   "11 RP-011 Mooring rope, 11 m      010       35.75\n"),
              std::string::npos)
        << process_->output();
}

} // namespace
} // namespace wyn::test
