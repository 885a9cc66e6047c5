#include "tools/panel_builder/panel_source.h"

#include "tools/panel_builder/calls.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

namespace wyn::client {
namespace {

void insist_on(ReturnCode result, std::string_view subject) {
    if (result != rc::ok) throw std::runtime_error{std::string{subject} + ": return code " + std::to_string(result)};
}

} // namespace

void add_to_file(PanelBuilder& panel) { insist_on(panel.write(), panel.name().text()); }

void add_to_file(const MenuBuilder& menu) { insist_on(menu.write(), menu.record()[menu_def::name].text()); }

} // namespace wyn::client

int main(int argc, char** argv) {
    using namespace wyn;
    char path[MAX_PATH]{};
    if (argc != 2 || GetFullPathNameA(argv[1], sizeof path, path, nullptr) == 0) {
        std::fputs("Give the name of the panel file to make.\n", stderr);
        return 2;
    }
    try {
        client::call(Function::set_configuration, client::buffer_record("WYNDBG=0")); // no boxes in a build
        client::insist_on(client::create_file(path), "creating it");
        client::describe_panel_file();
        client::call(Function::end_session);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Cannot make %s: %s\n", path, failure.what());
        return 1;
    }
}
