// The fixture for tests that start a COBOL program and drive it from outside, with real keys and clicks.
#pragma once

#include "tests/support/library_test.h"

namespace wyn::test {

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

} // namespace wyn::test
