/*
 * Builds a message record, has the library display it and reads the user's reply from that record.
 * The two questions below reduce the reply to true or false, so that closing or cancelling counts
 * as a refusal.
 */
#include "editor/help/messages.h"

#include "core/api/call_api_function.h"

namespace wyn::editor {

MessageReply show_editor_message(std::string_view text, std::string_view title, MessageIcon icon,
                                 MessageButtons buttons, Cancel cancel) {
    const RecordBuffer message{message_data::layout};
    message.set(message_data::line_cnt, 1);
    message.set(message_data::icon, icon);
    message.set(message_data::button, buttons);
    message.set(message_data::cancel, cancel == Cancel::offered ? YesNo::yes : YesNo::unset);
    message.set(message_data::title, title);
    message.set(message_data::text, text);
    call_api_function(Function::display_message, message);
    // The library answers in the record that it was given, so this must be read after the call.
    return message[message_data::reply];
}

bool user_agrees(std::string_view question, std::string_view title, MessageButtons buttons) {
    return show_editor_message(question, title, MessageIcon::question, buttons) == MessageReply::yes;
}

bool user_goes_on_despite(std::string_view warning, std::string_view title) {
    return show_editor_message(warning, title, MessageIcon::stop, MessageButtons::ok, Cancel::offered) ==
           MessageReply::ok;
}

} // namespace wyn::editor
