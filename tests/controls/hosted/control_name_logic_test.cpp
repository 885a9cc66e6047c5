#include "controls/hosted/control_name.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

std::string parts_of(std::string_view value, size_t item_len) {
    const auto name = read_control_name(value, item_len);
    return name ? name->code + '|' + name->name + '|' + name->rest : "none";
}

TEST(ControlName, TheExtensionChoosesTheLibrary) {
    EXPECT_EQ(parts_of("grid.ocx    rows=3", 0), "OCX|grid.ocx|rows=3");
    EXPECT_EQ(parts_of("My Forms.Net.Grid rows=3", 40), "NET|My Forms.Net.Grid| rows=3");
    EXPECT_EQ(parts_of("a.x", 3), "X  |a.x|");
}

TEST(ControlName, AValueCannotLeadToAnotherFolder) {
    for (const char* value : {"no extension.ocx", "a.\\..", "a./b", "a.b:c", ""})
        EXPECT_EQ(parts_of(value, 0), "none") << value;
}

} // namespace

} // namespace wyn
