#include "core/files/search_path.h"

#include "core/configuration/configuration.h"
#include "core/files/environment.h"
#include "core/trace/trace.h"

#include <windows.h>

#include <array>

namespace wyn {
namespace {

using Paths = std::vector<std::string>;

constexpr size_t longest_candidate = 519;
constexpr int32_t missing_file_code = 0;
constexpr int32_t missing_panel_code = 112;

struct FileCallback {
    FileNotFoundRoutine routine = nullptr;
    bool was_set = false;
};

FileCallback callback;

// Takes one entry and its ';' off the list. A reference that lacks its closing '%' ends with the entry.
std::string take_directory(std::string_view& list) {
    std::string directory;
    while (!list.empty()) {
        const char c = list.front();
        list.remove_prefix(1);
        if (c == ';') break;
        if (c != '%') {
            directory += c;
            continue;
        }
        const size_t closing = list.find('%');
        const std::string_view variable = list.substr(0, closing != list.npos ? closing : list.find(';'));
        directory += read_environment(variable).value_or("");
        list.remove_prefix(variable.size() + (closing != list.npos ? 1 : 0));
    }
    return directory;
}

// The name in each "?DIR" directory; none when no list applies to the name.
std::optional<Paths> listed_paths(std::string_view name) {
    if (is_qualified_name(name)) return std::nullopt;
    const std::optional<std::string> list = config_value("?DIR");
    // A value of blanks is a list all the same, one without directories.
    if (!list || *list == "NULL") return std::nullopt;
    return search_path_names(*list, name);
}

void add_vendor_folders(Paths& paths, std::string_view name) {
    if (is_qualified_name(name)) return;
    for (const char* variable : {"PUBLIC", "APPDATA"}) {
        const std::optional<std::string> folder = read_environment(variable);
        if (!folder) continue;
        std::string path = *folder + "\\Vantor\\" + std::string{name};
        if (path.size() <= longest_candidate) paths.push_back(std::move(path));
    }
}

// Where a file may be when neither the list nor the name as given has it.
Paths fallback_paths(std::string_view name) {
    Paths paths;
    if (is_qualified_name(name)) return paths;
    if (const std::optional<std::string> found = system_search(name)) paths.push_back(*found);
    add_vendor_folders(paths, name);
    return paths;
}

Paths paths_to_open(std::string_view name) {
    Paths paths = listed_paths(name).value_or(Paths{});
    paths.emplace_back(name);
    for (std::string& path : fallback_paths(name)) paths.push_back(std::move(path));
    return paths;
}

template <class Open>
File first_that_opens(const Paths& paths, Open open) {
    for (const std::string& path : paths) {
        trace_file_name(path);
        if (File file = open(path)) return file;
    }
    return {};
}

template <class Search>
auto with_second_try(std::string_view name, Search search) {
    auto result = search();
    if (result || callback.routine == nullptr) return result;
    callback.routine(std::string{name}.c_str(), missing_file_code);
    return search();
}

} // namespace

bool is_qualified_name(std::string_view name) { return name.find_first_of("\\:") != name.npos; }

std::vector<std::string> search_path_names(std::string_view list, std::string_view name) {
    Paths paths;
    while (!list.empty()) {
        std::string path = take_directory(list);
        if (path.empty()) continue; // it would name the root of the drive
        if (!path.ends_with('\\')) path += '\\';
        path += name;
        if (path.size() <= longest_candidate) paths.push_back(std::move(path));
    }
    return paths;
}

std::optional<std::string> system_search(std::string_view name) {
    std::array<char, longest_candidate + 1> path{};
    const DWORD length = SearchPathA(nullptr, std::string{name}.c_str(), nullptr, path.size(), path.data(), nullptr);
    if (length == 0 || length >= path.size() || !file_exists(path.data())) return std::nullopt;
    return path.data();
}

File open_file_on_path(std::string_view name, OpenMode mode) {
    if (!mode.write && !mode.shared) mode.shared = readers_allow_writers();
    return first_that_opens(paths_to_open(name), [&](const std::string& path) { return File::open(path, mode); });
}

File create_file_on_path(std::string_view name, IfExists existing) {
    const Paths listed = listed_paths(name).value_or(Paths{});
    Paths paths{listed.empty() ? std::string{name} : listed.front()};
    add_vendor_folders(paths, name);
    bool taken = false; // a name that is in use is no reason to try the next folder
    return first_that_opens(paths, [&](const std::string& path) {
        File file = taken ? File{} : File::create(path, existing);
        taken = taken || (existing == IfExists::fail && file_exists(path));
        return file;
    });
}

std::optional<std::string> find_file_on_path(std::string_view name) {
    if (std::string as_given{name}; file_exists(as_given)) return as_given;
    const std::optional<Paths> listed = listed_paths(name);
    for (const std::string& path : listed ? *listed : fallback_paths(name))
        if (file_exists(path)) return path;
    return std::nullopt;
}

int open_file_on_path_of(std::string_view name) {
    const std::optional<Paths> listed = listed_paths(name);
    for (const std::string& path : listed ? *listed : paths_to_open(name)) {
        trace_file_name(path);
        // The same kind of handle as OpenFile's, without its limit of 128 characters.
        const HFILE file = _lopen(path.c_str(), OF_READ | OF_SHARE_DENY_WRITE);
        if (file != HFILE_ERROR) return file;
    }
    return HFILE_ERROR;
}

bool readers_allow_writers() { return config_number("?NLK") == 2; }

void set_file_not_found_callback(FileNotFoundRoutine routine) {
    callback.was_set = true;
    if (routine != nullptr) callback.routine = routine;
}

bool file_callback_was_set() { return callback.was_set; }

File open_file_searched(std::string_view name, OpenMode mode) {
    return with_second_try(name, [&] { return open_file_on_path(name, mode); });
}

std::optional<std::string> find_file_searched(std::string_view name) {
    return with_second_try(name, [&] { return find_file_on_path(name); });
}

bool ask_for_missing_panel(std::string_view name) {
    return callback.routine != nullptr && callback.routine(std::string{name}.c_str(), missing_panel_code) != 0;
}

} // namespace wyn
