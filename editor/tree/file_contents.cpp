#include "editor/tree/file_contents.h"

#include "core/api/call_api_function.h"
#include "core/panel_file/open_files.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {
namespace {

// Enough of a record to hold the definition up to the end of an 80-character description.
constexpr size_t record_beginning_length = 300;
constexpr size_t longest_description = 80;
constexpr int menu_word_count = -1;

int header_words(IndexedRecord& record) { return RecordView::plain(record.beginning)[image_header::word_count]; }

RecordKind kind_of(IndexedRecord& record) {
    if (header_words(record) == menu_word_count) return RecordKind::menu;
    return record.key.text().starts_with("$tbar") ? RecordKind::toolbar : RecordKind::panel;
}

// Whatever lies outside the bytes that were read is empty.
RecordSummary summary_of(IndexedRecord& record) {
    const int words = header_words(record);
    if (words < 0) return {record.key, {}};
    const RecordView definition = RecordView::within(slice(Bytes{record.beginning}, image_header::size(words)));
    std::string_view description = slice(definition[panel_def::description], 0, longest_description);
    // A description that runs past what was read belongs to a damaged record, and is none.
    const size_t claimed = std::min(as_size(definition[panel_def::description.length()]), longest_description);
    if (description.size() < claimed) description = {};
    return {record.key, std::string{trimmed(description)}, definition[panel_def::container]};
}

} // namespace

std::vector<RecordSummary> user_file_records(RecordKind kind) {
    std::vector<RecordSummary> records;
    if (session.user_file_name.empty()) return records;
    const UserFileScope file;
    if (!file) return records;
    Name key;
    while (std::optional<IndexedRecord> record = next_index_key(key, record_beginning_length)) {
        key = record->key;
        if (kind_of(*record) == kind) records.push_back(summary_of(*record));
    }
    return records;
}

InspectedPanel::InspectedPanel(Name name) {
    if (!session.user_file_name.empty()) file_.emplace();
    const ReturnCode result = call_api_function(Function::read_panel, name);
    if (result == rc::ok || result == rc::moved_out) panel_ = current.panel;
}

} // namespace wyn::editor
