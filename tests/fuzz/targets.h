// One function for each kind of input that comes from outside. It uses what it reads as the library would, so that
// the sanitizers see any fault, and it aborts when a promise of that code is broken.
#pragma once

#include "wyn/bytes.h"

#include <cstdio>
#include <cstdlib>

namespace wyn::fuzz {

void panel_file(ConstBytes input);
void stored_record(ConstBytes input);
void copy_file(ConstBytes input);
void template_file(ConstBytes input);
void configuration(ConstBytes input);
void bitmap(ConstBytes input);
void style_sheet(ConstBytes input);
void field_value(ConstBytes input);

struct Target {
    const char* name; // of its file in corpus/ too
    void (*run)(ConstBytes input);
};

inline constexpr Target targets[] = {
    {"panel_file", panel_file},       {"stored_record", stored_record}, {"copy_file", copy_file},
    {"template_file", template_file}, {"configuration", configuration}, {"bitmap", bitmap},
    {"style_sheet", style_sheet},     {"field_value", field_value},
};

inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Reads every byte, which shows up a range that lies outside its storage.
inline void look_at(std::string_view text) {
    for (const char character : text) [[maybe_unused]] const volatile char seen = character;
}

} // namespace wyn::fuzz
