#include "windows/desktop/help.h"

#include "core/files/library.h"
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "windows/context/handles.h"
#include "windows/desktop/programs.h"
#include "wyn/records/panel_def.h"

#include <htmlhelp.h>

namespace wyn {
namespace {

constexpr size_t longest_text = 80;

enum class Viewer { undecided, html_help, win_help };

struct HelpState {
    Viewer viewer = Viewer::undecided;
    std::string last_file; // serves every request that names none

    void reset() { *this = {}; }
};

HelpState help;

struct Request {
    enum Kind { contents, keyword, topic, macro } kind = contents;
    std::string text{};
};

std::optional<std::string> find_with_extension(const std::string& base, const char* extension) {
    const std::string name = base + (base.ends_with('.') ? "" : ".") + extension;
    const std::optional<std::string> found = system_search(name);
    return found ? found : find_file_searched(name);
}

// The first search decides which viewer this program's help is for: HTML Help when it finds an HTML Help file,
// else WinHelp, whatever it finds then.
std::optional<std::string> find_help_file(const std::string& base) {
    std::optional<std::string> file;
    if (help.viewer != Viewer::win_help) {
        file = find_with_extension(base, "chm");
        if (file) help.viewer = Viewer::html_help;
        else if (help.viewer == Viewer::undecided) help.viewer = Viewer::win_help;
    }
    if (help.viewer == Viewer::win_help) file = find_with_extension(base, "hlp");
    if (file) help.last_file = *file;
    return file;
}

std::optional<std::string> default_help_file() {
    if (help_switch.now == HelpSwitch::not_looked_for)
        help_switch.now = find_help_file(aux_file_name("")) ? HelpSwitch::found : HelpSwitch::off;
    if (help_switch.now != HelpSwitch::found) return std::nullopt;
    return help.last_file;
}

// Takes "/name/" off the text.
std::string take_file_base(std::string_view& text) {
    const std::string_view name = text.substr(1, text.find('/', 1) - 1).substr(0, Name::size);
    text = slice(text, std::min(text.find('/', 1), text.size()) + 1);
    return std::string{name};
}

Request request_for(HelpType type, std::string_view text) {
    switch (type) {
    case HelpType::panel_description: {
        const std::string_view description = current.panel[panel_def::description];
        if (!Name{description}.given()) return {};
        return {Request::keyword, std::string{trimmed(description)}};
    }
    case HelpType::topic: return {Request::topic, std::string{text}};
    case HelpType::command:
        if (text.starts_with("HELP_CONTENTS")) return {};
        if (text.starts_with('@')) return {Request::macro, std::string{text.substr(1)}};
        return {Request::keyword, std::string{text}};
    default: return {};
    }
}

bool show_win_help(const std::string& file, const Request& request) {
    if (request.kind == Request::contents) WinHelpA(window_handle(), file.c_str(), HELP_CONTENTS, 0);
    else
        WinHelpA(window_handle(), file.c_str(), request.kind == Request::macro ? HELP_COMMAND : HELP_KEY,
                 reinterpret_cast<ULONG_PTR>(request.text.c_str()));
    return true;
}

bool show_html_help(const std::string& file, const Request& request) {
    // Never unloaded: its windows may be open until the process ends.
    static const Library& library = *new Library{"hhctrl.ocx"};
    const auto html_help = library.entry<decltype(HtmlHelpA)>("HtmlHelpA");
    if (!html_help) return false;
    const auto show = [&](UINT command, const void* data) {
        html_help(GetDesktopWindow(), file.c_str(), command, reinterpret_cast<DWORD_PTR>(data));
    };

    if (request.kind == Request::contents) show(HH_DISPLAY_TOC, nullptr);
    if (request.kind == Request::topic) show(HH_DISPLAY_TOPIC, request.text.c_str());
    if (request.kind == Request::keyword) {
        HH_AKLINK link{};
        link.cbStruct = sizeof link;
        link.pszKeywords = request.text.c_str();
        link.fIndexOnFail = TRUE;
        show(HH_DISPLAY_TOPIC, nullptr);
        show(HH_KEYWORD_LOOKUP, &link);
    }
    return true;
}

} // namespace

bool show_help(HelpType type, std::string_view whole_text) {
    // The search may call the program, which may change the panel that the text lies in.
    const std::string copy{trimmed(whole_text.substr(0, longest_text))};
    std::string_view text = copy;
    const auto is_program = [&] { return type == HelpType::command && text.starts_with('!'); };

    std::optional<std::string> file;
    if (!is_program()) {
        const bool names_file = (type == HelpType::topic || type == HelpType::command) && text.starts_with('/');
        file = names_file ? find_help_file(take_file_base(text)) : default_help_file();
        if (!file) return false;
    }
    if (is_program()) return start_process(text.substr(1));
    const Request request = request_for(type, text);
    return help.viewer == Viewer::html_help ? show_html_help(*file, request) : show_win_help(*file, request);
}

void reset_help() {
    help.reset();
    help_switch.reset();
}

} // namespace wyn
