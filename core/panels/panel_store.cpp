/*
 * Finds, copies, frees and writes the blocks that hold panels, and keeps the shared `current`
 * record pointing at the one in use. A load looks first in the current window, then through the
 * rest of the heap, and last in the panel file; a new block is prepared by select_new_panel before
 * it is used. When there is no room for a second copy, the source's image is parked in the
 * transfer file and its block stays behind with an empty image, which is how the rest of the code
 * recognises a panel that was moved out.
 */
#include "core/panels/panel_store.h"

#include "core/api/call_api_function.h"
#include "core/panel_file/open_files.h"
#include "core/panel_file/transfer_file.h"
#include "core/panels/current.h"
#include "core/panels/definition_walk.h"
#include "core/panels/image_check.h"
#include "core/panels/image_editing.h"
#include "core/panels/program_records.h"
#include "core/panels/screen_hooks.h"
#include "core/window_table/container_state.h"
#include "wyn/records/name_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Only the first letter of the name is compared with this.
constexpr char begin_loaded_panels = '\xFF';

// The caller's name holds the position of a walk between calls; this remembers only which of the
// two sequences that name belongs to.
struct PanelWalk {
    bool over_loaded_panels = false; // else over the keys of the panel file

    void reset() { *this = {}; }
};
PanelWalk panel_walk;

int current_window_id() { return current.window[window_def::window_id]; }

// The block is cut down before it grows, so nothing of the old image survives, and `image` must
// not be a view into this same block.
void replace_image(const Panel& panel, ConstBytes image) {
    shrink_object(panel.block(), panel.image().size());
    grow_object(panel.block(), image.size());
    copy_bytes(panel.image(), image);
    RecordView::plain(panel.block().bytes()).set(panel_block::image_length, image.size());
}

// The file is written first: if that fails, the panel still has its image.
bool swap_out_panel_image(const Panel& panel) {
    if (!put_transfer_file(panel.image())) return false;
    replace_image(panel, {});
    return true;
}

// An unsound file changes nothing: the panel stays empty and the file stays where it is.
void swap_in_panel_image(const Panel& panel) {
    std::vector<uint8_t> image = get_transfer_file();
    if (!is_sound_panel_image(image)) return;
    replace_image(panel, image);
    remove_transfer_file();
}

// Whatever the image says of the display and the data areas of the block it came from does not hold for this one.
void select_new_panel(const Panel& panel) {
    // The oldest definitions end before INITIAL-SW, without which the panel would never get a first display.
    grow_entry(panel.place(), {.character = panel_def::initial_sw.offset + sizeof(InitialState)});
    // The entry has just been grown to hold this item; on a shorter one there would be no place
    // for it.
    panel.set(panel_def::initial_sw, InitialState::loaded);
    for (const Repeat& repeat : panel.repeats()) repeat.set(repeat_def::prog_num, 0);
    select_panel(panel);
    current.field = {};
}

// Takes the image by value because the header upgrade rewrites it, and the soundness check must
// see the upgraded form.
ReturnCode load_stored_image(Name name, std::vector<uint8_t> image) {
    upgrade_panel_header(image);
    if (!is_sound_panel_image(image)) return rc::not_found;
    const Panel panel = Panel::create(current_window_id(), name, image);
    if (!panel) return rc::no_memory;
    select_new_panel(panel);
    return rc::ok;
}

// Emptying the source's block makes the room for a second attempt. The vector keeps the bytes
// meanwhile, both to fill the copy and to put the source back if that attempt fails too.
ReturnCode load_copy_through_transfer_file(const Panel& source, Name name) {
    const std::vector<uint8_t> image{source.image().begin(), source.image().end()};
    if (!swap_out_panel_image(source)) return rc::no_memory;
    if (const Panel copy = Panel::create(current_window_id(), name, image)) {
        select_new_panel(copy);
        return rc::moved_out;
    }
    replace_image(source, image);
    remove_transfer_file();
    return rc::no_memory;
}

ReturnCode load_copy(const Panel& source, Name name) {
    const Panel copy = Panel::create(current_window_id(), name, source.image());
    if (!copy) return load_copy_through_transfer_file(source, name);
    select_new_panel(copy);
    return rc::ok;
}

// As READ-PANEL does, which opens a window when there is none.
ReturnCode call_read_panel(Name name) {
    std::array<uint8_t, name_def::name.offset + Name::size> record{};
    name_def::view(record.data()).set(name_def::name, name);
    return call_api_function(Function::read_panel, record.data());
}

// The name moves on before each load, so a key that answers not_found is passed over and not met
// again. Any other failure ends the call with the name at the key that caused it.
ReturnCode read_next_panel_of_file(Name& name) {
    while (const std::optional<IndexedRecord> next = next_index_key(name)) {
        name = next->key;
        // A panel that had to be copied through the transfer file has still been read.
        const ReturnCode result = call_read_panel(name);
        if (result == rc::moved_out) return rc::ok;
        if (result != rc::not_found) return result;
    }
    return rc::not_found;
}

} // namespace

Panel loaded_panel(Name name) { return Panel{find_loaded_panel(name)}; }

std::vector<Panel> panels_of_window(int window_id) {
    std::vector<Panel> panels;
    for (const HeapObject& object : objects_of_window(window_id))
        if (const Panel panel{object}) panels.push_back(panel);
    return panels;
}

// With A, B and C loaded and B given, A is skipped, B sets `passed` and C is the answer. A name
// that is no longer loaded never sets `passed`, so the walk ends there and the name is left
// unchanged.
bool next_loaded_panel_name(Name& name) {
    bool passed = name.empty();
    for (const Panel& panel : panels_of_window(current_window_id())) {
        if (passed && panel.name() != name) {
            name = panel.name();
            return true;
        }
        passed = passed || panel.name() == name;
    }
    return false;
}

void select_panel(const Panel& panel) { current.panel = panel; }

bool select_loaded_panel(Name name) {
    const Panel panel = loaded_panel(name);
    if (panel) select_panel(panel);
    return static_cast<bool>(panel);
}

// A menu of that name, in this window or found in the wider search, ends the load with not_found
// before the panel file is tried.
ReturnCode load_panel(Name name) {
    if (name.empty()) return rc::not_found;
    const HeapObject own = find_loaded_panel(name);
    if (is_kind(own, ObjectKind::menu)) return rc::not_found;
    if (const Panel panel{own}) {
        select_panel(panel);
        current.field = {};
        return rc::ok;
    }

    const HeapObject other = find_loaded_object(name, any_window);
    if (is_kind(other, ObjectKind::menu)) return rc::not_found;
    if (is_kind(other, ObjectKind::program_record))
        return load_stored_image(name, {body_of(other).begin(), body_of(other).end()});
    // A source whose image was moved out has nothing to copy, so the load goes on to the panel
    // file.
    if (const Panel source{other}; !source.image().empty()) return load_copy(source, name);
    return load_stored_image(name, read_record(name));
}

ReturnCode copy_panel(Name new_name) {
    const Panel source = current.panel;
    if (source.image().empty()) return rc::not_found;
    if (is_kind(find_loaded_panel(new_name), ObjectKind::menu)) return rc::cannot;
    // Looked up before the copy exists, since afterwards the name could lead to the copy itself.
    const Panel replaced = loaded_panel(new_name);
    // Read now because select_new_panel sets the copy's switch to loaded, and a source that is
    // moved out no longer has a definition to read.
    const InitialState initial_state = source[panel_def::initial_sw];
    const ReturnCode result = replaced == source ? rc::ok : load_copy(source, new_name);
    if (result == rc::no_memory) return result;
    // A window has one panel of a name: with two, it is the older that would be found, shown and written.
    if (replaced && replaced != source) {
        // The copy must be current again after this block, as the lines below write to the current
        // panel. The display is cleared while the old block still exists.
        const Restore keep{current.panel};
        clear_panel_display(new_name);
        free_object(replaced.block());
    }
    // The image was copied byte for byte, so its definition still holds the source's name.
    current.panel.set(panel_def::name, new_name);
    current.panel.set(panel_def::initial_sw, initial_state);
    current.window.set(window_def::panel_name, new_name);
    return result;
}

void release_panel(Name name) {
    if (const HeapObject object = find_loaded_panel(name)) {
        if (Panel{object}[panel_def::container]) end_container_of_panel();
        free_object(object);
    }
    // Program records belong to no window, so they are kept until the last container window has
    // gone.
    if (!any_container_window()) release_record_panels();
    // Cleared even when nothing was found, so that no handle to a freed block remains.
    current.panel = {};
    current.field = {};
}

// Searches the whole heap, as the panel may belong to another window, and stops at the first one
// of that name without an image.
void restore_swapped_panel(Name name) {
    for (HeapObject object = next_object(); object; object = next_object(object))
        if (const Panel panel{object}; panel && panel.name() == name && panel.image().empty())
            return swap_in_panel_image(panel);
}

ReturnCode write_panel() {
    if (!select_loaded_panel(current.window[window_def::panel_name])) return rc::not_found;
    // An image that could not be loaded again must not take the place of one that can.
    if (!is_sound_panel_image(current.panel.image())) return rc::cannot;
    const ReturnCode result = write_record(current.panel.name(), current.panel.image());
    // Done whether or not the write succeeded; the caller still gets the result of the write.
    reopen_file();
    return result;
}

ReturnCode read_next_panel(Name& name) {
    if (name.empty() || name.letters[0] == begin_loaded_panels) {
        // The flag is taken from the name before the name is emptied: 0xFF chooses the loaded
        // panels, an empty name the file. Any other name continues the walk already begun.
        panel_walk.over_loaded_panels = !name.empty();
        name = {};
    }
    if (!panel_walk.over_loaded_panels) return read_next_panel_of_file(name);
    panel_walk.over_loaded_panels = next_loaded_panel_name(name);
    return panel_walk.over_loaded_panels ? rc::ok : rc::not_found;
}

// The current window is kept, and no block is freed here.
void reset_panel_store() {
    current = {.window = current.window, .panel = {}, .field = {}, .static_item = {}, .group = {}, .repeat = {}};
    panel_walk.reset();
    reset_definition_walks();
}

} // namespace wyn
