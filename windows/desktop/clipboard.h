// Text on the clipboard.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

#include <optional>
#include <string>

namespace wyn {

bool put_clipboard_text(std::string_view text);
// None when the clipboard cannot be opened or holds no text.
std::optional<std::string> clipboard_text();

// SET-CLIPBOARD and GET-CLIPBOARD.
ReturnCode set_clipboard(RecordView record);
ReturnCode get_clipboard(RecordView record);

} // namespace wyn
