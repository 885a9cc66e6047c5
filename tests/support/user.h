// The person at the screen. A test says beforehand what the user will do and then makes the blocking call;
// each step is taken when the library (or a box, dialog or menu) has nothing left to do and waits for input.
// Steps that are left when a call returns go on in the next one. A message box that no step expects fails
// the test, and so does a wait that goes on after the last step. A polling wait never idles: use devices.h.
#pragma once

#include "tests/support/devices.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace wyn::test {

// A point on the screen, worked out when its step is taken.
using Place = std::function<POINT()>;

class User {
public:
    User& types(std::string_view text);
    User& presses(Key key, int times = 1);

    User& points_at(const Place& place);
    User& clicks(const Place& place, Button button = Button::left);
    User& double_clicks(const Place& place, Button button = Button::left);
    User& drags(const Place& from, const Place& to);
    User& turns_wheel(int notches);

    // Expects a message box whose text contains the given one, and with the caption, if one is given.
    User& answers_box(std::string_view text, int button = IDOK, std::string_view caption = {});
    // Expects a message box and looks at it before the button is pressed.
    User& inspects_box(std::function<void(HWND box)> look, int button = IDOK);

    // Anything else, on the test's own thread: looking at the screen, posting WM_CLOSE, an EXPECT.
    User& does(std::function<void()> action);
    User& waits_until(std::function<bool()> condition);

    // Does the same at every turn from now on, whatever is on the screen.
    User& keeps_doing(const std::function<void()>& action);

    bool finished() const { return steps_.empty(); }

    // For the harness: takes the next step if it can be taken.
    bool act();
    // For the harness: a call that returns on a button's press leaves no button held.
    void lets_go();

private:
    enum class Kind { plain, release, box };
    struct Step {
        std::function<bool()> take;
        Kind kind = Kind::plain;
    };

    User& add(std::function<bool()> take, Kind kind = Kind::plain);
    User& releases(Button button);

    std::deque<Step> steps_;
};

User& user();

} // namespace wyn::test
