/*
 * Lets the user edit the list of control keys kept in `session.panel`. The keys are written into
 * fixed-length entries of a dialog, a code and a mark that stands for a negative key, and are read
 * back after Enter. Reading back compares the entries with a copy taken at opening, so that an
 * untouched key is taken from the old list and not from its text. The result goes into the panel
 * definition, which is set again only if the store succeeds.
 */
#include "core/text/numbers.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/keys/key_capture.h"
#include "editor/keys/key_lists.h"
#include "editor/options/panel_layouts.h"
#include "editor/options/panel_options.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"

#include <optional>

namespace wyn::editor {
namespace {

class ControlKeyDialog {
public:
    explicit ControlKeyDialog(std::vector<KeyCode> keys) : keys_{std::move(keys)} {
        // The list shows the first keys; the others are kept as they are.
        for (size_t at = 0; at < std::min(keys_.size(), entry_count); ++at) show_key(entry(at), keys_[at]);
    }

    // The keys after Enter.
    std::optional<std::vector<KeyCode>> run() {
        // A copy, not a view, because `converse` changes the same bytes and `entered_keys` needs
        // them as they were.
        const std::string opening_data{as_text(dialog_.data().part(Part::fixed))};
        KeyCode pressed = dialog_.converse();
        for (; pressed != key::enter && pressed != key::escape; pressed = dialog_.converse()) act_on_entry(pressed);
        dialog_.close();
        // Escape answers no list at all. An empty list is a different answer: the user has cleared
        // the keys, and that is stored.
        if (pressed == key::escape) return std::nullopt;
        return entered_keys(opening_data);
    }

private:
    static constexpr size_t entry_length = layouts::control_keys::entry_length;
    static constexpr size_t entry_count = layouts::control_keys::count;
    static constexpr size_t data_length = entry_length * entry_count;
    static constexpr Text code = layouts::control_keys::code;
    static constexpr Text mark = layouts::control_keys::mark;

    // No record, beyond those that are shown.
    RecordView entry(size_t at) const {
        return RecordView::plain(slice(dialog_.data().part(Part::fixed), at * entry_length, entry_length));
    }

    static void show_key(RecordView entry, KeyCode key) {
        // The sign goes into the mark and not into the code, so key -12 shows as the digits of 12
        // with an "x", and `key_of` turns it back.
        entry.set(code, format_number(std::abs(key), code.length));
        entry.set(mark, key < 0 ? "x" : " ");
    }

    static KeyCode key_of(RecordView entry) {
        const KeyCode number = parse_digits(entry[code]);
        return entry[mark] == "x" ? static_cast<KeyCode>(-number) : number;
    }

    // Before any entry has been left there is none to act on.
    void act_on_entry(KeyCode pressed) const {
        // Occurrences count from 1 and entries from 0: occurrence 3 is entry 2.
        const int occurrence = dialog_.record()[converse_data::last_occurs];
        if (occurrence < 1) return;
        const RecordView left = entry(as_size(occurrence - 1));
        if (pressed == key::f2)
            edit_key_code(dialog_.record()[converse_data::last_fld_id], left.bytes(code), occurrence);
        // F3 turns the mark over. An empty entry cannot gain one, so it ends up without a mark in
        // either case.
        if (pressed == key::f3) left.set(mark, left[mark] != "x" && !is_empty(left) ? "x" : " ");
    }

    // Stricter than `typed_key_of`, which also takes an entry with a leading blank for no key.
    static bool is_empty(RecordView entry) {
        const std::string_view digits = entry[code];
        return digits.empty() || static_cast<uint8_t>(digits.front()) < ' ';
    }

    // A typed entry counts from its first place.
    static KeyCode typed_key_of(RecordView entry) {
        const std::string_view digits = entry[code];
        return digits.empty() || static_cast<uint8_t>(digits.front()) <= ' ' ? key::none : key_of(entry);
    }

    // An entry that was not touched, or not shown, keeps its key whatever that is.
    std::vector<KeyCode> entered_keys(std::string_view opening_data) const {
        std::vector<KeyCode> keys;
        // Goes on to the longer of the two, so that keys behind the last shown entry are carried
        // over. There both slices are empty and therefore equal, which counts as untouched.
        for (size_t at = 0; at < std::max(entry_count, keys_.size()); ++at) {
            const bool untouched =
                as_text(entry(at).part(Part::fixed)) == slice(opening_data, at * entry_length, entry_length);
            const KeyCode key = untouched && at < keys_.size() ? keys_[at] : typed_key_of(entry(at));
            // Cleared entries drop out and the later keys move up: 5, 7, 9 with the second blanked
            // becomes 5, 9.
            if (key != key::none) keys.push_back(key);
        }
        return keys;
    }

    std::vector<KeyCode> keys_;
    Dialog dialog_{layouts::control_keys::panel, data_length};
};

} // namespace

void edit_control_keys() {
    poll_input_release();
    read_edit_panel_def();
    // The dialog lives just for this statement and is closed within `run`, before the edit window
    // is made active again.
    const auto keys = ControlKeyDialog{control_keys_of(session.panel)}.run();
    activate_edit_window();
    if (keys && store_control_keys(session.panel, *keys)) set_edit_panel_def();
}

} // namespace wyn::editor
