/*
 * Checks the record store on files in memory, so that whole files can be compared byte by byte and
 * a failure can be set off at a chosen write. The layout tests spell out the header, index and
 * records they expect; others compare the contents before and after a change. contents_of() works
 * on a copy of the file and loads its header afresh, so it sees what has reached the bytes and not
 * what the store under test holds in memory. The random tests have fixed seeds, so a failure can
 * be repeated.
 */
#include "core/panel_file/record_store.h"
#include "core/text/numbers.h"
#include "tests/core/panel_file/memory_file.h"

#include <gtest/gtest.h>

#include <random>

namespace wyn {
namespace {

using namespace std::string_literals;

// Eight characters for numbers up to 99999, so the key fills its field without padding.
std::string numbered(int number) { return "REC" + format_number(number, 5); }
std::string zeros(size_t count) { return std::string(count, '\0'); }
// Low byte first. The casts drop the higher bits, so u32() can pass the whole value: 1416 = 0x588
// gives 88 05, then 00 00.
std::string u16(size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
std::string u32(size_t value) { return u16(value) + u16(value >> 16); }

class RecordStoreTest : public testing::Test {
protected:
    RecordStoreTest() { store.load_header(); }

    ReturnCode write(std::string_view key, std::string_view data) { return store.write(key, as_bytes(data)); }
    // Records of 20 bytes, which take 30 in the file.
    void write_numbered(int first, int count) {
        for (int number = first; number < first + count; ++number)
            ASSERT_EQ(write(numbered(number), std::string(20, 'r')), rc::ok);
    }
    void expect_bytes(const std::string& expected) {
        // mismatch() stops at the end of the shorter text, so without this check extra bytes at
        // the end of the file would go unnoticed.
        EXPECT_EQ(file.bytes.size(), expected.size());
        const auto difference = std::ranges::mismatch(file.bytes, expected).in2;
        EXPECT_TRUE(difference == expected.end()) << "first difference at " << difference - expected.begin();
    }

    // Members are built in the order of their declaration, and store is built from file, so file
    // has to come first.
    MemoryFile file;
    RecordStore store{file};
};

// The records start at 1416 (0x588), 1436, 1449 and 1461, and the one that outgrows its place goes
// to the end, 1472 (0x5C0). The hole of 5 bytes at 1431 grows by 13 to 18 (0x12). Holes come first
// in the index, then the keys in the order of their unsigned bytes, which puts 0xC4 behind D.
// Freed bytes are wiped with zeros.
TEST_F(RecordStoreTest, BytesOfRewrittenAndDeletedRecords) {
    write("BRAVO", "0123456789");
    write("\xC4PFEL", "abc");
    write("DELTA", "dd");
    write("ALPHA", "a");
    write("BRAVO", "short");     // stays, and leaves a hole of 5
    write("\xC4PFEL", "longer"); // moves; its 13 bytes join that hole
    write("DELTA", "DD");        // in place
    store.remove("ALPHA");       // a hole of its own

    // clang-format off
    expect_bytes("\0\0\0\0\0\0\0\0" "\x7E\x05" "\x05\x00" "\xD0\x05\x00\x00"
                 "\0\0\0\0\0\0\0\0" "\x97\x05\x00\x00" "\x12\x00"
                 "\0\0\0\0\0\0\0\0" "\xB5\x05\x00\x00" "\x0B\x00"
                 "BRAVO   " "\x88\x05\x00\x00" "\x05\x00"
                 "DELTA   " "\xA9\x05\x00\x00" "\x02\x00"
                 "\xC4PFEL   " "\xC0\x05\x00\x00" "\x06\x00"s + zeros(1416 - 86) +
                 "BRAVO   \x05\x00short"s + zeros(18) + "DELTA   \x02\x00" "DD"s + zeros(11) +
                 "\xC4PFEL   \x06\x00longer"s);
    // clang-format on
}

TEST_F(RecordStoreTest, AHoleJoinsOneNeighbourOnly) {
    write("A", "a"); // each takes 11 bytes
    write("B", "b");
    write("C", "c");
    write("D", "d");
    store.remove("A");
    store.remove("B");
    store.remove("D");
    // A and B have become one hole of 22 bytes, and D is another at 1449. The end stays at 1460:
    // deleting the last record does not shorten the file.
    EXPECT_EQ(file.bytes.substr(10, 48), u16(3) + u32(1460) + zeros(8) + u32(1416) + u16(22) + zeros(8) + u32(1449) +
                                             u16(11) + "C       " + u32(1438) + u16(1));

    store.remove("C"); // touches both holes, and joins the first
    // Two holes remain although they touch, as 1416 + 33 = 1449. The index slot that became free
    // is zeroed too.
    EXPECT_EQ(file.bytes.substr(10, 48),
              u16(2) + u32(1460) + zeros(8) + u32(1416) + u16(33) + zeros(8) + u32(1449) + u16(11) + zeros(14));
    EXPECT_EQ(file.bytes.substr(1416), zeros(44));
}

// An entry has the offset in the low 28 bits of its u32 and bits 16 to 19 of the size in the top
// four. B, 65536 bytes at 0x10591, gives 0x10010591 and a length field of 0. In front of the data
// a size above 65535 is written as a zero u16 and a u32, so such a record takes 14 bytes besides
// its data and not 10.
TEST_F(RecordStoreTest, BytesOfRecordsAround64KiB) {
    write("A", std::string(65535, 'a'));
    write("B", std::string(65536, 'b'));
    write("C", std::string(70000, 'c'));

    // clang-format off
    expect_bytes("\0\0\0\0\0\0\0\0" "\x7E\x05" "\x03\x00" "\x1D\x17\x03\x00"
                 "A       " "\x88\x05\x00\x00" "\xFF\xFF"
                 "B       " "\x91\x05\x01\x10" "\x00\x00"
                 "C       " "\x9F\x05\x02\x10" "\x70\x11"s + zeros(1416 - 58) +
                 "A       \xFF\xFF"s + std::string(65535, 'a') +
                 "B       \0\0\x00\x00\x01\x00"s + std::string(65536, 'b') +
                 "C       \0\0\x70\x11\x01\x00"s + std::string(70000, 'c'));
    // clang-format on
}

TEST_F(RecordStoreTest, BytesAfterTheIndexHasGrown) {
    // 100 entries fill the first 1416 bytes, so the last of these writes needs 14 bytes more.
    write_numbered(0, 101);

    // The first record has gone to the end, in front of the new one, and the header has its 30 bytes.
    const auto record = [](int number) { return numbered(number) + u16(20) + std::string(20, 'r'); };
    // Record 0 gives up 30 bytes, so the header ends at 1446, stored less 10 as 1436. The 101
    // entries reach to 1430, which leaves 16 zeros.
    std::string header = zeros(8) + u16(1436) + u16(101) + u32(4476) + numbered(0) + u32(4416) + u16(20);
    std::string records;
    for (int number = 1; number < 100; ++number) {
        header += numbered(number) + u32(1416 + 30 * number) + u16(20);
        records += record(number);
    }
    expect_bytes(header + numbered(100) + u32(4446) + u16(20) + zeros(16) + records + record(0) + record(100));
}

TEST_F(RecordStoreTest, AHoleFollowsItsRecordWhenTheIndexGrowsOverIt) {
    write_numbered(0, 100);
    // Shrinking from 30 bytes to 15 leaves a hole, and the full index has no room for its entry.
    // Record 0 therefore moves to 4416 with all its 30 bytes, and the hole comes to lie at 4416 +
    // 15 = 4431.
    write(numbered(0), "12345");

    EXPECT_EQ(file.bytes.substr(8, 36),
              u16(1436) + u16(101) + u32(4446) + zeros(8) + u32(4431) + u16(15) + numbered(0) + u32(4416) + u16(5));
    EXPECT_EQ(file.bytes.substr(4416), numbered(0) + u16(5) + "12345" + zeros(15));
}

TEST_F(RecordStoreTest, SmallHolesAndLargeRecordsMakeWayForTheIndex) {
    write("A", "a"); // 11 bytes: less than an entry
    write("B", std::string(70000, 'b'));
    store.remove("A");
    // The hole, B and 98 of these records fill the index, and the last one makes it grow.
    write_numbered(0, 99);

    // Of B's 70014 bytes the header takes what it may, and the rest is wiped.
    EXPECT_EQ(file.bytes.substr(8, 2), u16(65516));
    // Moving the hole gives 11 of the 14 bytes needed, so B has to go too. The hole lands at what
    // was then the end: 71441 + 98 * 30 = 74381.
    EXPECT_EQ(file.bytes.substr(16, 14), zeros(8) + u32(74381) + u16(11));
    EXPECT_EQ(file.bytes.substr(65526, 71441 - 65526), zeros(71441 - 65526));
    EXPECT_EQ(contents_of(file)["B       "], std::string(70000, 'b'));
}

TEST_F(RecordStoreTest, AFullIndexWarnsAndTakesNoMoreKeys) {
    write("BIG", std::string(70000, 'b'));
    write_numbered(0, 100); // the header is at its largest now
    EXPECT_EQ(store.take_index_warnings(), 0);
    std::string entries;
    // The largest header, 65526 bytes, has room for 4679 entries: (65526 - 16) / 14, rounded down.
    // 101 are in use, so 4578 more are added by hand, in key order and from the first free slot
    // on.
    for (int number = 100; number < 4678; ++number) {
        entries += numbered(number) + u32(file.bytes.size()) + u16(1);
        file.bytes += numbered(number) + u16(1) + "x";
    }
    file.bytes.replace(10, 6, u16(4679) + u32(file.bytes.size())).replace(16 + 14 * 101, entries.size(), entries);
    // The bytes were changed without the store, so it has to load the index again.
    store.load_header();
    const std::string before = file.bytes;

    EXPECT_EQ(write("ONE MORE", "x"), rc::cannot);
    EXPECT_EQ(store.take_index_warnings(), 1);
    // 12 bytes in place of 20 would leave a hole, which needs an entry of its own.
    EXPECT_EQ(write(numbered(7), "needs a hole"), rc::cannot);
    expect_bytes(before);
    // One byte for one byte leaves no hole, and the entry of a deleted record can serve for its
    // hole, so both changes work in a full index.
    EXPECT_EQ(write(numbered(200), "y"), rc::ok);
    EXPECT_EQ(store.remove({numbered(7)}), rc::ok);
}

TEST_F(RecordStoreTest, ANearlyFullIndexWarnsEachTimeItGrows) {
    file.bytes = crowded_file(4670);
    ASSERT_TRUE(store.load_header());
    EXPECT_EQ(write("NEW", "x"), rc::ok);
    EXPECT_EQ(store.take_index_warnings(), 2) << "the first record moved out of the way makes no room for an entry";
    // Taking the warnings sets their count back to zero.
    EXPECT_EQ(store.take_index_warnings(), 0);
    const Contents contents = contents_of(file);
    EXPECT_EQ(contents.size(), 4671U);
    EXPECT_EQ(contents.at("REC00000"), "x");
    EXPECT_EQ(contents.at("REC00001"), "x");
}

TEST_F(RecordStoreTest, RefusesWhatTheIndexCannotDescribe) {
    write_numbered(0, 2);
    store.remove({numbered(0)});
    const std::string before = file.bytes;

    EXPECT_EQ(write(numbered(1), ""), rc::cannot);
    EXPECT_EQ(write(numbered(1), std::string(longest_record + 1, 'x')), rc::cannot);
    EXPECT_EQ(store.write(Name{}, as_bytes("x")), rc::cannot);
    EXPECT_EQ(store.remove(Name{}), rc::not_found); // the key of a hole
    expect_bytes(before);

    // Puts the recorded end at 2^28, one past the largest offset that an entry's 28 bits can hold.
    PanelIndex far = *PanelIndex::parse(as_bytes(before.substr(0, 12) + u32(0x1000'0000) + before.substr(16)));
    FileChanges changes;
    EXPECT_FALSE(far.place_record("NEW", 1, changes));
}

// The record takes 14 + 0xFFFFF bytes, but one entry can describe 0xFFFFF at most, so the last 14
// become a second hole. The first one's size is split: 0xF in the top bits of the offset field,
// 0xFFFF in the length.
TEST_F(RecordStoreTest, TheLongestRecordLeavesTwoHoles) {
    ASSERT_EQ(write("LONG", std::string(longest_record, 'x')), rc::ok);
    ASSERT_EQ(store.remove("LONG"), rc::ok);
    EXPECT_EQ(file.bytes.substr(16, 28),
              zeros(8) + u32(0xF000'0000 + 1416) + u16(0xFFFF) + zeros(8) + u32(1416 + 0xFFFFF) + u16(14));
}

TEST_F(RecordStoreTest, RandomChangesKeepEveryRecord) {
    std::mt19937 random{1};
    Contents expected;
    for (int change = 0; change < 1500; ++change) {
        // 200 keys are more than a new index holds, so it grows while records of 1 to 40 bytes
        // come, go, shrink and outgrow their places.
        const std::string key = numbered(static_cast<int>(random() % 200));
        if (random() % 5 == 0) {
            // erase() returns 1 if the key was there and 0 if not, which decides the code to
            // expect.
            ASSERT_EQ(store.remove({key}), expected.erase(key) ? rc::ok : rc::not_found);
        } else {
            expected[key] = std::string(1 + random() % 40, static_cast<char>('a' + change % 26));
            ASSERT_EQ(write(key, expected[key]), rc::ok) << change;
        }
    }
    EXPECT_EQ(contents_of(file), expected);
}

TEST_F(RecordStoreTest, AFailingWriteLosesNoRecord) {
    write_numbered(0, 100); // full, so that the index grows on the way
    const Contents before = contents_of(file);
    const struct {
        std::string key, data; // no data: the record is deleted
        bool in_place;
    } changes[] = {
        {"NEW     ", "new", false},
        {numbered(0), std::string(50, 'n'), false},
        {numbered(50), std::string(70000, 'n'), false},
        {numbered(0), "short", false}, // moved first, so its old bytes stay until the index is written
        {numbered(50), "short", true},
        {numbered(50), std::string(20, 'n'), true},
        {numbered(50), "", false},
    };
    for (const auto& change : changes)
        for (const auto failure : {MemoryFile::Failure::from_then_on, MemoryFile::Failure::half_written_once})
            for (int good_writes = 0;; ++good_writes) {
                SCOPED_TRACE(change.key + " of " + std::to_string(change.data.size()) + " after " +
                             std::to_string(good_writes));
                // Each round starts from the same good file and lets one more write through, until
                // the change ends without meeting the failure.
                MemoryFile failing = file;
                failing.failure = failure;
                failing.writes_until_failure = good_writes;
                RecordStore records{failing};
                records.load_header();
                const auto attempt = [&] {
                    return change.data.empty() ? records.remove({change.key})
                                               : records.write({change.key}, as_bytes(change.data));
                };
                const ReturnCode result = attempt();
                ASSERT_EQ(result, failing.has_failed ? rc::cannot : rc::ok);
                if (result == rc::ok) break;

                Contents after = contents_of(failing);
                Contents others = before;
                // Overwriting in place destroys the old data before the new is complete. If no
                // later write gets through, this one record may be lost; after a single failed
                // write it has to be there, old or new.
                const bool may_be_lost = change.in_place && failure == MemoryFile::Failure::from_then_on;
                // operator[] gives an empty string for a missing key, which equals the empty data
                // of a delete.
                EXPECT_TRUE(after[change.key] == others[change.key] || after[change.key] == change.data || may_be_lost);
                after.erase(change.key);
                others.erase(change.key);
                EXPECT_EQ(after, others);

                // Once the disk has room again, the same change goes through.
                failing.has_failed = false;
                // The same store tries again, so the failure may not have spoilt what it holds in
                // memory. A delete may have taken effect the first time and then gives not_found,
                // hence the comparison with cannot.
                EXPECT_NE(attempt(), rc::cannot);
                EXPECT_EQ(contents_of(failing)[change.key], change.data);
            }
}

TEST_F(RecordStoreTest, ADamagedHeaderIsRefused) {
    write_numbered(0, 3);
    const std::string good = file.bytes;
    const auto with = [&](size_t offset, std::string bytes) {
        return std::string{good}.replace(offset, bytes.size(), bytes);
    };
    // In turn: an empty file, a cut in the first fields, a header one byte short, a byte other
    // than zero among the first eight, a header of 15 bytes, one of 60010 in a file of 1506, and
    // two counts above the 100 entries that fit.
    for (const std::string& damaged : {""s, good.substr(0, 9), good.substr(0, 1415), with(7, "x"), with(8, u16(5)),
                                       with(8, u16(60000)), with(10, u16(0xFFFF)), with(10, u16(101))}) {
        file.bytes = damaged;
        EXPECT_FALSE(store.load_header());
        EXPECT_EQ(write("NEW", "x"), rc::cannot);
        EXPECT_EQ(store.remove({numbered(0)}), rc::cannot);
    }
}

TEST_F(RecordStoreTest, ACutFileGivesItsWholeRecordsAndTakesNoChange) {
    write_numbered(0, 2);
    // The header gives the end as 1476, but 1475 bytes are left. Record 1 lacks its last byte and
    // reads as empty.
    file.bytes.pop_back();
    EXPECT_EQ(contents_of(file), (Contents{{numbered(0), std::string(20, 'r')}, {numbered(1), ""}}));
    EXPECT_EQ(write("NEW", "x"), rc::cannot);
}

TEST_F(RecordStoreTest, NoDamageToTheIndexLetsAChangeSpoilOtherRecords) {
    write_numbered(0, 100);
    store.remove({numbered(0)});
    std::mt19937 random{2};
    for (int round = 0; round < 1500; ++round) {
        MemoryFile damaged = file;
        // Flips one bit of the header. Odd rounds keep to bytes 8 to 57, which are the header's
        // size, the count, the end and the first three entries: the hole and records 1 and 2,
        // which the changes below concern.
        damaged.bytes[8 + random() % (round % 2 ? 50 : 1408)] ^= static_cast<char>(1 << random() % 8);
        Contents readable = contents_of(damaged);
        std::erase_if(readable, [](const auto& record) { return record.second.empty(); });

        RecordStore records{damaged};
        records.load_header();
        // The results are ignored, since a damaged index may lead to a refusal; what counts is
        // that other records stay whole.
        records.write("NEW", as_bytes("new"));
        records.write({numbered(1)}, as_bytes(std::string(30, 'n')));
        records.remove({numbered(2)});
        readable.erase(numbered(1));
        readable.erase(numbered(2));
        // includes() needs sorted ranges, which maps are. It allows for records that were not
        // there before, such as NEW.
        ASSERT_TRUE(std::ranges::includes(contents_of(damaged), readable)) << round;
    }
}

} // namespace
} // namespace wyn
