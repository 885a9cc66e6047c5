// The template that the editor generates with unless the user names another.
#include "tests/generator/template/template_test.h"

#include <fstream>

namespace wyn::generator {
namespace {

using DefaultTemplate = TemplateTest;

std::string default_template() {
    std::ifstream file{DEFAULT_TEMPLATE, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

// Wherever the panel file lay when the program was generated, the program looks for it along its search path; only
// a path too long to be taken apart is kept whole.
TEST_F(DefaultTemplate, GivesTheProgramThePanelFilesNameWithoutItsFolder) {
    add_field(panel, "CODE");
    const std::string deep = "C:\\" + std::string(70, 'd') + "\\shop.pan";
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Users\\ada\\My panels\\shop.pan", "shop.pan"},
        {"D:/panels/my shop.pan", "my shop.pan"},
        {"E:shop.pan", "shop.pan"},
        {"shop.pan", "shop.pan"},
        {deep, deep},
    };
    for (const auto& [path, named] : cases) {
        panel_file = path;
        files.clear();
        EXPECT_EQ(expand_template(default_template(), panel, *this, variables), Outcome::done);
        const std::string program = files["MAIN.cbl"];
        EXPECT_NE(program.find("\r\n           MOVE \"" + named + "\" TO PANEL-FILE-NAME\r\n"), std::string::npos)
            << path;
        EXPECT_NE(program.find("COPY \"MAIN.cpy\""), std::string::npos);
    }
}

} // namespace
} // namespace wyn::generator
