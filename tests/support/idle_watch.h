// Gives the user a turn whenever the test's thread is about to wait for input.
#pragma once

namespace wyn::test {

// To be called on the thread that runs the test.
void start_idle_watch();

} // namespace wyn::test
