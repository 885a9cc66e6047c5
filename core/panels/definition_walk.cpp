#include "core/panels/definition_walk.h"

#include "core/panels/current.h"

namespace wyn {
namespace {

constexpr int restart_code = -1;

struct DefinitionWalks {
    std::array<size_t, area_count> offsets{}; // of the entry that was answered last

    void reset() { *this = {}; }
};
DefinitionWalks walks;

// The kept offset may stand inside an entry once the panel has changed, so boundaries are counted from the start.
size_t first_entry_behind(Bytes area, size_t kept) {
    for (const size_t offset : AreaWalk{area})
        if (offset > kept) return offset;
    return area.size();
}

} // namespace

RecordView next_definition(Area area, RecordView record) {
    const Bytes entries = current.panel.area(area);
    size_t& offset = walks.offsets[static_cast<size_t>(area)];
    offset = record[record_head::ret_code] == restart_code ? 0 : first_entry_behind(entries, offset);
    return offset < entries.size() ? RecordView::within(entry_at(entries, offset)) : RecordView{};
}

void reset_definition_walks() { walks.reset(); }

} // namespace wyn
