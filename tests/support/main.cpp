// The library reads most options once per process, so CTest starts a process for each test.
#include "tests/support/idle_watch.h"
#include "tests/support/sandbox.h"
#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    GTEST_FLAG_SET(catch_exceptions, false);
    wyn::test::start_watchdog();
    const wyn::test::Sandbox sandbox;
    wyn::test::start_idle_watch();
    return RUN_ALL_TESTS();
}
