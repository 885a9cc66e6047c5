#include "controls/hosted/control_libraries.h"

#include "controls/hosted/hosted_controls.h"
#include "core/configuration/configuration.h"
#include "core/files/library.h"
#include "windows/context/handles.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace wyn {
namespace {

using Entry = INT_PTR(HWND, HostedOperation, int32_t, int32_t, int32_t, int32_t, void*, void*, void*);

// Marks the controls, so that a handle that Windows has used again is not taken for one.
constexpr const char* control_property = "WYN hosted control";

struct ControlDllSlot {
    std::string code;
    Library library;
    Entry* entry = nullptr;
    std::vector<HWND> controls;
};

struct ControlLibraries {
    std::array<ControlDllSlot, 10> slots;
    int last_used = 0;
    bool mode = false; // lasts for the process

    ControlDllSlot* loaded_slot(int number) {
        if (number < 1 || number > std::ssize(slots)) return nullptr;
        ControlDllSlot& slot = slots[static_cast<size_t>(number - 1)];
        return slot.entry != nullptr ? &slot : nullptr;
    }
};

// Never destroyed: a process that ends without END-SESSION may still have controls.
ControlLibraries& libraries = *new ControlLibraries;

void notify_state(const ControlLibrary& library, bool designing, int slot) {
    const auto letter = [](bool yes) { return yes ? 'y' : 'n'; };
    std::array<char, hosted_state::size> state{};
    state[hosted_state::designing] = letter(designing);
    state[hosted_state::slot] = static_cast<char>(slot);
    state[hosted_state::mode] = letter(libraries.mode);
    state[hosted_state::ready] = 'y';
    std::array<uint8_t, 20> unused;
    unused.fill(0xFF);
    library.call(
        {.window = window_handle(), .operation = HostedOperation::notify, .name = state.data(), .data = unused.data()});
}

bool still_exists(HWND control) { return GetPropA(control, control_property) != nullptr; }

} // namespace

ControlLibrary ControlLibrary::loaded(std::string_view code) {
    const auto slot = std::ranges::find(libraries.slots, code, &ControlDllSlot::code);
    return ControlLibrary{static_cast<int>(slot - libraries.slots.begin()) + 1};
}

ControlLibrary ControlLibrary::load(std::string_view code) {
    if (const ControlLibrary known = loaded(code)) return known;
    const auto slot = std::ranges::find(libraries.slots, nullptr, &ControlDllSlot::entry);
    if (slot == libraries.slots.end()) return ControlLibrary{};
    Library file = load_library_searched(config_prefix().append(code).append("64.DLL"));
    Entry* const entry = file.entry<Entry>("_wynvbx");
    if (entry == nullptr) return ControlLibrary{};
    *slot = {std::string{code}, std::move(file), entry, {}};

    const ControlLibrary library = loaded(code);
    library.call({.window = reinterpret_cast<HWND>(host_instance()), .operation = HostedOperation::start});
    notify_state(library, false, library.slot());
    return library;
}

ControlLibrary ControlLibrary::last_used() { return ControlLibrary{libraries.last_used}; }

ControlLibrary::operator bool() const { return libraries.loaded_slot(slot_) != nullptr; }

void ControlLibrary::use() const { libraries.last_used = slot_; }

INT_PTR ControlLibrary::call(const HostedControlCall& arguments) const {
    const ControlDllSlot* slot = libraries.loaded_slot(slot_);
    if (slot == nullptr) return 0;
    const auto& [window, operation, x, y, width, height, name, data, out] = arguments;
    return slot->entry(window, operation, x, y, width, height, name, data, out);
}

void ControlLibrary::set_designing(bool designing) const { notify_state(*this, designing, 0); }

void ControlLibrary::adopt(HWND control) const {
    ControlDllSlot* slot = libraries.loaded_slot(slot_);
    if (slot == nullptr) return;
    std::erase_if(slot->controls, [](HWND known) { return !still_exists(known); });
    if (SetPropA(control, control_property, control)) slot->controls.push_back(control);
}

void set_hosted_mode() { libraries.mode = true; }

void unload_hosted_libraries() {
    for (ControlDllSlot& slot : libraries.slots) {
        if (slot.entry == nullptr) continue;
        ControlLibrary::loaded(slot.code).call({.operation = HostedOperation::unload});
        for (const HWND control : std::exchange(slot.controls, {}))
            if (still_exists(control)) DestroyWindow(control);
        slot = {};
    }
    libraries.last_used = 0;
}

} // namespace wyn
