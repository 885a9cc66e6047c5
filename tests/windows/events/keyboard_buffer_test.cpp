/*
 * Tests the keyboard buffer by passing codes through the shared events.pending_key:
 * queue_pending_key moves the pending key into the buffer, and take_queued_key makes the next
 * buffered one pending. Nothing is buffered until set_keyboard_buffer has been called, and its
 * record may already hold keys. The last test lets converse take the keys.
 */
#include "core/events/event_state.h"
#include "tests/support/library_test.h"
#include "windows/keyboard/keyboard.h"
#include "wyn/records/buffer.h"

namespace wyn::test {
namespace {

using KeyboardBuffer = LibraryTest;

std::vector<int> take_all_queued_keys() {
    std::vector<int> keys;
    // Each key is swapped for none before the next is taken, so that an empty queue leaves none
    // behind and ends the loop.
    for (take_queued_key(); events.pending_key != key::none; take_queued_key())
        keys.push_back(std::exchange(events.pending_key, key::none));
    return keys;
}

TEST_F(KeyboardBuffer, ABufferWithoutRoomForACodeHoldsTwentyKeys) {
    events.pending_key = 'a';
    queue_pending_key();
    EXPECT_EQ(events.pending_key, 'a') << "without the option nothing is buffered";
    events.pending_key = key::none;

    for (const int length : {-4, 0, 1}) {
        const RecordBuffer record = buffer_record("xx");
        record.set(buffer::len, length);
        call(Function::set_keyboard_buffer, record);
        // Keys 21 to 25 find no room and are dropped, but they are taken out of pending_key all
        // the same.
        for (int typed = 1; typed <= 25; ++typed) {
            events.pending_key = static_cast<KeyCode>(typed);
            queue_pending_key();
            EXPECT_EQ(events.pending_key, key::none);
        }
        const std::vector<int> delivered = take_all_queued_keys();
        ASSERT_EQ(delivered.size(), 20u) << length;
        EXPECT_EQ(delivered.front(), 1);
        EXPECT_EQ(delivered.back(), 20);
    }
}

TEST_F(KeyboardBuffer, TypedKeysGoIntoTheFreeSlotsOfAList) {
    call(Function::set_keyboard_buffer, buffer_record(words({key::enter, 0, key::timeout})));
    for (const KeyCode typed : {KeyCode{'a'}, KeyCode{'b'}}) {
        events.pending_key = typed;
        queue_pending_key();
    }
    // A zero in the list is a free slot. 'a' fills the only one, so 'b' is lost.
    EXPECT_EQ(take_all_queued_keys(), (std::vector<int>{key::enter, 'a', key::timeout}));
    EXPECT_EQ(events.event_detail, 2) << "a time-out from the buffer says so";

    call(Function::set_keyboard_buffer, buffer_record(words({0, 0, key::f2, 0})));
    events.pending_key = 'c';
    queue_pending_key();
    EXPECT_EQ(take_all_queued_keys(), (std::vector<int>{'c', key::f2}));
}

TEST_F(KeyboardBuffer, PressesOnlyTheCodesThatAreKeys) {
    panel().custom("TEXT").length(3);
    panel().control_keys({key::f2, key::enter});
    open();
    user().does([] {
        constexpr int negative_with_the_low_byte_of_a = -191;
        // -191 is 0xFF41, whose low byte is 0x41, the letter A, so cutting the code to a byte
        // would type a letter. Of the rest only 'D' leaves text, a small d because Shift is not
        // down.
        const std::string codes = words({-1, negative_with_the_low_byte_of_a, 'D', 0, 'a', key::f2, key::enter});
        call(Function::set_keyboard_buffer, buffer_record(codes));
    });
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("TEXT"), "d  ");
}

} // namespace
} // namespace wyn::test
