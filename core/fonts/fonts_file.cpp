#include "core/fonts/fonts_file.h"

#include "core/configuration/configuration.h"
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"

namespace wyn {
namespace {

std::string fonts_file_name() { return "fonts." + config_prefix(); }

// The program may have the file open itself.
std::shared_ptr<PanelFile> use_file(const std::string& name, OpenMode mode = {}) {
    const std::shared_ptr<PanelFile> file = find_open_file(name);
    return file ? file : PanelFile::open(open_file_on_path(name, mode), mode);
}

} // namespace

std::vector<uint8_t> read_fonts_record(Name key) {
    const std::string name = fonts_file_name();
    std::shared_ptr<PanelFile> file = use_file(name);
    if (!file && find_file_searched(name)) file = use_file(name);
    if (!file) file = use_file("fonts000." + config_prefix());
    return file ? file->read(key) : std::vector<uint8_t>{};
}

ReturnCode write_fonts_record(Name key, ConstBytes record) {
    const std::string name = fonts_file_name();
    constexpr OpenMode writing{.write = true};
    std::shared_ptr<PanelFile> file = use_file(name, writing);
    // A file that is there but damaged or in use is neither replaced nor hidden behind a new one.
    if (!file && !find_file_on_path(name)) file = PanelFile::create(name, writing);
    return file ? file->write(key, record) : rc::cannot;
}

} // namespace wyn
