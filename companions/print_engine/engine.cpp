// The engine's operations, and the printer context that they work on.
#include "companions/print_engine/page.h"
#include "companions/print_engine/printer_context.h"
#include "wyn/print_engine.h"
#include "wyn/records/converse_data.h"

namespace wyn::print_engine {
namespace {

constexpr int16_t not_done = 1;

struct Engine {
    OwnedDc job; // of the engine's own making, with a document begun
    // The caller's, who also ends the document that the first page begins on it.
    HDC lent_context = nullptr;
    bool lent_document_begun = false;

    HDC context() const { return job ? job.get() : lent_context; }
};

Engine engine;

std::string text_in(RecordView block, Text item) { return std::string{block[item].substr(0, block[item].find('\0'))}; }

bool begin_document(HDC dc, const std::string& title) {
    const DOCINFOA document{sizeof document, title.c_str(), nullptr, nullptr, 0};
    return StartDocA(dc, &document) > 0;
}

bool end_job() {
    const OwnedDc job = std::move(engine.job);
    return !job || EndDoc(job.get()) > 0;
}

bool take_context(RecordView block) {
    engine.lent_context = block[job_block::context];
    engine.lent_document_begun = false;
    return true;
}

bool open_job(RecordView block) {
    end_job();
    const JobMode mode = block[job_block::mode];
    if (mode == JobMode::given_context) return take_context(block) && engine.lent_context != nullptr;

    const std::string name =
        mode == JobMode::named_printer ? text_in(block, job_block::printer_name) : default_printer();
    OwnedDc context = printer_context(name, block[job_block::orientation]);
    if (!context || !begin_document(context.get(), text_in(block, job_block::title))) return false;
    engine.job = std::move(context);
    return true;
}

bool has_document(Name title) {
    if (engine.job) return true;
    if (engine.lent_context != nullptr && !engine.lent_document_begun)
        engine.lent_document_begun = begin_document(engine.lent_context, std::string{title.text()});
    return engine.lent_document_begun;
}

bool print_page(Name panel) {
    const Page page{panel};
    return page && has_document(panel) && page.print(engine.context());
}

bool perform(Operation operation, void* block) {
    switch (operation) {
    case Operation::open_job: return open_job(RecordView::plain(block, job_block::size));
    case Operation::print_page: return print_page(converse_data::view(block)[converse_data::next_panel]);
    case Operation::end_job: return end_job();
    case Operation::initialise: return true;
    case Operation::take_context: return take_context(RecordView::plain(block, job_block::size));
    }
    return false;
}

} // namespace

extern "C" int32_t DLK(const void* operation, void* block) noexcept {
    Operation code{};
    std::memcpy(&code, operation, sizeof code); // a COBOL item need not be aligned
    const int16_t result = perform(code, block) ? done : not_done;
    RecordView::plain(block, sizeof result).set(status, result);
    return 0;
}

// For WYN, which lists the fonts of that printer; null when there is none.
extern "C" int32_t dlk_get_hdc(HDC* dc) noexcept {
    *dc = engine.context();
    return 0;
}

// For WYN's account of how it matches fonts.
extern "C" int dlk_log(const char* line, int) noexcept {
    OutputDebugStringA((std::string{line} + '\n').c_str());
    return 0;
}

} // namespace wyn::print_engine
