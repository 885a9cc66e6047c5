// The editor's message box.
#pragma once

#include "wyn/records/message_data.h"

namespace wyn::editor {

enum class Cancel { absent, offered };
// Text and title are cut at 80 characters.
MessageReply show_editor_message(std::string_view text, std::string_view title, MessageIcon icon,
                                 MessageButtons buttons = MessageButtons::ok, Cancel cancel = Cancel::absent);

// A question with Yes and No; true for Yes.
bool user_agrees(std::string_view question, std::string_view title, MessageButtons buttons = MessageButtons::yes_no);
// A stop sign with OK and Cancel; true for OK.
bool user_goes_on_despite(std::string_view warning, std::string_view title);

} // namespace wyn::editor
