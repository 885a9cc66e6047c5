#include "core/fonts/table_record.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

TEST(TableRecord, IsRefusedWhenAnyLengthIsWrong) {
    const std::vector<uint8_t> good = join_table_record({2, make_table_entry(new_font_sizes, {})});
    ASSERT_EQ(split_table_record(good)->size(), 2U);

    // The table's length, then the second entry's length and its four lens words.
    for (const size_t offset : {0, 38, 40, 42, 44, 46})
        for (const int16_t wrong : {-2, 1, 300}) {
            std::vector<uint8_t> record = good;
            store<int16_t>(record, offset, wrong);
            const bool still_fits = wrong == 1 && offset == 44; // a shorter character part
            EXPECT_EQ(split_table_record(record).has_value(), still_fits) << offset << ": " << wrong;
        }
    std::vector<uint8_t> endless = good;
    store<int16_t>(endless, 2, 0);
    EXPECT_FALSE(split_table_record(endless));
}

} // namespace
} // namespace wyn
