// KX4-MESSAGE-DATA: a message box and its answer.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

enum class MessageIcon : char { none = 0, exclamation = 'b', stop = 's', information = 'i', question = 'q' };
enum class MessageButtons : char { ok = 0, yes_no = 'y', yes_no_default_no = 'n', retry = 'r' };

enum class MessageReply : char {
    none = 0,
    ok = 'o',
    cancel = 'c',
    yes = 'y',
    no = 'n',
    retry = 'r',
    foreground_owner = '\xFF', // on entry: the box belongs to the thread's foreground window
};

namespace message_data {

inline constexpr Word line_cnt{Part::numeric, 0};
inline constexpr int16_t beep_only = -1; // LINE-CNT

inline constexpr Letter<MessageIcon> icon{Part::character, 0};
inline constexpr Letter<MessageButtons> button{Part::character, 1};
inline constexpr Letter<YesNo> cancel{Part::character, 2};
inline constexpr Letter<MessageReply> reply{Part::character, 3};

inline constexpr VarItem title{0};
inline constexpr VarItem text{1}; // the first line; the others follow it at the same length

// The title and the lines are there whatever VAR-LEN says; so is the first line whatever LINE-CNT says.
inline RecordView view(void* record) {
    const RecordView parts = RecordView::of(record);
    const size_t lines = std::max<size_t>(as_size(parts[line_cnt]), 1);
    return parts.with_length(Part::variable, parts.offset_of(text) + lines * as_size(parts[text.length()]));
}

// A line by its position, from 0.
template <class Record>
Bytes line(const Record& message, size_t position) {
    const size_t length = as_size(message[text.length()]);
    return slice(message.part(Part::variable), message.offset_of(text) + position * length, length);
}

inline constexpr Layout layout{{12, 2, 4, 160, 80, 80}, 2, view};

} // namespace message_data

} // namespace wyn
