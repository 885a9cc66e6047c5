/*
 * Runs the panel-file calls through the library's entry points on real files in a test folder. A
 * read or a write names no file: it starts from the library's current file, which opening,
 * creating and a lookup that succeeds elsewhere can change, and which closing takes away. The
 * order of calls in a test is therefore part of what it checks. make_file() leaves closed files to
 * be opened later, settings are made before the calls they should affect, and comparing handles
 * shows which file is current.
 */
#include "core/files/environment.h"
#include "core/panel_file/open_files.h"
#include "core/panel_file/transfer_file.h"
#include "core/text/numbers.h"
#include "tests/core/panel_file/memory_file.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using namespace std::string_literals;

class PanelFiles : public LibraryTest {
protected:
    static ReturnCode write(std::string_view key, std::string_view data) { return write_record(key, as_bytes(data)); }
    // A record that is not found gives an empty string.
    static std::string read(std::string_view key) { return std::string{as_text(read_record(key))}; }
    // A closed file with one record.
    static void make_file(std::string_view name, std::string_view key, std::string_view data) {
        // A failed ASSERT leaves only this function, and the calling test runs on.
        ASSERT_EQ(create_file(name), rc::ok);
        ASSERT_EQ(write(key, data), rc::ok);
        call(Function::close_file);
    }
    // Equal handles before and after a call mean that the current file is still the same. With no
    // file open this is INVALID_HANDLE_VALUE.
    static HANDLE current_handle() {
        HANDLE handle = nullptr;
        call(Function::get_file_handle, &handle);
        return handle;
    }
    // READ-RECORD's second form.
    static int32_t length_of(std::string_view key) {
        // Four zero bytes go in front of the padded key, and the call puts the length over them, 0
        // for a missing record. Without the s suffix the literal would end at its first zero.
        std::string query = "\0\0\0\0"s + std::string{Name{key}.text()};
        call(Function::read_record, query.data());
        return load<int32_t>(as_bytes(query), 0);
    }
};

TEST_F(PanelFiles, AProgramWritesAndReadsARecordOfItsOwn) {
    ASSERT_EQ(create_file("./orders.pan"), rc::ok);
    // The call gets only a pointer, so the image tells its own length in its first four bytes:
    // 0x1E = 30.
    std::string image = "\x1E\x00\x00\x00 the rest of thirty bytes."s;
    call(Function::write_record, image.data()); // no key yet
    // This finds nothing, yet it leaves the key under which the next write_record stores the
    // image.
    EXPECT_EQ(length_of("ORDER"), 0);
    call(Function::write_record, image.data());
    EXPECT_EQ(length_of("ORDER"), 30);

    // In this form the key begins at byte 2. The buffer has 35 bytes and the image 30, so the last
    // five dots must survive.
    std::string buffer = "..ORDER   " + std::string(25, '.');
    call(Function::read_record, buffer.data());
    EXPECT_EQ(buffer, image + ".....");
    call(Function::close_file);
    EXPECT_EQ(current_handle(), INVALID_HANDLE_VALUE);
    // The header ends at 0x057E + 10 = 1416, which is also the record's offset, 0x0588. The record
    // takes 8 + 2 + 30 = 40 bytes, so the file ends at 1456 = 0x05B0. The 1386 zeros are the
    // unused index: 1416 - 16 - 14.
    EXPECT_EQ(read_file("orders.pan"), "\0\0\0\0\0\0\0\0\x7E\x05\x01\0\xB0\x05\0\0ORDER   \x88\x05\0\0\x1E\0"s +
                                           std::string(1386, '\0') + "ORDER   \x1E\0"s + image);
}

TEST_F(PanelFiles, AFailedOpenTellsWhyAndKeepsTheCurrentFile) {
    // Two open files at most, so that a.pa below takes the last place.
    configure("FIL", "2");
    make_file("a.pan", "A", "a");
    make_file("a.pa", "B", "b");
    write_file("text.pan", std::string(2000, 'x'));
    // 1000 bytes end inside the header, which has 1416.
    write_file("cut.pan", read_file("a.pan").substr(0, 1000));
    ASSERT_EQ(open_file("a.pan"), rc::ok);
    const HANDLE first = current_handle();

    EXPECT_EQ(open_file("missing.pan"), rc::not_found);
    EXPECT_EQ(open_file("text.pan"), rc::cannot);
    EXPECT_EQ(open_file("cut.pan"), rc::cannot);
    EXPECT_EQ(open_file(std::string(261, 'n')), rc::cannot);
    EXPECT_EQ(create_file(std::string(261, 'n')), rc::not_found);
    EXPECT_EQ(create_file(".\\a.pan"), rc::not_found); // in use under another name
    EXPECT_EQ(current_handle(), first);

    // The name is a.pan less one letter, and it must still count as a file of its own and fill the
    // second place. The third is then refused and may not be left on the disk.
    EXPECT_EQ(open_file("a.pa"), rc::ok);
    EXPECT_EQ(create_file("third.pan"), rc::not_found);
    EXPECT_FALSE(file_exists("third.pan"));
    // An open file is not made anew: its record is still there below, and it is the current file
    // again.
    EXPECT_EQ(create_file("a.pan"), rc::not_found);
    EXPECT_EQ(current_handle(), first);
    EXPECT_EQ(read("A"), "a");
}

TEST_F(PanelFiles, TheFirstCloseSizesTheTableOfOpenFiles) {
    call(Function::close_file);
    // This comes too late, as the close has fixed the size; a limit of one would refuse b.pan.
    call(Function::set_configuration, buffer_record("WYNFIL=1"));
    EXPECT_EQ(create_file("a.pan"), rc::ok);
    EXPECT_EQ(create_file("b.pan"), rc::ok);
}

TEST_F(PanelFiles, ALookupGoesOnInTheOtherFilesAndStaysWhereItSucceeds) {
    make_file("a.pan", "A", "a");
    make_file("b.pan", "B", "b");
    open_file("a.pan");
    const HANDLE first = current_handle();
    open_file("b.pan");

    // A lookup that fails everywhere leaves b.pan current. One that succeeds in a.pan makes that
    // the current file, so the close below closes a.pan, and B is still found.
    EXPECT_EQ(read("NOWHERE"), "");
    EXPECT_NE(current_handle(), first);
    EXPECT_EQ(read("A"), "a");
    EXPECT_EQ(current_handle(), first);
    call(Function::close_file);
    EXPECT_EQ(read("B"), "b");
    // a.pan is closed by now, but it was the first file opened, so its name still counts.
    EXPECT_EQ(aux_file_name("ico"), "a.ico");
}

TEST_F(PanelFiles, CompanionFilesTakeTheNameOfTheFirstFileOrOfTheIcon) {
    // Written for the sake of its folder, which the next file needs.
    write_file("v1.2\\other", "");
    make_file("v1.2\\orders", "A", "a"); // the dot of a folder begins no extension
    EXPECT_EQ(aux_file_name("ico"), "v1.2\\orders.ico");
    make_file("stock.pan", "B", "b");
    EXPECT_EQ(aux_file_name("hlp"), "v1.2\\orders.hlp");

    EXPECT_EQ(call_named(Function::set_icon_file_name, "SHOP"), rc::ok);
    open_file("stock.pan");
    EXPECT_EQ(aux_file_name("ico"), "SHOP.ico");
}

TEST_F(PanelFiles, FswKeepsALookupInTheCurrentFile) {
    configure("FSW", "1");
    make_file("a.pan", "A", "a");
    open_file("a.pan");
    create_file("b.pan");
    // a.pan is still open and has the record, but the lookup ends in b.pan.
    EXPECT_EQ(read("A"), "");
}

TEST_F(PanelFiles, AChangeThatCannotBeMadeSaysSo) {
    // With no file open a write fails, while a delete reports success.
    EXPECT_EQ(write("A", "x"), rc::cannot);
    EXPECT_EQ(call_named(Function::delete_record, "A"), rc::ok);
    make_file("a.pan", "A", "a");
    // Opened without FileMode::write, so both changes are refused and the record stays as it was.
    open_file("a.pan");
    EXPECT_EQ(write("A", "longer"), rc::cannot);
    EXPECT_EQ(call_named(Function::delete_record, "A"), rc::cannot);
    EXPECT_EQ(read("A"), "a");

    call(Function::close_file);
    open_file("a.pan", FileMode::write);
    EXPECT_EQ(call_named(Function::delete_record, "A"), rc::ok);
    EXPECT_EQ(call_named(Function::delete_record, "A"), rc::not_found);
}

TEST_F(PanelFiles, CreateFileOpensTheFileThatItMade) {
    make_file("a.pan", "OLD", "old");
    write_file(*read_environment("PUBLIC") + "\\Vantor\\other", "");
    configure("DIR", "no_such_folder");
    ASSERT_EQ(create_file("a.pan"), rc::ok);
    // The file just made is a new one, without the earlier record.
    EXPECT_EQ(read("OLD"), "");

    write("NEW", "new");
    // Reopening from another current folder must still lead to the file that gets NEW.
    change_directory("..");
    reopen_file();
    change_directory(test_folder());
    EXPECT_EQ(read("NEW"), "new");
}

// Both processes run this body. A makes the file and starts B, which writes its own keys and
// returns before the checks. Together they add 300 keys, more than the 100 entries a new index
// holds, so the header has to grow while both are writing.
TEST_F(PanelFiles, TwoProcessesWritingOneFileLoseNoRecord) {
    constexpr int count = 150;
    const auto write_all = [&](const std::string& side) {
        ASSERT_EQ(open_file("shared.pan", FileMode::write, true), rc::ok);
        write_file("ready" + side, "");
        ASSERT_TRUE(eventually([] { return file_exists("readyA") && file_exists("readyB"); }));
        for (int number = 0; number < count; ++number) {
            ASSERT_EQ(write(side + format_number(number), "first"), rc::ok);
            // At least six bytes replace the five of "first", so each rewrite outgrows its record.
            ASSERT_EQ(write(side + format_number(number), side + std::string(5 + number, '.')), rc::ok);
            // They take turns at the least, and mostly race.
            if (number % 50 == 0) {
                // Each side leaves its own mark before it waits for the other's; the other way
                // round both would wait in vain. They meet at 0, 50 and 100.
                const std::string awaited = (side == "A" ? "B" : "A") + format_number(number);
                write_file("reached" + side + format_number(number), "");
                ASSERT_TRUE(eventually([&] { return file_exists("reached" + awaited); }));
            }
        }
    };
    if (process_role() == "B") return write_all("B");

    make_file("shared.pan", "FIRST", "x");
    const OtherProcess other{"B"};
    write_all("A");
    ASSERT_TRUE(other.passes());
    for (const std::string side : {"A", "B"})
        for (int number = 0; number < count; ++number)
            EXPECT_EQ(read(side + format_number(number)), side + std::string(5 + number, '.'));
}

TEST_F(PanelFiles, NoCallLeavesASharedFileLocked) {
    make_file("a.pan", "A", "abc");
    open_file("a.pan", FileMode::write, true);
    const File probe = File::open("a.pan", {.shared = true});
    EXPECT_EQ(length_of("A"), 3);
    EXPECT_EQ(as_text(next_index_key({}, 2)->beginning), "ab");
    EXPECT_EQ(write("B", ""), rc::cannot);
    // LockFile fails on a range locked through another handle, even in the same process. Success
    // means that neither the reads nor the refused write left the first byte locked.
    EXPECT_TRUE(LockFile(probe.handle(), 0, 0, 1, 0));
}

TEST_F(PanelFiles, ANearlyFullIndexWarnsOfEachGrowthWhileOthersCanUseTheFile) {
    // The header ends at 65396 and needs 65410 for one more entry. The first record moved brings
    // it to 65407 and the second to 65418, hence two growths and two boxes.
    write_file("full.pan", crowded_file(4670));
    ASSERT_EQ(open_file("full.pan", FileMode::write, true), rc::ok);
    const File other = File::open("full.pan", {.shared = true});
    const auto warning = [&](HWND box) {
        EXPECT_EQ(text_of(box), "Low index space warning");
        EXPECT_EQ(message_of(box), "Please run compression program");
        EXPECT_TRUE(LockFile(other.handle(), 0, 0, 1, 0)) << "the file is still locked";
        // The write goes on once the box is gone, so the lock may not outlast this check.
        UnlockFile(other.handle(), 0, 0, 1, 0);
    };
    user().inspects_box(warning).inspects_box(warning);
    EXPECT_EQ(write("NEW", "x"), rc::ok);
    EXPECT_EQ(read("REC00001"), "x");
}

TEST_F(PanelFiles, UnderNlk2AReaderFollowsARecordThatAWriterHasMoved) {
    configure("NLK", "2");
    make_file("a.pan", "A", "old");
    ASSERT_EQ(open_file("a.pan"), rc::ok);
    constexpr OpenMode writing{.write = true, .shared = true};
    // Eight bytes do not fit over three, so the record moves, and the offset that the index gave
    // when the reader opened the file is out of date.
    PanelFile::open(File::open("a.pan", writing), writing)->write("A", as_bytes("moved on"));
    EXPECT_EQ(read("A"), "moved on");
}

TEST_F(PanelFiles, TheTransferFileCarriesAnImageOf65535BytesAtMost) {
    // The length is stored in two bytes, low byte first, and 65535 is the most they can tell.
    EXPECT_FALSE(put_transfer_file(as_bytes(std::string(65536, 'x'))));
    // A complete transfer file with data as long as the new image: reading the wrong file would
    // give "stale".
    write_file("listed\\pan_file.tmp", "\x05\0stale"s);
    configure("DIR", "no_such_folder;listed");
    write_file(*read_environment("PUBLIC") + "\\Vantor\\other", "");
    const std::string made = *read_environment("PUBLIC") + "\\Vantor\\pan_file.tmp";

    ASSERT_TRUE(put_transfer_file(as_bytes("image")));
    EXPECT_EQ(read_file(made), "\x05\0image"s);
    EXPECT_EQ(as_text(get_transfer_file()), "image");
    remove_transfer_file();
    EXPECT_FALSE(file_exists(made));
}

} // namespace
} // namespace wyn::test
