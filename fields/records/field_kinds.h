// Kinds of field that CTRL-TYPE alone does not tell apart.
#pragma once

#include "core/panels/current.h"

namespace wyn {

bool is_multiline_field(const Field& field = current.field);

// A list box whose initial value begins with one of six words is filled by the library.
enum class ListKind { items, files, folders, fonts, hosted_controls, drives, text_lines };
ListKind list_kind_of(std::string_view initial_value);

} // namespace wyn
