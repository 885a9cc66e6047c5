#include "core/files/library.h"

#include "core/files/search_path.h"
#include "core/trace/trace.h"

#include <windows.h>

namespace wyn {

Library::Library(std::string_view name) : module_{LoadLibraryA(std::string{name}.c_str())} {}

void Library::Unload::operator()(void* module) const { FreeLibrary(static_cast<HMODULE>(module)); }

Library::AnyFunction* Library::address_of(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<AnyFunction*>(GetProcAddress(static_cast<HMODULE>(module()), name));
}

Library load_library_searched(std::string_view name) {
    std::string path{name};
    Library library{path};
    if (!library) {
        const std::optional<std::string> found = find_file_searched(name);
        if (!found) return {};
        path = *found;
        library = Library{path};
    }
    if (library && trace_text() == TraceLevel::calls_and_files) trace_module_path(path);
    return library;
}

} // namespace wyn
