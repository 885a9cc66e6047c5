// The initial value of an image field: a prefix, a file name of fixed length, and a further text. For a hosted
// control that text holds its settings, each a "/", a name and, unless it is just selected, "=" and a value.
#pragma once

#include "wyn/record_buffer.h"

#include <optional>
#include <string>

namespace wyn::editor {

struct ImageValue {
    static constexpr size_t prefix_length = 8;
    static constexpr size_t standard_name_length = 12;

    explicit ImageValue(const RecordBuffer& field);
    std::string joined() const;

    size_t name_length;
    std::string prefix;
    std::string name;
    std::string text;
};

// `pattern` is "/name" or "/name=". Answers what follows it in its entry.
std::optional<std::string_view> find_initial_value_setting(std::string_view settings, std::string_view pattern);
// A value as it was given to with_setting, which writes every backslash twice.
std::string unescaped_setting(std::string_view value);
// The entry goes to the end; without a value it is dropped.
std::string with_setting(std::string_view settings, std::string_view pattern, std::optional<std::string_view> value);

} // namespace wyn::editor
