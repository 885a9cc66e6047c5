/*
 * Puts stored panel images through the header upgrade and then the soundness check, and pins down
 * which ones pass. The cases start from a StoredImage in its current or older form, which is then
 * left whole, damaged, cut short or given another repeat group. The last test takes the opposite
 * view: whatever the check accepts must also survive a walk from entry to entry that trusts the
 * lengths it finds.
 */
#include "core/panels/image_check.h"
#include "tests/core/panels/stored_image.h"

#include <gtest/gtest.h>

#include <random>

namespace wyn::test {
namespace {

// Works on its own copy, because the upgrade rewrites the image in place.
bool loads(std::vector<uint8_t> image) {
    upgrade_panel_header(image);
    return is_sound_panel_image(image);
}

TEST(ImageCheck, WidensTheOlderFormIntoTheCurrentOne) {
    std::vector<uint8_t> image = StoredImage{}.older_form();
    upgrade_panel_header(image);
    EXPECT_EQ(image, StoredImage{}.current_form());
    EXPECT_TRUE(is_sound_panel_image(image));
}

TEST(ImageCheck, RefusesEachKindOfDamage) {
    for (const Damage& damage : damages)
        EXPECT_FALSE(loads(damage.applied_to(StoredImage{}.current_form()))) << damage.what;
}

TEST(ImageCheck, RefusesAnImageThatIsCutShortAnywhere) {
    // The cuts begin with the empty image and stop one byte short of the whole one.
    for (const std::vector<uint8_t>& whole : {StoredImage{}.current_form(), StoredImage{}.older_form()})
        for (auto end = whole.begin(); end != whole.end(); ++end) EXPECT_FALSE(loads({whole.begin(), end}));
}

TEST(ImageCheck, JudgesWhatFollowsARepeatGroupsBaseIds) {
    const auto loads_with = [](const std::string& tail) {
        StoredImage image;
        image.repeats = stored_entry(stored_words({10, 44, 2, 2 + static_cast<int>(tail.size()), 2}) +
                                     zero_padded(stored_words({1}), 42) + stored_words({1, 0, 3}) + tail);
        return loads(image.current_form());
    };
    EXPECT_TRUE(loads_with(""));
    EXPECT_TRUE(loads_with(std::string(84, ' ')));
    // The text "a.list" has 6 bytes, so a stated length of 6 fits, 7 runs one byte past the entry,
    // and -1 is no length at all.
    EXPECT_TRUE(loads_with(stored_words({-1, 6}) + "a.list"));
    EXPECT_FALSE(loads_with(stored_words({-1, 7}) + "a.list"));
    EXPECT_FALSE(loads_with(stored_words({-1, -1}) + "a.list"));
}

// What the library's unchecked steps through an image rely on.
void expect_walkable(Bytes image) {
    for (const Area which : {Area::definition, Area::statics, Area::fields, Area::repeats, Area::groups}) {
        const Bytes area = area_of(image, which);
        ASSERT_EQ(area.size(), area_extent(image, which).length);
        size_t offset = 0;
        while (offset < area.size()) {
            const uint8_t* entry = area.data() + offset;
            // A length of zero would keep the walk on the same entry for ever.
            ASSERT_GT(trusted_word(entry), 0);
            offset += trusted_word(entry);
            // The offset has already moved on, so the right-hand side is the end of this entry:
            // its first numbers must lie wholly inside it.
            ASSERT_LE(trusted_numeric_part(entry) + (which == Area::fields ? 20 : 6), area.data() + offset);
        }
        ASSERT_EQ(offset, area.size());
    }
}

TEST(ImageCheck, AcceptsOnlyWalkableImagesAmongRandomlyDamagedOnes) {
    std::mt19937 random{7};
    const std::vector<uint8_t> originals[] = {StoredImage{}.current_form(), StoredImage{}.older_form()};
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> image = originals[round % 2];
        // Even rounds damage the current form with 1 or 3 hits, odd rounds the older form with 2
        // or 4.
        for (int hits = 1 + round % 4; hits > 0; --hits)
            image[random() % image.size()] = static_cast<uint8_t>(random());
        upgrade_panel_header(image);
        if (is_sound_panel_image(image)) expect_walkable(image);
    }
}

} // namespace
} // namespace wyn::test
