#include "core/fonts/fonts_file.h"

#include "core/configuration/configuration.h"
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"

namespace wyn {
namespace {

std::string fonts_file_name() { return "fonts." + config_prefix(); }
std::string standby_file_name() { return "fonts000." + config_prefix(); }

// The program may have the file open itself.
std::shared_ptr<PanelFile> use_file(const std::string& name, OpenMode mode = {}) {
    const std::shared_ptr<PanelFile> file = find_open_file(name);
    return file ? file : PanelFile::open(open_file_on_path(name, mode), mode);
}

// The new file hides the standby file from now on, so it takes over the table that is not being written.
std::shared_ptr<PanelFile> create_fonts_file(Name key_to_write, OpenMode mode) {
    const Name other_key = key_to_write == font_table_key ? colour_table_key : font_table_key;
    const std::shared_ptr<PanelFile> standby = use_file(standby_file_name());
    const std::vector<uint8_t> other_table = standby ? standby->read(other_key) : std::vector<uint8_t>{};
    const std::shared_ptr<PanelFile> file = PanelFile::create(fonts_file_name(), mode);
    return file && (other_table.empty() || file->write(other_key, other_table) == rc::ok) ? file : nullptr;
}

} // namespace

FontsRecord read_fonts_record(Name key) {
    const std::string name = fonts_file_name();
    std::shared_ptr<PanelFile> file = use_file(name);
    const bool is_there = file || find_file_searched(name);
    if (!file && is_there) file = use_file(name);
    const bool refused = is_there && !file;
    if (!file) file = use_file(standby_file_name());
    return {file ? file->read(key) : std::vector<uint8_t>{}, refused};
}

ReturnCode write_fonts_record(Name key, ConstBytes record) {
    const std::string name = fonts_file_name();
    constexpr OpenMode writing{.write = true};
    std::shared_ptr<PanelFile> file = use_file(name, writing);
    // A file that is there but damaged or in use is neither replaced nor hidden behind a new one.
    if (!file && !find_file_on_path(name)) file = create_fonts_file(key, writing);
    return file ? file->write(key, record) : rc::cannot;
}

} // namespace wyn
