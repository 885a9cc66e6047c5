// What the input routines of all kinds of field have in common while they run.
#pragma once

#include "core/panels/current.h"
#include "fields/editing/edit_state.h"
#include "fields/keys/key_action.h"

namespace wyn {

// The edit of the current field. Window procedures can reach it for as long as it lives.
class ActiveEdit : public FieldEdit {
public:
    ActiveEdit() { field = current.field; }

    // Blank pads the text to what the editors need.
    void assign(std::string new_text);

private:
    Restore<FieldEdit*> published_{edit_state.current_edit, this};
};

// A field that reports every change is entered again at the column where it reported the last one.
class [[nodiscard]] ChangeReporting {
public:
    ChangeReporting();
    ~ChangeReporting();
    ChangeReporting(const ChangeReporting&) = delete;
    ChangeReporting& operator=(const ChangeReporting&) = delete;

    explicit operator bool() const { return on_; }

private:
    bool on_;
};

// Whether the current field's repeat group was scrolled during its input. The scrolling has then stored the text,
// and the field shows another occurrence by now.
bool row_scrolled_away();

// Whether the current field is in a repeat group whose texts scroll sideways together.
bool in_scrolling_text_column();

// Stores the text or leaves the program's data as it is, and answers what the field is to show from now on.
std::string settle_edit(const FieldEdit& edit, bool store);

} // namespace wyn
