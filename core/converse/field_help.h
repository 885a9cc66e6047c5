// Answering the help keys of the converse, from the help file or with a help panel.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

enum class HelpOn { panel, field };

// True when the input is to end: the help timed out, or a toolbar has no help to give.
bool show_field_help(HelpOn subject, RecordView record);

} // namespace wyn
