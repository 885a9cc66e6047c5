// Showing the edited panel in a window of its own, as a program would.
#pragma once

namespace wyn::editor {

void test_panel();
// The user moves and sizes the window to give the panel its place and size.
void preview_panel();

} // namespace wyn::editor
