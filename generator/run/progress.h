// The window that shows which file is being generated. It takes no input, and closes with this object.
#pragma once

#include "generator/run/generator_panels.h"

namespace wyn::generator {

class Progress {
public:
    Progress();

    // It appears with the next count.
    void set_target(std::string_view path);
    void show_generated_count(int lines);

private:
    editor::Dialog dialog_{progress_panel::panel, progress_panel::data_length};
};

} // namespace wyn::generator
