/*
 * Keeps a stack of interrupted selections, so that code called for one window can work on it and
 * then give the previous selection back. A push saves the shared state and selects the window, and
 * the pop restores what the latest push saved. A push that succeeds needs one pop, which the guard
 * classes supply. may_switch_to_window uses the same stack to try a window out, and leaves it
 * pushed only when the answer is true.
 */
#include "windows/context/window_scope.h"

#include "core/converse_record/converse_record.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/panels/panel_store.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "windows/events/focus.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/window_def.h"

#include <vector>

namespace wyn {
namespace {

// With ten contexts open, the eleventh push is refused.
constexpr size_t deepest_nesting = 10;

struct WindowContext {
    CurrentObjects selection = current;
    // Kept apart from the selection, because the panel may be freed before the pop and its name is
    // then needed to find it again.
    Name panel_name = current.panel.name();
    FontRecord font = current_font;
    SaveMode save_mode = converse_state.save_mode;
    decltype(EditState::edit_justify) edit_justify = edit_state.edit_justify;
    RECT paint_rect{};
};

std::vector<WindowContext> window_context_stack;

// The panel was freed meanwhile, but may have been loaded again, or be loaded for another window.
void find_panel_again(Name name, int field_id) {
    HeapObject block = find_loaded_object(name, current.window[window_def::window_id]);
    if (!block) block = find_loaded_object(name, any_window);
    // The search goes by name and may find another kind of object or nothing at all. Either way no
    // panel is current.
    current.panel = is_kind(block, ObjectKind::panel) ? Panel{block} : Panel{};
    current.field = {};
    if (current.panel && field_id != 0) set_current_field(field_id);
}

bool are_toolbar_partners(const Window& one, const Window& other) {
    return toolbar_child_id(one) == other[window_def::window_id] ||
           toolbar_child_id(other) == one[window_def::window_id];
}

} // namespace

bool push_window_context(HWND handle) {
    if (!current.window || window_context_stack.size() == deepest_nesting) return false;
    const Window window = window_of(handle);
    if (!window) return false;

    // The entry's initialisers copy the shared state as it stands, so it must be made before
    // select_window changes that state.
    window_context_stack.emplace_back();
    select_window(window);
    current.field = {};
    return true;
}

void pop_window_context() {
    if (window_context_stack.empty()) return;
    const WindowContext saved = std::move(window_context_stack.back());
    window_context_stack.pop_back();

    current = saved.selection;
    // A name without a panel means that the panel was freed after the push. The saved window is
    // current again by now, as find_panel_again searches with its id.
    if (!current.panel && !saved.panel_name.empty()) find_panel_again(saved.panel_name, saved.selection.field.id());
    current_font = saved.font;
    converse_state.save_mode = saved.save_mode;
    edit_state.edit_justify = saved.edit_justify;
}

bool may_switch_to_window(HWND window) {
    // Recorded before any test, so it is set even when the switch is refused.
    focus.pending_activation = window;
    const Window previous = current.window;
    // keep_inside is tested first, so a refusal here has pushed nothing and needs no pop.
    if (converse_record[converse_data::switch_sw] == SwitchMode::keep_inside || !push_window_context(window))
        return false;
    // The window being tried is already current here, so it can be compared with the previous one.
    // If no test passes, the pop below brings the old selection back.
    if (converse_began_with_switching() || are_toolbar_partners(previous, current.window) ||
        window_in_active_container())
        return true;
    pop_window_context();
    return false;
}

bool converse_began_with_switching() { return saved_switch_setting() != SwitchMode::keep_inside; }

// The rectangle belongs to the innermost context, so a nested paint does not overwrite that of the
// paint it interrupted.
RECT paint_rect() { return window_context_stack.empty() ? RECT{} : window_context_stack.back().paint_rect; }

void set_paint_rect(const RECT& area) {
    if (!window_context_stack.empty()) window_context_stack.back().paint_rect = area;
}

} // namespace wyn
