/*
 * Splits an image field's initial value at fixed offsets and joins it again, and reads or rewrites
 * single settings inside its text. with_setting finds the old entry through
 * find_initial_value_setting, and unescaped_setting undoes its doubling of backslashes.
 */
#include "editor/properties/image_value.h"

#include "core/text/text.h"
#include "wyn/records/field_def.h"

namespace wyn::editor {
namespace {

size_t name_length_of(const RecordBuffer& field) {
    const bool is_standard = field[field_def::item_len] <= 0 || field[field_def::hosted_program_value];
    return is_standard ? ImageValue::standard_name_length : field[field_def::item_len];
}

} // namespace

// name_length must be declared ahead of name and text, which use it: at 12, the name takes
// characters 8 to 19 and the text begins at 20.
ImageValue::ImageValue(const RecordBuffer& field)
    : name_length{name_length_of(field)}, prefix{slice(field[field_def::initial_val], 0, prefix_length)},
      name{trimmed(slice(field[field_def::initial_val], prefix_length, name_length))},
      text{trimmed(slice(field[field_def::initial_val], prefix_length + name_length))} {
    // A shorter value is filled up with null characters, so the name still begins at 8 when
    // joined.
    prefix.resize(prefix_length);
}

std::string ImageValue::joined() const { return prefix + padded(name, name_length) + text; }

std::optional<std::string_view> find_initial_value_setting(std::string_view settings, std::string_view pattern) {
    for (size_t at = settings.find(pattern); at != std::string_view::npos; at = settings.find(pattern, at + 1)) {
        std::string_view rest = settings.substr(at + pattern.size());
        rest = rest.substr(0, rest.find('/'));
        // Keeps "/Sort" from being found in "/Sorted".
        if (pattern.ends_with('=') || rest.empty() || rest.front() == ' ') return rest;
    }
    return std::nullopt;
}

std::string unescaped_setting(std::string_view value) {
    std::string plain;
    for (size_t at = 0; at < value.size(); ++at) {
        plain += value[at];
        if (value.substr(at).starts_with(R"(\\)")) ++at;
    }
    return plain;
}

// A setting that is new is closed with a "/"; one that replaces its former self goes to the end as it stands.
std::string with_setting(std::string_view settings, std::string_view pattern, std::optional<std::string_view> value) {
    std::string changed{settings};
    const std::optional<std::string_view> old = find_initial_value_setting(settings, pattern);
    // The result views settings itself, so its offset holds in the copy too.
    if (old) changed.erase(old->data() - settings.data() - pattern.size(), pattern.size() + old->size());
    if (!value) return changed;

    // The pattern brings its own slash: "/Max=5/" with a new "/Min=" of 3 gives "/Max=5/Min=3/".
    if (changed.ends_with('/')) changed.pop_back();
    changed += pattern;
    for (const char character : *value) changed.append(character == '\\' ? 2 : 1, character);
    return old ? changed : changed + '/';
}

} // namespace wyn::editor
