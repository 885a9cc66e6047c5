// Loops over statics, groups, repeat groups and panels, and what they share with the field loops.
#pragma once

#include "generator/template/line_engine.h"

namespace wyn::generator {

// Takes the lines up to the matching end from the template; the ending line is the body's last.
Lines record_loop_body(Run& run, Code end = Code::end_perform);

// A loop that is under way. The engine reads from its body, and afterwards goes on where it was.
class Loop {
public:
    Loop(Run& run, Lines body);

    // One pass each. In the first, lines mean what they mean outside loops.
    void replay(bool emit);
    void replay(const LinePolicy& policy);

private:
    Run& run_;
    Lines body_;
    Nesting nesting_;
    Restore<Lines> source_;
    Restore<bool> first_pass_;
};

// Calls `visit` with the directives turned to the subpanel that the field names. Not when there is none, when it
// cannot be read, or when it is one of its own containers.
void enter_subpanel(Run& run, const FieldSnapshot& field, const std::function<void()>& visit);

void loop_statics(Run& run, bool emit);
void loop_groups(Run& run, bool emit);
void loop_repeats(Run& run, bool emit);
void loop_until_exit(Run& run, bool emit);
void loop_panel_and_subpanels(Run& run, bool emit);
// Runs the lines up to the end-toolbar for the panel's toolbar.
void switch_to_toolbar(Run& run, bool emit);

} // namespace wyn::generator
