/*
 * Tests the check that a stored menu record must pass before its options are read, and that the
 * functions which walk the options can rely on it. One sound record is built by hand, then damaged
 * word by word, cut short, and changed at random.
 */
#include "core/menus/menu_record.h"
#include "wyn/records/menu_option.h"

#include <gtest/gtest.h>

#include <random>

namespace wyn {
namespace {

// A submenu that holds one command, each with a text of four bytes.
std::vector<uint8_t> sound_record() {
    // The options lie at bytes 44 and 56, each 6 + 2 + 4 = 12 bytes long. Their area is therefore
    // 24 bytes and ends at byte 68 of 84.
    const int16_t words[] = {84, -1, 80, 18, 2, 18, 24, 6, 2, 4, 0, 4, 2};
    std::vector<uint8_t> record(84);
    store<std::array<int16_t, 13>>(record, 0, std::to_array(words));
    store<std::array<int16_t, 4>>(record, 44, {10, 0, 0, 's'});
    store<std::array<int16_t, 4>>(record, 56, {11, 10, 0, 0});
    return record;
}

TEST(MenuRecord, RefusesRecordsWhoseLengthsDoNotHold) {
    std::vector<uint8_t> sound = sound_record();
    ASSERT_TRUE(is_sound_menu_record(sound));
    EXPECT_EQ(menu_subtree_end(menu_options(stored_menu_definition(sound)), 0), 2u);

    // Several cases miss by little: options of 44 + 41 = 85 bytes end one past the record, and 2 *
    // (6 + 2 + 5) = 26 exceeds the area of 24.
    const struct {
        const char* damage;
        size_t offset;
        int16_t word;
    } cases[] = {
        {"a panel's header", 2, 12},       {"short lens", 6, 8},        {"negative lens", 6, -18},
        {"no option count", 8, 0},         {"no name", 10, 4},          {"options beyond the end", 12, 41},
        {"huge option area", 12, -2},      {"options too long", 18, 5}, {"more options than room", 24, 3},
        {"negative option count", 24, -1},
    };
    for (const auto& [damage, offset, word] : cases) {
        std::vector<uint8_t> record = sound;
        store<int16_t>(record, offset, word);
        EXPECT_FALSE(is_sound_menu_record(record)) << damage;
    }
    for (size_t length = 0; length < 68; ++length) {
        std::vector<uint8_t> cut{sound.begin(), sound.begin() + static_cast<ptrdiff_t>(length)};
        EXPECT_FALSE(is_sound_menu_record(cut)) << "cut to " << length;
    }
}

TEST(MenuRecord, WhateverPassesTheCheckCanBeWalked) {
    // A fixed seed makes the same records in each run, so a failure can be repeated.
    std::mt19937 random{3};
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> record = sound_record();
        for (int change = 0; change < 3; ++change) record[random() % 64] = random() % 2 ? random() % 12 : random();
        if (!is_sound_menu_record(record)) continue;
        const std::vector<RecordView> options = menu_options(stored_menu_definition(record));
        const auto parents = menu_parents(options);
        for (size_t position = 0; position < options.size(); ++position) {
            ASSERT_LE(menu_subtree_end(options, position), options.size());
            // A parent that stands before its option rules out an endless walk upwards.
            ASSERT_TRUE(!parents[position] || *parents[position] < position);
            copy_menu_option(options.front(), options[position]);
        }
    }
}

} // namespace
} // namespace wyn
