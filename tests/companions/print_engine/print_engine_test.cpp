// DLK is linked in, so that it calls the test's own library. The drawing entries are those of the real hvb.dll.
#include "core/window_table/window_table.h"
#include "tests/controls/images/image_fixture.h"
#include "tests/controls/printing/sheet.h"
#include "tests/support/printer.h"
#include "wyn/print_engine.h"
#include "wyn/records/print_request.h"

namespace wyn::test {
namespace {

using namespace print_engine;

// Drives the print operations of DLK and judges them by what reaches a printer's output file or
// the pixels of a sheet. The job block is shared by opening, lending a context and ending, so
// settings stay in it from one call to the next, while a page goes in a converse record of its
// own. A page prints only between the start of a job, or the lending of a context, and its end.
// The drawing tests need no job: they print the panel straight onto a sheet through
// PRINT-PANEL-DC.
class PrintEngine : public ImageTest {
protected:
    PrintEngine() {
        call_named(Function::set_prefix, "DLK");
        set_environment("DLKDBG", "0");
    }

    static bool does(Operation operation, RecordView block) {
        // A status that no operation is expected to return, so that a call which leaves the block
        // unanswered fails the test instead of passing on an old result.
        block.set(status, -10);
        DLK(&operation, block.address());
        EXPECT_NE(block[status], -10);
        return block[status] == done;
    }

    // Sets only mode, title and printer name. Anything else a test wants, such as the orientation,
    // must be in the job block before this call.
    bool opens_job(JobMode mode, std::string_view printer_name = {}) {
        job.set(job_block::mode, mode);
        copy_padded(job.bytes(job_block::title), "Invoices", 0);
        copy_padded(job.bytes(job_block::printer_name), printer_name, 0);
        return does(Operation::open_job, job);
    }

    bool takes(HDC context) {
        job.set(job_block::mode, JobMode::given_context);
        job.set(job_block::context, context);
        return does(Operation::take_context, job);
    }

    static bool prints(Name panel) {
        const RecordBuffer page{converse_data::layout};
        page.set(converse_data::next_panel, panel);
        return does(Operation::print_page, page.view());
    }

    void print_on(const Sheet& sheet) {
        // Must come before the window opens, so that the panel is drawn without any Windows
        // window.
        window_record().set(window_def::hide_sw, ShowState::no_window);
        open();
        std::array<uint8_t, print_request::size> request{};
        print_request::view(request.data()).set(print_request::dc, sheet.dc());
        call(Function::print_panel_dc, request.data());
    }

    std::array<uint8_t, job_block::size> job_bytes{};
    RecordView job = RecordView::plain(job_bytes);
};

TEST_F(PrintEngine, PrintsPagesOfAJobOfItsOwnAndLeavesThePanelOnTheScreenAlone) {
    const PostScriptPrinter printer;
    // The escapes are hexadecimal: 25 is a percent sign and 0a a line feed, so the output must
    // hold %%Marker at the end of a line.
    panel().label(R"(\25%Marker\0a)").at(7, 1).with(static_def::escape_sequence);
    panel().entry("NAME").initial("Smith");
    panel().check_box("PAID", "Paid");
    display();
    const HWND window = window_handle();

    job.set(job_block::orientation, Orientation::landscape);
    ASSERT_TRUE(opens_job(JobMode::default_printer));
    EXPECT_TRUE(prints("MAIN"));
    // An unknown panel fails without ending the job or using up a page: the next page still
    // prints, and the total stays at 2.
    EXPECT_FALSE(prints("NOBODY"));
    EXPECT_TRUE(prints("MAIN"));
    EXPECT_TRUE(does(Operation::end_job, job));

    for (const char* text : {"%%Title: Invoices", "%%Orientation: Landscape", "%%Marker\n", "%%Pages: 2"})
        EXPECT_TRUE(printer.has_printed(text)) << text;
    EXPECT_EQ(all_windows().size(), 1U);
    EXPECT_EQ(window_handle(), window);
    EXPECT_TRUE(IsWindowVisible(control("NAME")) && IsWindowVisible(control("PAID")));
    EXPECT_FALSE(prints("MAIN")) << "the job has ended";
}

TEST_F(PrintEngine, OpensAJobOnlyOnAPrinterThatIsThere) {
    {
        const PostScriptPrinter printer;
        EXPECT_FALSE(opens_job(JobMode::named_printer, "No such printer"));
        EXPECT_TRUE(opens_job(JobMode::named_printer, "Test PostScript"));
        EXPECT_TRUE(does(Operation::end_job, job));
    }
    EXPECT_FALSE(opens_job(JobMode::default_printer));
}

TEST_F(PrintEngine, BeginsADocumentOnALentContextButNeitherEndsNorDeletesIt) {
    const PostScriptPrinter printer;
    const OwnedDc context{CreateDCA(nullptr, "Test PostScript", nullptr, nullptr)};
    display();
    for (int round = 0; round < 2; ++round) {
        // Without this the second round could find the first round's output.
        DeleteFileA(PostScriptPrinter::output);
        // The order counts: the context is taken back with null before the job ends.
        EXPECT_TRUE(takes(context.get()) && prints("MAIN") && takes(nullptr) && does(Operation::end_job, job));
        EXPECT_FALSE(printer.has_printed("%%EOF"));
        // Succeeds only if the document was begun and the context is still alive, which shows that
        // the engine left both alone.
        EXPECT_GT(EndDoc(context.get()), 0);
        EXPECT_TRUE(printer.has_printed("%%Pages: 1"));
    }
    EXPECT_FALSE(prints("MAIN"));
}

TEST_F(PrintEngine, DrawsPicturesStretchedClippedAndWithThePaperShowingThrough) {
    // The green corner is exactly as large as the field, 80 by 48. Scaling the picture down or
    // drawing past the field would bring in blue.
    const auto top_left_green = [](int x, int y) { return x < 80 && y < 48 ? file_green : file_blue; };
    write_file("large.bmp", TestBitmap{100, 60}.file(top_left_green));
    // One fully transparent pixel beside an opaque dark blue one. Stretched over the field, the
    // left half must leave the paper white, as at x 190, and the right half must cover it, as at x
    // 250.
    write_file("glass.bmp", TestBitmap{2, 1, 32}.file([](int x, int) { return x == 0 ? 0x00000000 : 0xFF000080; }));
    image("FITTED", {"red.bmp"}).with(field_def::spec_fmt, SpecialFormat::size_image_to_field);
    image("CLIPPED", {"large.bmp"}).with(field_def::spec_fmt, SpecialFormat::clip_image);
    image("GLASS", {"glass.bmp"}).with(field_def::spec_fmt, SpecialFormat::size_image_to_field);
    const Sheet sheet;
    print_on(sheet);

    EXPECT_EQ(sheet.extent_of(red), (std::array{8, 16, 88, 64}));
    EXPECT_EQ(sheet.extent_of(green), (std::array{96, 16, 176, 64}));
    // A right edge of 0 means that no blue was found.
    EXPECT_EQ(sheet.extent_of(blue)[2], 0);
    EXPECT_EQ(sheet.at(190, 30), RGB(255, 255, 255));
    EXPECT_EQ(sheet.at(250, 30), RGB(0, 0, 128));
    EXPECT_TRUE(DeleteFileA("red.bmp")) << "the engine closes the file";
}

TEST_F(PrintEngine, MarksOnlyTheButtonsThatAreOn) {
    panel().check_box("OFF", "").at(1, 0).initial("n");
    panel().check_box("ON", "").at(3, 0).initial("y");
    panel().radio_button("OTHER", "", "a").at(5, 0);
    panel().radio_button("CHOSEN", "", "b").at(7, 0);
    panel().group({"OTHER", "CHOSEN"}).one_choice();
    set_value("OFF", "n");
    set_value("ON", "y");
    set_value("CHOSEN", "b");
    window_record().set(window_def::hide_sw, ShowState::no_window);
    open();
    call(Function::set_panel_fields, field_area().data());
    const Sheet sheet;
    print_on(sheet);

    const auto ink_in_row = [&](int row) {
        int count = 0;
        // Counts black pixels in the 16 by 16 square at the left of a row. For row 3, step 35
        // looks at x 3, y 50. The buttons have empty texts, so only their own drawing is counted.
        for (int at = 0; at < 16 * 16; ++at) count += sheet.at(at % 16, row * 16 + at / 16) == black;
        return count;
    };
    // A button that is off still has its outline; one that is on must have more ink than that.
    EXPECT_GT(ink_in_row(1), 0);
    EXPECT_GT(ink_in_row(3), ink_in_row(1));
    EXPECT_GT(ink_in_row(5), 0);
    EXPECT_GT(ink_in_row(7), ink_in_row(5));
}

} // namespace
} // namespace wyn::test
