// Editing one row of the property grid: with an entry field laid over a value that may be longer than its cell,
// with a button that opens the row's editor, or by pressing the key that is to be its value.
#pragma once

namespace wyn::editor {

struct RowOutcome {
    int row = 0;
    bool needs_input = true; // the value is typed straight into its cell, or a key has been handed back
};

// Edits the row that NEXT-OCCURS names. CHG-SW is "y" afterwards if there is a value to apply.
RowOutcome handle_property_grid();

} // namespace wyn::editor
