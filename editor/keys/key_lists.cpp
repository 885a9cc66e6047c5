/*
 * Reads and writes the cursor keys and control keys of a panel definition, each a variable-length
 * run of key codes. Room is made before a code is written.
 */
#include "editor/keys/key_lists.h"

#include "editor/quick_edit/variable_items.h"
#include "wyn/records/panel_def.h"

#include <string>

namespace wyn::editor {

void store_design_cursor_keys(RecordBuffer& panel, const CursorKeys& keys) {
    for (size_t slot = 0; slot < keys.size(); ++slot) {
        // The list must reach past the slot itself: a key in slot 4 needs room for five codes.
        const size_t end = (slot + 1) * sizeof(KeyCode);
        if (keys[slot] != key::none && panel[panel_def::curs_keys].size() < end)
            panel.resize(panel_def::curs_keys, end);
        panel.set(panel_def::curs_keys.word(slot), keys[slot]);
    }
}

void set_editing_cursor_keys(RecordBuffer& panel) {
    constexpr std::pair<VarWord, KeyCode> editing_keys[]{
        {panel_def::left_key, key::left},    {panel_def::right_key, key::right},  {panel_def::up_key, key::up},
        {panel_def::down_key, key::down},    {panel_def::scrl_up_key, key::pgup}, {panel_def::scrl_dn_key, key::pgdn},
        {panel_def::scrl_lt_key, key::home}, {panel_def::scrl_rt_key, key::end},
    };
    CursorKeys keys{};
    for (const auto& [slot, code] : editing_keys) keys[slot.position] = code;
    // Storing never shortens the list, so codes from before are wiped first, also those beyond the
    // slots of CursorKeys.
    fill_bytes(panel.bytes(panel_def::curs_keys), 0);
    store_design_cursor_keys(panel, keys);
}

std::vector<KeyCode> control_keys_of(const RecordBuffer& panel) {
    // Only whole codes count; an empty item gives an empty list.
    std::vector<KeyCode> keys(panel[panel_def::ctrl_keys].size() / sizeof(KeyCode));
    for (size_t at = 0; at < keys.size(); ++at) keys[at] = panel[panel_def::ctrl_keys.word(at)];
    return keys;
}

bool store_control_keys(RecordBuffer& panel, const std::vector<KeyCode>& keys) {
    // Resized with zeros first, which settles whether there is room; the codes are then written
    // word by word.
    if (!resize_panel_var_item(panel, panel_def::ctrl_keys, std::string(keys.size() * sizeof(KeyCode), '\0')))
        return false;
    for (size_t at = 0; at < keys.size(); ++at) panel.set(panel_def::ctrl_keys.word(at), keys[at]);
    return true;
}

} // namespace wyn::editor
