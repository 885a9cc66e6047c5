/*
 * Checks the heap of single objects, the chain whose objects share one block, and what happens
 * when memory runs out. Tests of growing and moving compare whole byte images, so that one
 * misplaced byte shows. Errors that end the program are provoked in a second process, which takes
 * the role "program" and leaves files that tell how far it came.
 */
#include "core/memory/allocation.h"
#include "core/memory/object_chain.h"
#include "core/memory/object_heap.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using namespace std::string_view_literals;
using Memory = LibraryTest;

TEST_F(Memory, TheHeapHolds500ObjectsInTheOrderOfTheirMaking) {
    std::vector<HeapObject> objects;
    while (const HeapObject object = alloc_object(8)) objects.push_back(object);
    ASSERT_EQ(objects.size(), 500U);

    free_object(objects[1]);
    grow_object(objects[0], 100);
    const HeapObject newest = alloc_object(8);
    // A freed object's handle turns false but keeps its place in the order, so a walk can go on
    // from it. The new object comes last, not in the gap.
    EXPECT_FALSE(objects[1]);
    EXPECT_EQ(next_object(), objects[0]);
    EXPECT_EQ(next_object(objects[1]), objects[2]);
    EXPECT_EQ(next_object(objects[499]), newest);

    free_all_objects();
    EXPECT_FALSE(newest);
    EXPECT_FALSE(next_object());
}

TEST_F(Memory, GapsOpenAndCloseInAnObject) {
    const HeapObject object = alloc_object(8);
    copy_padded(object.bytes().subspan(4), "abcd");
    grow_object(object, 2);
    // The first four bytes hold the length, now 10. Everything from byte 5 on moves right by 2,
    // and the bytes left behind are zeroed.
    move_in_object(object, 5, 2);
    EXPECT_EQ(as_text(object.bytes()), "\x0A\0\0\0a\0\0bcd"sv);
    move_in_object(object, 8, -3);
    shrink_object(object, 2);
    EXPECT_EQ(as_text(object.bytes()), "\x08\0\0\0acd\0"sv);
}

TEST_F(Memory, ChainObjectsMakeRoomForEachOther) {
    chain_grow_object(ChainObject::font_tables, 3);
    copy_padded(chain_data(ChainObject::font_tables), "abc");
    chain_grow_object(ChainObject::window_table, 1000);
    chain_shrink_object(ChainObject::window_table, 999);
    chain_resize_at(ChainObject::font_tables, 1, 1);
    EXPECT_EQ(as_text(chain_data(ChainObject::font_tables)), "a\0bc"sv);
}

TEST_F(Memory, AChainThatOutgrowsItsBlockEndsTheProgram) {
    if (process_role() == "program") {
        user().answers_box("object length will exceed 64k", IDOK, "Fatal memory error");
        user().answers_box("Your application will now be closed");
        chain_grow_object(ChainObject::window_table, 40000);
        // 40000 + 25526 = 65526 bytes still fit; one more does not.
        chain_grow_object(ChainObject::font_tables, 25526);
        write_file("fitted", "yes");
        chain_grow_object(ChainObject::font_tables, 1);
        return write_file("went-on", "yes");
    }
    const OtherProcess program{"program"};
    program.wait();
    EXPECT_EQ(program.output().find("Failure"), std::string::npos) << program.output();
    EXPECT_TRUE(file_exists("fitted"));
    EXPECT_FALSE(file_exists("went-on"));
}

TEST_F(Memory, AFailedAllocationEndsTheProgramEvenAfterNo) {
    if (process_role() == "program") {
        user().answers_box("Abort?", IDNO, "malloc failed");
        allocate_or_abort(SIZE_MAX / 2, 4);
        return write_file("went-on", "yes");
    }
    const OtherProcess program{"program"};
    EXPECT_EQ(program.wait(), 1);
    // Failed expectations in the child would give exit code 1 too, so its output is searched for
    // them.
    EXPECT_EQ(program.output().find("Failure"), std::string::npos) << program.output();
    EXPECT_FALSE(file_exists("went-on"));
}

} // namespace
} // namespace wyn::test
