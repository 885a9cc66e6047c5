// The converse record that the library remembers. CONVERSE-PANEL and GET-INPUT remember the caller's record;
// the converse step, window procedures and the error box read and write it with the converse_data items,
// also between calls, until it is forgotten. A forgotten record tests false, reads as zero and takes no writes.
#pragma once

#include "wyn/records/converse_data.h"

namespace wyn {

enum class SaveMode { normal = 0, display_field = 2 };

struct ConverseState {
    RecordView record;
    SaveMode save_mode = SaveMode::normal;
    int input_nesting = 0;          // GET-INPUT calls in progress
    SwitchMode saved_switch_sw{};   // SWITCH-SW as it was when the outermost GET-INPUT began
    int pending_toolbar_switch = 0; // the toolbar parent whose toolbar is to be conversed next
    // Set by FORGET-CONVERSE-DATA for the rest of the process.
    bool keep_no_converse_data = false;

    void reset() { *this = {.record = {}, .keep_no_converse_data = keep_no_converse_data}; }
};

inline ConverseState converse_state;

// `converse_record[converse_data::key]`, `converse_record.set(...)`, `if (converse_record)`.
inline const RecordView& converse_record = converse_state.record;

// The four parts of a converse record. The subpanel names are part of it only when both fit.
RecordView converse_view(void* record);

// Remembers the record. To be called again after anything that may have run a converse of its own.
inline void set_converse_pointers(RecordView record) { converse_state.record = record; }
inline void forget_converse_record() { converse_state.record = {}; }

inline SwitchMode saved_switch_setting() { return converse_state.saved_switch_sw; }

} // namespace wyn
