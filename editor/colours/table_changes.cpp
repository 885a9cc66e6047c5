/*
 * Sets a definition's name, asks before a deletion and writes a table to its file, reporting a
 * failure.
 */
#include "editor/colours/table_changes.h"

#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "editor/help/messages.h"

namespace wyn::editor {

void set_definition_name(RecordBuffer& definition, std::string_view name) {
    // Copied first, since the name may lie in the variable part that resize is about to change.
    const std::string copy{trimmed(name)};
    definition.resize(Part::variable, copy.size());
    copy_padded(definition.part(Part::variable), copy);
}

bool confirm_delete() { return user_agrees("Are you sure?", "Delete", MessageButtons::yes_no_default_no); }

void write_definition_table(Function write) {
    if (call_api_function(write) != rc::ok)
        show_editor_message("The fonts file cannot be written", "Editor", MessageIcon::exclamation);
}

} // namespace wyn::editor
