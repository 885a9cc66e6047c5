/*
 * Keeps a queue of steps that a test fills beforehand and act() works off from the front, one at a
 * time. A step that answers false goes back to the front and is tried again at a later turn, so
 * nothing overtakes it. The kind of the front step decides whether an open message box is
 * expected; an unexpected one fails the test and is dismissed, so that the call behind it can
 * return. The one shared queue outlives the single calls.
 */
#include "tests/support/user.h"

#include "tests/support/screen.h"

#include <gtest/gtest.h>

namespace wyn::test {
namespace {

// A box that asks yes or no has no OK button. Without a No button the lookup gives null, which
// counts as not visible.
void dismiss(HWND box) { answer_box(box, IsWindowVisible(GetDlgItem(box, IDNO)) ? IDNO : IDOK); }

} // namespace

User& user() {
    static User the_user;
    return the_user;
}

User& User::add(std::function<bool()> take, Kind kind) {
    steps_.push_back({std::move(take), kind});
    return *this;
}

// Answering true marks the step as done, so the action runs once.
User& User::does(std::function<void()> action) {
    return add([action = std::move(action)] {
        action();
        return true;
    });
}

// Each turn queues the next one at the back, behind steps already waiting, and does so before the
// action, which may itself wait and take steps. From then on the queue does not run empty. The
// kind lets it run while a box is open.
User& User::keeps_doing(const std::function<void()>& action) {
    const auto again = [this, action] {
        keeps_doing(action);
        action();
        return true;
    };
    return add(again, Kind::box);
}

User& User::waits_until(std::function<bool()> condition) { return add(std::move(condition)); }

// One step for each character, so the library can deal with the first before the next arrives.
User& User::types(std::string_view text) {
    for (const char character : text) does([=] { press_key(key_for(character)); });
    return *this;
}

User& User::presses(Key key, int times) {
    while (times-- > 0) does([=] { press_key(key); });
    return *this;
}

User& User::points_at(const Place& place) {
    return does([=] { move_mouse(place()); });
}

User& User::releases(Button button) {
    // Marks the step just added, so that lets_go() can tell it from others.
    does([=] { release_button(button); }).steps_.back().kind = Kind::release;
    return *this;
}

// Some controls follow the mouse in a loop of their own, in which no step is taken: the release must not wait.
User& User::clicks(const Place& place, Button button) {
    return points_at(place).does([=] {
        move_mouse(place()); // the display's own pointer may have reported in between
        press_button(button);
        release_button(button);
    });
}

User& User::double_clicks(const Place& place, Button button) {
    return clicks(place, button).does([=] {
        press_button(button, true);
        release_button(button);
    });
}

User& User::drags(const Place& from, const Place& to) {
    // Worked out from where the pointer is at that moment: from (100, 40) to (300, 80) the drag
    // passes through (200, 60).
    const Place halfway = [=] {
        POINT here{};
        GetCursorPos(&here);
        const POINT there = to();
        return POINT{(here.x + there.x) / 2, (here.y + there.y) / 2};
    };
    return points_at(from)
        .does([] { press_button(Button::left); })
        .points_at(halfway)
        .points_at(to)
        .releases(Button::left);
}

User& User::turns_wheel(int notches) {
    return does([=] { turn_wheel(notches); });
}

User& User::answers_box(std::string_view text, int button, std::string_view caption) {
    // The texts are copied, since the step runs long after the caller's strings may have gone.
    const auto answer = [text = std::string{text}, button, caption = std::string{caption}] {
        HWND box = open_message_box();
        if (box == nullptr) {
            ADD_FAILURE() << "no box came up that says \"" << text << '"';
            // The step is used up even without a box, or it would fail again at every turn.
            return true;
        }
        EXPECT_NE(message_of(box).find(text), std::string::npos) << "the box says: " << message_of(box);
        if (!caption.empty()) {
            EXPECT_EQ(text_of(box), caption);
        }
        answer_box(box, button);
        return true;
    };
    return add(answer, Kind::box);
}

User& User::inspects_box(std::function<void(HWND box)> look, int button) {
    const auto answer = [look = std::move(look), button] {
        HWND box = open_message_box();
        if (box == nullptr) {
            ADD_FAILURE() << "no box came up";
            return true;
        }
        look(box);
        answer_box(box, button);
        return true;
    };
    return add(answer, Kind::box);
}

// Answers true when it did something, dismissing a box included, and false when there is no step
// or the front one is not ready.
bool User::act() {
    if (HWND box = open_message_box(); box != nullptr && (finished() || steps_.front().kind != Kind::box)) {
        ADD_FAILURE() << "unexpected box \"" << text_of(box) << "\": " << message_of(box);
        dismiss(box);
        return true;
    }
    if (finished()) return false;
    // Out of the queue first: a step may itself start a wait in which later steps are taken.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.take()) return true;
    steps_.push_front(std::move(step));
    return false;
}

// Stops at the first step of another kind, which stays for the next call.
void User::lets_go() {
    while (!finished() && steps_.front().kind == Kind::release) act();
}

} // namespace wyn::test
