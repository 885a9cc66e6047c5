// Recording and playing back keystrokes through the outside library kx4pbk.dll.
#pragma once

namespace wyn {

// The input wait calls these. Playing back may leave a key or an event in the event state.
void play_back_before_wait();
void record_after_wait(int key);

} // namespace wyn
