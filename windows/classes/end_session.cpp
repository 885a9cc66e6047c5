/*
 * Takes the window layer down in a fixed order while open windows stay on the screen. Whatever
 * could still call into the layer is stopped first, then waiting messages are drained, and after
 * that the hosted libraries and window classes go. The shared state records are cleared at the
 * very end, because earlier steps still read some of them, such as the caret's state.
 */
#include "controls/borders/selection_rect.h"
#include "controls/colours/colour_cache.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/images/image_loading.h"
#include "controls/printing/forms_hooks.h"
#include "windows/classes/window_classes.h"
#include "windows/context/drawing.h"
#include "windows/desktop/help.h"
#include "windows/events/focus.h"
#include "windows/events/input_wait.h"
#include "windows/events/message_loop.h"
#include "windows/field_windows/field_press.h"
#include "windows/field_windows/hints.h"
#include "windows/mouse/capture.h"
#include "windows/mouse/clicks.h"
#include "windows/mouse/drag_tracking.h"
#include "windows/panel_window/activation.h"
#include "windows/status_bar/status_bar.h"

namespace wyn {
namespace {

// The windows stay, so whatever runs on them must be stopped.
void stop_timers_and_capture() {
    reset_input_wait();
    stop_status_indicators();
    cancel_hint(HintEnd::plain);
    release_mouse_capture();
    if (caret.state != CaretState::none) DestroyCaret();
}

void forget_window_state() {
    events.reset();
    focus.reset();
    caret.reset();
    captions.reset();
    clicks.reset();
    capture.reset();
    hint.reset();
    field_press.reset();
    selection_rect.reset();
    drawing.reset();
    reset_drag_tracking();
    window_layer.reset();
}

} // namespace

void end_session() {
    // init_window_classes sets this flag and forget_window_state clears it, so a second call, like
    // a session that never started the layer, skips to the releases below.
    if (window_layer.ui_started) {
        forget_deferred_shows();
        reset_help();
        stop_timers_and_capture();
        drain_messages();
        unload_hosted_libraries();
        unregister_window_classes();
    }
    // Last, because a paint among the messages above makes them anew.
    release_colour_objects();
    free_all_images();
    unload_forms_hook_library();
    forget_window_state();
}

} // namespace wyn
