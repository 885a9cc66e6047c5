// Ends a test that hangs or crashes, and prints the addresses on its stack for addr2line.
#pragma once

namespace wyn::test {

// To be called on the thread that runs the test.
void start_watchdog();

// A long test that is getting on starts the watchdog's time afresh.
void note_progress();

// From any other thread: says why, prints where the test's thread stands, and ends the process.
[[noreturn]] void give_up(const char* reason);

} // namespace wyn::test
