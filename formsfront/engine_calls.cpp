/*
 * Passes operations to the print engine with a raw block and reads success from the status the
 * engine leaves in that block. One static job block and one flag carry the state between calls:
 * lending a context initialises the engine first whenever the flag is clear.
 */
#include "formsfront/engine_calls.h"

#include <utility>

namespace wyn::forms {
namespace {

bool engine_is_initialised = false;

void initialise_engine() {
    std::array<uint8_t, print_engine::control_block::size> block{};
    RecordView::plain(block).set(print_engine::control_block::options, "un");
    call_engine(print_engine::Operation::initialise, block);
}

} // namespace

bool call_engine(print_engine::Operation operation, Bytes block) {
    DLK(&operation, block.data());
    return RecordView::plain(block)[print_engine::status] == print_engine::done;
}

JobBlock& engine_job() {
    static JobBlock block{};
    return block;
}

void set_print_dc(HDC context) {
    // The flag is set whatever the engine answers, so initialisation runs once until
    // forget_engine_initialisation clears it.
    if (!std::exchange(engine_is_initialised, true)) initialise_engine();
    const RecordView items = RecordView::plain(engine_job());
    items.set(print_engine::job_block::mode, print_engine::JobMode::given_context);
    items.set(print_engine::job_block::context, context);
    call_engine(print_engine::Operation::take_context, engine_job());
}

void forget_engine_initialisation() { engine_is_initialised = false; }

} // namespace wyn::forms
