#include "windows/desktop/playback.h"

#include "core/events/event_state.h"
#include "core/files/environment.h"
#include "core/files/library.h"
#include "core/panels/current.h"
#include "core/window_table/window_hooks.h"

namespace wyn {
namespace {

enum class PlaybackMode : int32_t { off = 0, recording = 2, playing_back = 3 };

using PlaybackEntry = int32_t(PlaybackMode mode, int32_t key, int16_t* pending_key, int16_t* clicked_field_id,
                              int16_t* switch_window_id, int16_t* key_item_id, int16_t* event_detail,
                              int16_t* last_mouse_row, int16_t* last_mouse_col, uint8_t* panel_characters);

struct Playback {
    PlaybackMode mode = PlaybackMode::off;
    Library library;
    PlaybackEntry* entry = nullptr;
};

Playback load_playback() {
    const std::string request = read_environment("KX4PBK").value_or("");
    if (!request.starts_with('+') && !request.starts_with('-')) return {};
    Library library = load_library_searched("kx4pbk.dll");
    PlaybackEntry* const entry = library.entry<PlaybackEntry>("kx4pbk");
    if (!entry) return {};
    return {request.starts_with('+') ? PlaybackMode::recording : PlaybackMode::playing_back, std::move(library), entry};
}

const Playback& playback() {
    static const Playback loaded = load_playback();
    return loaded;
}

void run_playback_hook(int key) {
    Name no_panel;
    uint8_t* const panel_characters =
        current.panel ? current.panel.part(Part::character).data() : as_writable_bytes(no_panel.letters).data();
    playback().entry(playback().mode, key, &events.pending_key, &events.clicked_field_id, &events.switch_window_id,
                     &events.key_item_id, &events.event_detail, &events.last_mouse_y, &events.last_mouse_x,
                     panel_characters);
}

} // namespace

void play_back_before_wait() {
    if (playback().mode != PlaybackMode::playing_back) return;
    pump_pending_messages();
    run_playback_hook(0);
}

void record_after_wait(int key) {
    if (playback().mode == PlaybackMode::recording) run_playback_hook(key);
}

} // namespace wyn
