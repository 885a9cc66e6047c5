/*
 * Tests picture fields that have windows of their own, and the hints that appear over fields. The
 * mouse steps queued in user() run while converse waits, so what is seen only during a press or a
 * hover is checked inside those steps, and keys and values after converse returns. Drawing is
 * judged by single pixels and hints by looking for their window. Tests that depend on the timing
 * of a hint wait for its window or its state, not for a fixed time.
 */
#include "tests/controls/images/image_fixture.h"
#include "tests/support/looks.h"
#include "windows/field_windows/hints.h"

namespace wyn::test {
namespace {

class FieldWindows : public ImageTest {
protected:
    FieldWindows() { panel().control_keys({key::f2}); }

    // The builder is handed back so that a test can add to these settings. The help key is what a
    // click on the button returns.
    FieldBuilder& button(std::string_view name, FieldType type = FieldType::bitmap_push_button) {
        return image(name, {"red.bmp"}, type)
            .with(field_def::curs_skip, Usage::windowed)
            .with(field_def::help_key, key::f2);
    }

    // A pressed button shows the shadow colour at its left edge, which is where this pixel lies.
    bool looks_pressed(std::string_view field) { return pixel(field, 0, 10) == GetSysColor(COLOR_BTNSHADOW); }

    HWND hint_window() {
        // Hints are looked for among the top-level windows, not the panel's children, and a hidden
        // one counts as no hint.
        for (const HWND window : windows_in(nullptr))
            if (class_of(window).starts_with("ICO") && IsWindowVisible(window)) return window;
        return nullptr;
    }
};

TEST_F(FieldWindows, AFramedButtonsWindowIsAPixelLargerAllRound) {
    button("PLAIN");
    button("FRAMED").with(field_def::bor_type, Border::button_square);
    display();

    const RECT plain = rectangle_of(control("PLAIN"));
    const RECT framed = rectangle_of(control("FRAMED"));
    EXPECT_EQ(plain.bottom - plain.top, 48);
    // One pixel of frame above and one below turn 48 into 50. Field positions count from inside
    // the frame, so the frame itself is at -1.
    EXPECT_EQ(framed.bottom - framed.top, 50);
    EXPECT_EQ(pixel("FRAMED", -1, 10), black);
    EXPECT_EQ(pixel("FRAMED", 32, 16), red);
    EXPECT_EQ(windows_in(window_handle()).size(), 2U);
}

TEST_F(FieldWindows, ItsGroundIsClearedBeforeItIsDrawnUnlessItAsksNotToBe) {
    const uint8_t blue_ground = define_colour(black, blue);
    button("CLEARED", FieldType::bitmap).with(field_def::colr, blue_ground);
    button("KEPT", FieldType::bitmap).with(field_def::colr, blue_ground).with(field_def::no_icon_background_clear);
    display();
    for (const char* name : {"CLEARED", "KEPT"}) {
        const HDC dc = GetDC(control(name));
        const RECT all{0, 0, 80, 48};
        SetDCBrushColor(dc, green);
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        ReleaseDC(control(name), dc);
        // Without RDW_ERASE the window is painted again but not asked to erase, so any blue over
        // the green comes from the field's own drawing. The pixel checked below lies outside the
        // picture.
        RedrawWindow(control(name), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    EXPECT_EQ(pixel_at(control("CLEARED"), 78, 46), blue);
    EXPECT_EQ(pixel_at(control("KEPT"), 78, 46), green);
}

TEST_F(FieldWindows, APressGivesItsKeyOnlyWhenItEndsOnTheButton) {
    button("GO");
    // The step runs after this lambda has returned, so it takes a copy of pressed.
    const auto expect_pressed = [&](bool pressed) { return [=, this] { EXPECT_EQ(looks_pressed("GO"), pressed); }; };
    user().points_at(on("GO")).does([] { press_button(Button::left); }).does(expect_pressed(true));
    user().does([&] { EXPECT_EQ(pixel("GO", 48, 32), red) << "the picture moves with the press"; });
    // While the button is held, the picture follows the pointer: up outside, down again on return.
    // The release then happens outside, so the Escape is the first key that converse sees.
    user().points_at(on_cell(10, 30)).does(expect_pressed(false)).points_at(on("GO")).does(expect_pressed(true));
    user().points_at(on_cell(10, 30)).does([] { release_button(Button::left); }).presses(escape);
    EXPECT_EQ(converse(), key::escape);

    user().clicks(on("GO"));
    EXPECT_EQ(converse(), key::f2);
    EXPECT_FALSE(looks_pressed("GO"));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FieldWindows, NeitherAGreyedButtonNorAHoveringPointerGivesAKey) {
    button("GREY").with(field_def::output, Protection::greyed);
    button("FLAT").with(field_def::bor_type, Border::button_dynamic);
    // The steps run inside converse, while this variable is still alive, so they can share it by
    // reference.
    COLORREF at_rest = 0;
    user().clicks(on("GREY")).does([&] { at_rest = pixel("FLAT", 0, 10); });
    user().points_at(on("FLAT")).does([&] { EXPECT_NE(pixel("FLAT", 0, 10), at_rest); });
    user().points_at(on_cell(10, 30)).does([&] { EXPECT_EQ(pixel("FLAT", 0, 10), at_rest); }).presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

// The click stands for the group's input field, but it is the picture that comes up again.
TEST_F(FieldWindows, APictureOfAGroupSendsTheCursorToItsInputAndComesUp) {
    button("GO");
    panel().entry("NAME").at(10, 1).length(5);
    panel().group({"GO", "NAME"});
    user().clicks(on("GO"));
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("NAME"));
    EXPECT_FALSE(looks_pressed("GO"));
}

TEST_F(FieldWindows, ADoubleClickIsReportedAfterItsFirstClick) {
    button("GO").with(field_def::output, Protection::none);
    panel().control_keys({key::double_click}).with(panel_def::double_click_not_enter);
    user().double_clicks(on("GO"));
    // The first click has already given its own key, so the double click needs a second converse.
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(converse(), key::double_click);
}

TEST_F(FieldWindows, AClickTogglesAPictureCheckBoxWhateverItsBackground) {
    for (const uint8_t colour : {colr::standard, colr::greyed})
        button(std::to_string(colour), FieldType::bitmap_check_box)
            .with(field_def::item_len, 0)
            .length(1)
            .values("y", "n")
            .with(field_def::colr, colour);
    // The names are the colour numbers written out above, so they have to change along with the
    // values of colr::standard and colr::greyed.
    for (const char* name : {"0", "10"}) {
        user().clicks(on(name));
        converse();
        // The button may still have a paint message waiting, which must be handled before its
        // pixels are read.
        dispatch_waiting_messages();
        EXPECT_EQ(value_of(name), "y") << name;
        EXPECT_TRUE(looks_pressed(name)) << name;
    }
}

TEST_F(FieldWindows, APictureRadioButtonReleasesTheOthersOfItsGroup) {
    for (const char* name : {"a", "b"})
        button(name, FieldType::bitmap_radio_button)
            .with(field_def::item_len, 0)
            .length(1)
            .values(name)
            .offset(0)
            .with(field_def::colr, colr::greyed);
    panel().group({"a", "b"}).with(group_def::select_type, SelectType::single);
    // Both buttons have offset 0 and so share one byte of data. Clicking b therefore changes the
    // value that is read through a.
    set_value("a", "a");
    user().clicks(on("b"));
    converse();
    dispatch_waiting_messages();
    EXPECT_EQ(value_of("a"), "b");
    EXPECT_FALSE(looks_pressed("a"));
    EXPECT_TRUE(looks_pressed("b"));
    EXPECT_EQ(pixel_at(window_handle(), 0, 10), ground());
}

TEST_F(FieldWindows, AHintShowsBelowAFieldWhileThePointerRestsThere) {
    configure("HIN", "0");
    button("GO")
        .with(field_def::cur_colr, 2)
        .with(field_def::msg_text,
              "Sends the order to the warehouse, where it is packed and shipped on the next working day");
    user().points_at(on("GO")).waits_until([&] { return hint_window() != nullptr; }).does([&] {
        RECT hint{};
        GetWindowRect(hint_window(), &hint);
        // The button is 48 pixels high, so this is its lower left corner.
        const POINT corner = on_screen(control("GO"), {0, 48});
        EXPECT_EQ(hint.left, corner.x);
        EXPECT_EQ(hint.top, corner.y);
        // The text is too long for one line of this width, so it has to wrap, which the height
        // below confirms.
        EXPECT_LE(hint.right - hint.left, 223);
        EXPECT_GT(hint.bottom - hint.top, 24);
        EXPECT_EQ(pixel_at(hint_window(), 0, 0), RGB(255, 255, 225));
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    });
    user().points_at(on_cell(15, 50)).does([&] { EXPECT_EQ(hint_window(), nullptr); }).presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(FieldWindows, AButtonsValueFromTheProgramMayBringItsHintAfterItsPictures) {
    configure("HIN", "0");
    std::string pictures;
    // Each name is filled up to item_length, so the hint starts right behind three full items. The
    // 50 bytes given to SHORT end before that point.
    for (const std::string_view name : {"red.bmp", "green.bmp", "blue.bmp"})
        pictures.append(name).append(item_length - name.size(), ' ');
    const auto hinted = [&](std::string_view name, int length) {
        button(name)
            .with(field_def::multiple_image_button)
            .with(field_def::msg_text, "The panel's own hint, which the program's value replaces")
            .length(length);
    };
    hinted("DATA", 80);
    hinted("SHORT", 50);
    set_value("DATA", pictures + "Data hint");
    set_value("SHORT", pictures.substr(0, 50));

    // Measures the text without drawing it, in the font the hint is expected to use. The old font
    // is put back before the DC is released, as a DC should not be given back with another object
    // selected.
    const auto width_of = [](const wchar_t* text) {
        const HDC screen = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(screen, GetStockObject(ANSI_VAR_FONT));
        RECT area{};
        DrawTextW(screen, text, -1, &area, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        return area.right;
    };
    user().points_at(on("DATA")).waits_until([&] { return hint_window() != nullptr; }).does([&] {
        RECT popup{};
        GetWindowRect(hint_window(), &popup);
        // The width fits only the hint text, so neither the picture names nor the filling behind
        // it are shown.
        EXPECT_EQ(popup.right - popup.left, width_of(L"Data hint") + 3);
    });
    // Its value ends before a hint could begin, and the panel's text does not stand in.
    user().points_at(on("SHORT")).waits_until([] { return hint.state == HintState::no_text; }).does([&] {
        EXPECT_EQ(hint_window(), nullptr);
    });
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(FieldWindows, AReturnHintTellsTheProgramOfThePointerInstead) {
    configure("HIN", "1");
    panel().entry("NAME").at(8, 1);
    button("FIRST").with(field_def::msg_text, "$return");
    user().points_at(on("FIRST"));
    EXPECT_EQ(converse(), key::mouse_move);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("FIRST"));
    EXPECT_EQ(hint_window(), nullptr);

    // The pointer leaves before Escape is pressed, so the leaving takes the first converse and the
    // Escape must be kept for the next one.
    user().points_at(on_cell(15, 50)).presses(escape);
    EXPECT_EQ(converse(), key::mouse_move) << "the pointer has left the field";
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("NAME")) << "no field is under the pointer";
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(FieldWindows, TheHintOfAControlGoesWithThePointerOrTheControl) {
    configure("HIN", "0");
    const auto hinted = [](FieldBuilder& field) {
        field.with(field_def::message_as_hint).with(field_def::msg_text, "Hint");
    };
    panel().entry("PLAIN");
    hinted(panel().entry("ENTRY"));
    hinted(panel().entry("STATIC").with(field_def::windowed_static).display_only());
    hinted(panel().list_box("LIST", {"a", "b"}));
    for (const char* name : {"ENTRY", "STATIC", "LIST"}) {
        user().points_at(on(name)).waits_until([&] { return hint_window() != nullptr; });
        user().points_at(on("PLAIN")).waits_until([&] { return hint_window() == nullptr; });
    }
    user().points_at(on("ENTRY")).waits_until([&] { return hint_window() != nullptr; });
    // Closing the window's converse this way leaves the pointer on the field, so only the deletion
    // that follows can take the hint away.
    user().does([&] { PostMessageA(window_handle(), WM_CLOSE, 0, 0); });
    converse();
    call(Function::delete_field, panel().field("ENTRY").record());
    EXPECT_EQ(hint_window(), nullptr);
}

TEST_F(FieldWindows, AClickOnAControlKeepsItsHintAwayUntilThePointerLeaves) {
    configure("HIN", "0");
    panel().entry("PLAIN");
    panel().entry("ENTRY").with(field_def::message_as_hint).with(field_def::msg_text, "Hint");
    const auto hint_comes_back = [&] {
        // Waiting for the idle state makes sure that the leaving has been noticed before the
        // pointer comes back to the field.
        user().points_at(on("PLAIN")).waits_until([] { return hint.state == HintState::idle; });
        user().points_at(on("ENTRY")).waits_until([&] { return hint_window() != nullptr; });
    };
    user().points_at(on("ENTRY")).waits_until([&] { return hint_window() != nullptr; });
    user().clicks(on("ENTRY")).does([&] { EXPECT_EQ(hint_window(), nullptr); });
    hint_comes_back();
    // Also a click that comes while no hint is under way, as when a box has just taken the last one away.
    user().does([&] {
        // The messages are sent straight to the control, each handled before the next. The leave
        // message ends the hint, so the click finds none, and the small move after it must not
        // start another.
        const HWND entry = control("ENTRY");
        SendMessageW(entry, WM_MOUSELEAVE, 0, 0);
        SendMessageW(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        SendMessageW(entry, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        SendMessageW(entry, WM_MOUSEMOVE, 0, MAKELPARAM(5, 4));
        EXPECT_EQ(hint.state, HintState::suppressed);
        EXPECT_EQ(hint_window(), nullptr);
    });
    hint_comes_back();
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

} // namespace
} // namespace wyn::test
