// A library loaded by name, and unloaded with its owner.
#pragma once

#include <memory>
#include <string_view>

namespace wyn {

class Library {
public:
    Library() = default;
    // Where Windows looks for libraries, and nowhere else. False when it cannot be loaded.
    explicit Library(std::string_view name);

    explicit operator bool() const { return module_ != nullptr; }
    // The HMODULE.
    void* module() const { return module_.get(); }

    // `library.entry<int(void*)>("name")`; null when the library or the entry is missing.
    template <class Function>
    Function* entry(const char* name) const {
        return reinterpret_cast<Function*>(address_of(name));
    }

private:
    using AnyFunction = void();
    struct Unload {
        void operator()(void* module) const;
    };

    AnyFunction* address_of(const char* name) const;

    std::unique_ptr<void, Unload> module_;
};

// Where Windows looks, then along the file search path.
Library load_library_searched(std::string_view name);

} // namespace wyn
