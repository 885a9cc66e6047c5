#include "generator/run/progress.h"

#include "core/text/numbers.h"
#include "editor/windows/editor_windows.h"

namespace wyn::generator {

Progress::Progress() {
    dialog_.record().set(converse_data::wait_sw, WaitMode::no_input);
    dialog_.converse();
}

void Progress::set_target(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('\\') + 1);
    const size_t shown = std::min<size_t>(file.size(), progress_panel::target_name.length);
    dialog_.data().set(progress_panel::target_name, file.substr(file.size() - shown));
}

void Progress::show_generated_count(int lines) {
    const editor::CurrentWindowScope window{progress_panel::panel};
    dialog_.data().set(progress_panel::line_count, format_long(lines, progress_panel::line_count.length));
    dialog_.converse();
}

} // namespace wyn::generator
