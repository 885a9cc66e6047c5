// The rows of the font list and the colour list.
#pragma once

#include "wyn/record_view.h"

#include <string>
#include <vector>

namespace wyn::editor {

struct ResourceRow {
    int id = 0;
    std::string text;
};

// The built-in ones, and then these entries of the table: 200 rows at most.
std::vector<ResourceRow> font_rows(std::span<const RecordView> table);
std::vector<ResourceRow> colour_rows(std::span<const RecordView> table);

} // namespace wyn::editor
