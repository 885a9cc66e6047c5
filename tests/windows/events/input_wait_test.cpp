/*
 * Tests how long the library waits for input under the different wait letters and periods. A test
 * sets both with wait_mode, queues what the user does and then calls converse, whose key tells
 * whether the user or the time-out came first. Times are taken from the real clock, so the bounds
 * are loose and the tests really wait.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class InputWait : public LibraryTest {
protected:
    InputWait() { panel().entry("NAME"); }

    void wait_mode(WaitMode mode, uint8_t timeout = 0) {
        data().set(converse_data::wait_sw, mode);
        data().set(converse_data::timeout, timeout);
    }
    // In milliseconds.
    DWORD time_until_timeout() {
        const DWORD start = GetTickCount();
        EXPECT_EQ(converse(), key::timeout);
        return GetTickCount() - start;
    }
    // The user does nothing for a while, and then presses Enter.
    void user_hesitates(DWORD milliseconds) {
        const DWORD start = GetTickCount();
        // The time counts from the queuing of this step, not from the start of the wait, so call
        // this just before converse. The unsigned difference stays right when the tick count
        // wraps.
        user().waits_until([=] { return GetTickCount() - start > milliseconds; }).presses(enter);
    }
};

TEST_F(InputWait, TimesOutInSecondsOrHundredths) {
    display();
    wait_mode(WaitMode::seconds_afresh, 1);
    EXPECT_GE(time_until_timeout(), 950U);
    // The period is a binary byte without a sign.
    wait_mode(WaitMode::hundredths, 130);
    const DWORD waited = time_until_timeout();
    // 130 hundredths are 1300 milliseconds, with some slack below. As a signed byte 130 would be
    // -126, and counted in seconds it would go far past the upper bound.
    EXPECT_GE(waited, 1250U);
    EXPECT_LT(waited, 10000U);
}

TEST_F(InputWait, OnlySomePeriodsCountOnAcrossCalls) {
    display();
    // A one-shot letter's timer lasts as its lasting form's does.
    for (const WaitMode mode : {WaitMode::seconds_afresh, WaitMode::seconds, WaitMode::seconds_keep_focus}) {
        SCOPED_TRACE(static_cast<char>(mode));
        wait_mode(mode, 1);
        user().presses(enter);
        ASSERT_EQ(converse(), key::enter);
        Sleep(1100); // the program works for longer than the period
        // The sleep has used up the one-second period. Letters that count on therefore time out
        // almost at once, while seconds_afresh waits a full second again.
        EXPECT_EQ(time_until_timeout() < 900, mode != WaitMode::seconds_afresh);
    }
}

TEST_F(InputWait, AWaitWithoutAPeriodStopsTheTimerOfAnEarlierOne) {
    display();
    // The first wait sets a timer of 500 milliseconds and the user then hesitates for 800, so a
    // timer left running would end the second wait before Enter. The standard letter ignores its
    // 50.
    for (const auto& [mode, timeout] : {std::pair{WaitMode::standard, 50}, {WaitMode::hundredths, 0}}) {
        wait_mode(WaitMode::hundredths, 50);
        ASSERT_EQ(converse(), key::timeout);
        wait_mode(mode, timeout);
        user_hesitates(800);
        EXPECT_EQ(converse(), key::enter);
    }
}

TEST_F(InputWait, OneShotLettersLeaveTheFocusAndBecomeTheirLastingForm) {
    struct Case {
        WaitMode asked, left;
        KeyCode key;
    };
    display();
    for (const Case& row : {Case{WaitMode::poll_keep_focus, WaitMode::poll, key::timeout},
                            Case{WaitMode::seconds_keep_focus, WaitMode::seconds, key::timeout},
                            Case{WaitMode::seconds_afresh_keep_focus, WaitMode::seconds_afresh, key::timeout},
                            Case{WaitMode::standard_keep_focus, WaitMode::standard, key::enter}}) {
        SCOPED_TRACE(static_cast<char>(row.asked));
        // With the focus taken away first, a converse that set it would be noticed below.
        SetFocus(nullptr);
        wait_mode(row.asked, 1);
        // No control has the focus, so the Enter is posted straight to the window.
        if (row.key == key::enter) user().does([&] { PostMessageA(window_handle(), WM_CHAR, '\r', 0); });
        EXPECT_EQ(converse(), row.key);
        EXPECT_EQ(data()[converse_data::wait_sw], row.left);
        EXPECT_EQ(GetFocus(), nullptr);
    }
    wait_mode(WaitMode::poll);
    converse();
    EXPECT_EQ(GetFocus(), control("NAME"));
}

TEST_F(InputWait, PollingAnswersAWaitingKeyOrElseATimeOut) {
    wait_mode(WaitMode::poll);
    EXPECT_EQ(converse(), key::timeout);
    press_key(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(converse(), key::timeout);
}

TEST_F(InputWait, NoInputEveryKeyAndEveryCharacter) {
    configure("EDT", "1");
    wait_mode(WaitMode::no_input);
    EXPECT_EQ(converse(), key::none);

    wait_mode(WaitMode::every_key);
    user().presses(function_key(7));
    EXPECT_EQ(converse(), key::f7);

    wait_mode(WaitMode::every_character);
    user().types("a");
    EXPECT_EQ(converse(), 'a');
    EXPECT_EQ(value_of("NAME"), "a         ");
}

TEST_F(InputWait, AShortRecordHasNoPeriod) {
    display();
    RecordBuffer old{converse_data::layout};
    old.set(converse_data::wait_sw, WaitMode::hundredths);
    // The record is cut short after the letter is set, so that it ends before the period. A byte
    // of 1 read there as hundredths would end the wait after 10 milliseconds, long before the 200
    // of the user.
    old.resize(Part::character, converse_data::least_ip_char_len);
    old.set(converse_data::pan_pos_sw, static_cast<PanelPosition>(0x0100)); // where the period would be
    user_hesitates(200);
    ASSERT_EQ(call(Function::get_input, old), rc::ok);
    EXPECT_EQ(old[converse_data::key], key::enter);
}

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t hundred_nanoseconds(const FILETIME& time) { return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime; }

uint64_t processor_milliseconds() {
    FILETIME created, ended, kernel, own;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &own);
    return (hundred_nanoseconds(kernel) + hundred_nanoseconds(own)) / 10000;
}

TEST_F(InputWait, BlockingUsesNoProcessorTimeAndIgnoresAQuitMessage) {
    display();
    wait_mode(WaitMode::seconds_afresh, 2);
    // A quit message makes GetMessage return 0, yet the wait must go on to its time-out.
    user().does([] { PostQuitMessage(0); });
    const uint64_t before = processor_milliseconds();
    EXPECT_EQ(converse(), key::timeout);
    // The harness wakes the thread many times a second, which costs a little.
    EXPECT_LT(processor_milliseconds() - before, 600U);
}

TEST_F(InputWait, TheTraceHidesWhatIsTypedIntoASecureField) {
    configure("DBG", "2");
    panel().custom("PIN").with(field_def::output, Protection::secure);
    user().presses(tab).types("x").presses(enter);
    converse();
    call(Function::end_session);
    const std::string trace = read_file("WYNDBG.000");
    EXPECT_NE(trace.find("key=0042"), std::string::npos) << trace;
    // 120 is the character code of the x typed into the field.
    EXPECT_EQ(trace.find("key=0120"), std::string::npos);
}

} // namespace
} // namespace wyn::test
