// The values that a repeat group carries in its definition. Behind the base ids stand a count for each column,
// a length for each, and then the values column by column. Like a view, this is of no use once the panel grows.
#pragma once

#include "wyn/records/repeat_def.h"

namespace wyn {

class StoredValues {
public:
    template <class Record>
    explicit StoredValues(const Record& repeat)
        : table_{repeat_def::source(repeat).part(Part::fixed)}, columns_{repeat[repeat_def::base_ids].size() /
                                                                         word_size} {}

    // Empty for a row that the column has no value for.
    std::string_view value(size_t column, size_t row) const {
        return as_text(slice(values_of(column), row * length(column), length(column)));
    }

    // Whether the entry holds as many values as the first columns count.
    bool are_all_there(size_t used_columns) const {
        size_t size = 0;
        for (size_t column = 0; column < std::min(used_columns, columns_); ++column)
            size += count(column) * length(column);
        return size <= slice(table_, 2 * columns_ * word_size).size();
    }

    // Lowers the column's count to the values that are there.
    void clip_count(size_t column) const {
        const size_t width = length(column);
        if (count(column) * width == 0) return;
        store<int16_t>(table_, column * word_size, static_cast<int16_t>(values_of(column).size() / width));
    }

private:
    static constexpr size_t word_size = sizeof(int16_t);

    // A program that stores no values may leave the rest of its record blank.
    size_t word(size_t index) const {
        return as_text(slice(table_, index * word_size, word_size)) == "  "
                   ? 0
                   : as_size(load<int16_t>(table_, index * word_size));
    }
    size_t count(size_t column) const { return word(column); }
    size_t length(size_t column) const { return word(columns_ + column); }

    Bytes values_of(size_t column) const {
        size_t start = 2 * columns_ * word_size;
        for (size_t earlier = 0; earlier < column; ++earlier) start += count(earlier) * length(earlier);
        return slice(table_, start, count(column) * length(column));
    }

    Bytes table_;
    size_t columns_;
};

} // namespace wyn
