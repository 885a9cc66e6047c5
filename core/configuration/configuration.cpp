#include "core/configuration/configuration.h"

#include "core/configuration/options.h"
#include "core/configuration/scanner.h"
#include "core/files/environment.h"
#include "core/files/search_path.h"
#include "core/memory/restore.h"
#include "core/text/numbers.h"
#include "core/text/text.h"

namespace wyn {
namespace {

constexpr size_t prefix_length = 3;
constexpr size_t key_letters = 3;
constexpr size_t longest_text = 512;

struct Configuration {
    std::string prefix = "WYN";
    std::string text;
    File file;
    bool file_looked_for = false;
    bool opening_file = false; // the search for the file must not ask the file for "?DIR"
    // The last key found in the text or the file, so that a reader may ask twice in a row without a second scan.
    std::string remembered_name;
    std::string remembered_value;

    void forget_value() { remembered_name.clear(); }
    void reset() {
        text.clear();
        file.close();
        file_looked_for = false;
        forget_value();
    }
};

Configuration config;

std::string file_variable() { return config.prefix + "CFG"; }

std::vector<std::string> file_candidates() {
    const std::string own = config.prefix + "MYOWN.CFG";
    const std::string standard = config.prefix + ".CFG";
    const std::optional<std::string> named = read_environment(file_variable());
    if (!named) return {own, standard};
    if (named->starts_with(".;")) return {own, standard, named->substr(2)};
    return {own, *named};
}

void open_config_file() {
    if (std::exchange(config.file_looked_for, true)) return;
    const Restore opening{config.opening_file, true};
    for (const std::string& name : file_candidates()) {
        config.file = open_file_on_path(name, {.shared = true});
        if (config.file) return;
    }
}

std::string file_contents() {
    open_config_file();
    return config.file && config.file.seek(0) ? config.file.read_rest() : std::string{};
}

// The first match counts even when it has no value.
std::optional<std::string> value_in_text_or_file(const std::string& name) {
    std::string contents;
    std::optional<ConfigMatch> match = scan_for_key(config.text, ConfigSource::text, name);
    if (!match) {
        contents = file_contents();
        match = scan_for_key(contents, ConfigSource::file, name);
    }
    if (!match || !match->has_value) return std::nullopt;
    return std::string{match->value};
}

} // namespace

std::string config_prefix() { return config.prefix; }

void set_config_prefix(std::string_view prefix) {
    config.prefix = padded(prefix, prefix_length);
    config.forget_value();
}

void set_configuration(std::string_view text) {
    config.text = text.substr(0, longest_text);
    config.forget_value();
    open_config_file();
    forget_font_options();
}

std::optional<std::string> config_value(std::string_view key) {
    if (!key.starts_with('?')) return read_environment(key);
    if (config.opening_file) return std::nullopt;

    const std::string name = config.prefix + padded(key.substr(1), key_letters);
    if (name == config.remembered_name) return config.remembered_value;
    config.forget_value(); // the file may have changed since
    // Only the environment can say which file to read.
    if (name == file_variable()) return read_environment(name);

    std::optional<std::string> value = value_in_text_or_file(name);
    if (!value) return read_environment(name);
    config.remembered_name = name;
    config.remembered_value = *value;
    return value;
}

char config_letter(std::string_view key) {
    const std::string value = config_value(key).value_or("");
    return value.empty() ? '\0' : value.front();
}

bool config_switch(std::string_view key) { return config_letter(key) == '1'; }

int config_number(std::string_view key, int when_absent) {
    const std::optional<std::string> value = config_value(key);
    return value ? parse_digits(*value) : when_absent;
}

void close_config_file() { config.reset(); }

} // namespace wyn
