// The record of function code 65, through which a caller names what to edit and takes over keys and menu
// choices. Without one, nothing is taken over and nothing is reported.
#pragma once

#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/editor_call.h"

namespace wyn::editor {

struct CallBlock {
    RecordView record;                        // of the running call; no record when its LEN-LEN is 0
    MouseMode edit_mouse = MouseMode::clicks; // the MOUSE-SW for the edited panel
    bool notify_item_changes = false;

    void reset() { *this = {}; }
};

inline CallBlock call_block;

void accept_call_block(void* record);

enum class Takeover { none, instead_of_running, after_running };
// Looks the KEY or MENU-ID of `session.converse` up in the caller's lists. On a match the key, the cursor and the
// item there are reported to the caller.
Takeover check_takeover();
// Reports the cursor and the item there; again, after a command has run.
void report_cursor(int row, int col);

// When the caller has asked for it, makes the next input KEY -21 and answers true: the property list is then
// the caller's business.
bool notify_item_change(bool followed_by_enter = false);

// What the tree is to leave out.
uint8_t call_block_option();

} // namespace wyn::editor
