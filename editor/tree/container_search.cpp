#include "editor/tree/container_search.h"

#include "editor/tree/file_contents.h"
#include "wyn/records/field_def.h"

namespace wyn::editor {
namespace {

bool holds_subpanel(Name container, Name subpanel) {
    const InspectedPanel inspected{container};
    return std::ranges::any_of(inspected.panel().fields(), [&](const Field& field) {
        return field[field_def::ctrl_type] == ControlKind::subpanel && Name{field[field_def::initial_val]} == subpanel;
    });
}

} // namespace

std::optional<Name> scan_flagged_panels(Name subpanel) {
    std::vector<RecordSummary> candidates = user_file_records(RecordKind::panel);
    std::erase_if(candidates, [&](const RecordSummary& each) { return !each.is_container || each.name == subpanel; });

    // A container that has been met is no candidate any more, so a ring of them comes to an end.
    std::optional<Name> outermost;
    for (;;) {
        const auto holder = std::ranges::find_if(candidates, [&](const RecordSummary& each) {
            return holds_subpanel(each.name, outermost.value_or(subpanel));
        });
        if (holder == candidates.end()) return outermost;
        outermost = holder->name;
        candidates.erase(holder);
    }
}

} // namespace wyn::editor
