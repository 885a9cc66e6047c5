#include "formsfront/test_print.h"

#include "formsfront/call_blocks.h"
#include "formsfront/chosen_printer.h"
#include "formsfront/design_form.h"
#include "formsfront/engine_calls.h"
#include "formsfront/error_box.h"
#include "formsfront/library_calls.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/value_tables.h"

namespace wyn::forms {
namespace {

using print_engine::JobMode;
using print_engine::Operation;
namespace job_block = print_engine::job_block;

constexpr int16_t named_job_status = -10;
// The page set-up's values lie at the start of the converse block's field area; they are put back after the page.
constexpr size_t kept_field_area = 100;
using KeptFieldArea = std::array<uint8_t, kept_field_area>;

void show_mouse_shape(MouseShape shape) { call(Function::set_mouse_shape, static_cast<int16_t>(shape)); }

// For a job on a context that the engine makes itself.
void prepare_job_for_kept_printer() {
    JobBlock& block = engine_job();
    block = {};
    const RecordView items = RecordView::plain(block);
    const bool named = !printer.name.empty();
    if (named) items.set(print_engine::status, named_job_status);
    items.set(job_block::mode, named ? JobMode::named_printer : JobMode::default_printer);
    copy_bytes(items.bytes(job_block::printer_name), as_bytes(printer.name));
    copy_bytes(items.bytes(job_block::title), as_bytes("Vellisant Sample"));
    items.set(job_block::orientation, printer.orientation);
}

// The whole converse block, with no areas.
void print_form(Name form) {
    reset_converse_block();
    const RecordBuffer& page = converse_block();
    page.set(converse_data::next_panel, form);
    if (!call_engine(Operation::print_page, page.all_bytes())) ask_ok_cancel("Error printing page");
}

} // namespace

void print_test_page() {
    KeptFieldArea kept{};
    copy_bytes(kept, converse_block().tail());
    select_design_panel();
    set_print_dc(printer.context);
    if (!printer.context) {
        prepare_job_for_kept_printer();
        if (!call_engine(Operation::open_job, engine_job())) return; // the user may have cancelled it
    }

    const Name form = design_panel_name(); // the engine may have changed windows meanwhile
    show_mouse_shape(MouseShape::wait);
    print_form(form);
    if (printer.context) {
        set_print_dc(nullptr);
        EndDoc(printer.context);
    }
    call_engine(Operation::end_job, engine_job());
    forget_engine_initialisation();
    show_mouse_shape(MouseShape::arrow);
    copy_bytes(converse_block().tail(), kept);
    if (printer.context) set_print_dc(printer.context);
}

} // namespace wyn::forms
