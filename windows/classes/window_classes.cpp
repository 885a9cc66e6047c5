/*
 * Registers the window classes under names unique to the process and loads the settings that the
 * window layer keeps for a session. init_window_classes does its work once until end_session
 * clears ui_started, and unregister_window_classes later walks the same table. Class tests by
 * WindowClass build their names through window_class_name as well, so registration and comparison
 * agree. Icons are cached apart from the session's state and outlive it.
 */
#include "windows/classes/window_classes.h"

#include "controls/colours/colour_cache.h"
#include "core/configuration/configuration.h"
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"
#include "core/statics/rgb_mode.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/classes/minor_windows.h"
#include "windows/classes/process_suffix.h"
#include "windows/context/handles.h"
#include "windows/field_windows/custom_field_window.h"
#include "windows/panel_window/panel_window.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <array>
#include <map>

namespace wyn {
namespace {

struct ClassRow {
    WindowClass which;
    const char* letters;
    WNDPROC procedure;
};

// In the order of WindowClass.
constexpr std::array<ClassRow, 5> classes{{
    {WindowClass::panel, "WYN", guarded<panel_window_proc>},
    {WindowClass::divider, "SPL", guarded<split_window_proc>},
    {WindowClass::splitter_field, "SPF", guarded<splitter_field_proc>},
    {WindowClass::custom_field, "ICO", guarded<custom_field_proc>},
    {WindowClass::windowed_static, "STA", guarded<status_window_proc>},
}};

// Registering fails for a class that a window of an earlier session keeps alive, which serves as well.
void register_classes() {
    const HICON own_icon = icon_from_file(aux_file_name("ico"));
    for (const ClassRow& row : classes) {
        const std::string name = window_class_name(row.which);
        WNDCLASSA description{};
        description.style = CS_DBLCLKS;
        description.lpfnWndProc = row.procedure;
        description.hInstance = host_instance();
        description.hIcon = own_icon != nullptr ? own_icon : LoadIcon(nullptr, IDI_APPLICATION);
        description.hCursor = LoadCursor(nullptr, IDC_ARROW);
        description.lpszClassName = name.c_str();
        RegisterClassA(&description);
    }
}

} // namespace

// The enum value is the index into the table, so the rows must keep the enum's order. In process
// 0x1234 the panel class is called WYN34120000: the letters, then the id with its lowest byte
// first.
std::string window_class_name(WindowClass which) {
    return classes[static_cast<size_t>(which)].letters + process_id_suffix(GetCurrentProcessId());
}

bool is_of_class(HWND window, std::string_view name) {
    // A longer class name is cut to 63 characters, which cannot make it equal to one of the
    // layer's own names of 11.
    std::array<char, 64> found{};
    GetClassNameA(window, found.data(), found.size());
    return found.data() == name;
}

bool init_window_classes() {
    if (window_layer.ui_started) return false;
    window_layer.ui_started = true;
    InitCommonControls();
    register_classes();
    rgb_mode(); // read now, and not in the middle of a paint
    window_layer.edit_options = config_number("?EDT");
    // The default is read from a fresh WindowLayer, so that it is written down in one place. The
    // cast keeps the low 16 bits: 65537 becomes 1.
    window_layer.idle_poll_limit = static_cast<uint16_t>(config_number("?CHK", WindowLayer{}.idle_poll_limit));
    window_layer.find_replace_message = RegisterWindowMessageA(FINDMSGSTRINGA);
    return true;
}

// Windows refuses to unregister a class that still has windows. That class then stays, and the
// next register_classes copes with it.
void unregister_window_classes() {
    for (const ClassRow& row : classes)
        if (row.which != WindowClass::windowed_static)
            UnregisterClassA(window_class_name(row.which).c_str(), host_instance());
}

void set_host_window(HWND host) {
    // A null host leaves a window stored earlier in place and only raises the flag.
    if (host != nullptr) window_layer.host_window = host;
    else window_layer.keep_in_host = true;
}

HICON icon_from_file(std::string_view name) {
    static std::map<std::string, HICON> icons;
    const std::optional<std::string> path = find_file_on_path(name);
    if (!path) return nullptr;

    // A new entry starts as null, so an extraction that found no icon is tried again at the next
    // call. The value 1, which ExtractIconA returns for a file of the wrong kind, stays in the map
    // and is turned into null below.
    HICON& icon = icons[*path];
    if (icon == nullptr) icon = ExtractIconA(host_instance(), path->c_str(), 0);
    const bool not_an_icon_file = reinterpret_cast<uintptr_t>(icon) == 1;
    return not_an_icon_file ? nullptr : icon;
}

HBRUSH window_background_brush() { return null_brush(); }

} // namespace wyn
