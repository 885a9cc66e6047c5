// Watching what is typed into an entry control, when the configuration asks for it. process_entry_update is among
// the input hooks.
#pragma once

namespace wyn {

// What the current field's control holds now is what a refused keystroke goes back to.
void accept_entry_text();
void forget_entry_text();

} // namespace wyn
