// The optional forms-print library, which prints pictures, check boxes and radio buttons for us. Without it, or
// without the entry, each of these does nothing.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace wyn {

// `clipped_source` is how much of the picture to use, when not all of it is to be stretched over the target.
void forms_hook_do_bitmap(std::string_view name, HDC dc, const RECT& target, std::optional<SIZE> clipped_source);
// By the current field's control type.
void forms_hook_do_button(HDC dc, bool selected, RECT box);
// Has the library fill in its printer context, and answers the library's result; 0 without it.
int forms_hook_get_hdc(HDC* dc);
void forms_hook_log(std::string_view text);

// END-SESSION.
void unload_forms_hook_library();

} // namespace wyn
