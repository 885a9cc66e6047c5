// KX4-FILE-DEF: a panel file to open or create, or the question and answer of QUERY-FILE.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

enum class FileMode : char {
    unset = 0,
    read = 'r',
    write = 'w',

    // The dialogs of QUERY-FILE; any other letter is a plain open dialog.
    query_folder = 'd',
    query_save = 's',
    query_titled = 't',
    query_new = 'n',
    query_save_as = 'a',
};

namespace file_def {

inline constexpr Letter<FileMode> mode{Part::character, 0};
inline constexpr Letter<YesNo> share{Part::character, 1};
inline constexpr VarItem name{0};

// QUERY-FILE takes SHARE as a set of bits.
inline constexpr Byte query_options{Part::character, 1};
inline constexpr Flag short_path{query_options, 0x01};
inline constexpr Flag keep_directory{query_options, 0x02};
inline constexpr Flag name_is_initial_file{query_options, 0x04};
inline constexpr Flag several_files{query_options, 0x08};
inline constexpr Flag start_in_current_directory{query_options, 0x10};

// NAME-LEN alone says how long the name is.
inline RecordView view(void* record) {
    const RecordView parts = RecordView::of(record);
    return parts.with_length(Part::variable, as_size(parts[name.length()]));
}

inline constexpr Layout layout{{10, 0, 2, 80, 80}, 1, view};

} // namespace file_def

} // namespace wyn
