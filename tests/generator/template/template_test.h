// The fixture for the template engine's tests.
#pragma once

#include "tests/generator/template/memory_host.h"

#include <gtest/gtest.h>

namespace wyn::generator {

class TemplateTest : public testing::Test, protected MemoryHost {
protected:
    // What the lines write into a file.
    std::string expand(std::string_view lines) {
        outcome = expand_template("$000out\n" + std::string{lines}, panel, *this, variables);
        return files["out"];
    }

    struct Case {
        std::string_view lines;
        std::string_view output;
    };
    void expect_all(std::initializer_list<Case> cases) {
        for (const Case& each : cases) EXPECT_EQ(expand(each.lines), each.output) << each.lines;
    }

    PanelSnapshot panel = panel_named("MAIN");
    UserVariables variables;
    Outcome outcome = Outcome::done;
};

} // namespace wyn::generator
