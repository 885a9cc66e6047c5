// The fixture for tests that use the library as a program does. One include brings the whole harness.
//     TEST_F(Converse, RefusesAValueOutsideItsRange) {
//         panel().entry("QTY").picture("999").range("010", "100");
//         user().types("101").presses(enter).answers_box("Input is out of range").types("100").presses(enter);
//         EXPECT_EQ(converse(), key::enter);
//         EXPECT_EQ(value_of("QTY"), "100");
//     }
#pragma once

#include "tests/support/conversation.h"
#include "tests/support/sandbox.h"
#include "tests/support/screen.h"
#include "tests/support/user.h"
#include "tools/panel_builder/calls.h"
#include "tools/panel_builder/menu_builder.h"

#include <gtest/gtest.h>

namespace wyn::test {

using namespace client;

// It is a conversation with the panel "MAIN". A test with further panels makes further Conversations.
class LibraryTest : public testing::Test, public Conversation {
protected:
    LibraryTest() : Conversation{"MAIN"} {}

    void TearDown() override { EXPECT_TRUE(user().finished()) << "the user still has steps to take"; }
};

} // namespace wyn::test
