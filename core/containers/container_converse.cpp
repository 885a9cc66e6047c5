/*
 * Runs one converse call over a container panel whose subpanels may each have a window of their
 * own. The entry function makes sure that the shared container state names a running container,
 * and a ContainerConverse object then repeats passes of input until one yields something for the
 * program. The converse record is both order and answer: it brings the wanted panel and modes and
 * takes back the key, the fields and the place to go on. What must outlast a call, such as a
 * pending key, the event flags and the stack of popups, is kept in the container state; the object
 * holds only what belongs to one call.
 */
#include "core/containers/container_converse.h"

#include "core/containers/popups.h"
#include "core/containers/splitter.h"
#include "core/containers/subpanels.h"
#include "core/converse/field_help.h"
#include "core/converse/input_loop.h"
#include "core/converse_record/converse_record.h"
#include "core/files/search_path.h"
#include "core/menus/menu.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/panels/panel_store.h"
#include "core/toolbars/toolbar_converse.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_selection.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/menu_option.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <string>

namespace wyn {
namespace {

// The nearer lookup goes first, so its panel wins over a namesake in another window. The wide
// search goes by name alone and can hit an object of another kind, hence the check before the
// block is taken as a panel.
Panel find_panel_anywhere(const Name& name) {
    if (Panel own = loaded_panel(name)) return own;
    const HeapObject block = find_loaded_object(name, any_window);
    return is_kind(block, ObjectKind::panel) ? Panel{block} : Panel{};
}

// The old subpanel and pending key go before anything can fail, so a key kept for the last
// container never reaches the next. False has two meanings: no window was found and nothing was
// activated, or the panel is no container but its window has been activated all the same.
bool start_container(RecordView record) {
    container.current_subpanel = {};
    container.pending_container_key = key::none;
    const Panel panel = find_panel_anywhere(record[converse_data::next_panel]);
    const Window window = panel ? find_window(panel.owner_window_id()) : Window{};
    if (!window) return false;
    activate_internal(window[window_def::name]);
    const bool is_container = is_container_panel(panel);
    if (is_container) {
        const Window frame = frame_window_of(window);
        container.container_window = window[window_def::window_id];
        // Zero stands for a container whose window has no separate frame; otherwise the frame's id
        // is what tells a switch to the toolbar from other switches.
        container.container_toolbar_owner = frame != window ? frame[window_def::window_id] : 0;
        container.container_panel_name = panel.name();
        container.container_window_name = window[window_def::name];
        list_container_window(container.container_window);
    }
    // Also when the panel is no container: the program is then left in the window that it named.
    if (const Name subpanel = record[converse_data::next_subpanel]; subpanel.given()) activate_internal(subpanel);
    return is_container;
}

bool is_container_window() { return current.window[window_def::window_id] == container.container_window; }
bool is_container_toolbar() { return current.window[window_def::window_id] == container.container_toolbar_owner; }

// A subpanel has a window that bears its name, or is loaded in the container's.
bool activate_subpanel(const Name& subpanel) {
    // An empty name goes straight to the container panel. The container's window is made current
    // before the panel is looked for, and only the panel's result decides the answer.
    if (subpanel.given() && activate_named_window(subpanel) == rc::ok) return true;
    activate_named_window(container.container_window_name);
    return activate_panel(subpanel.given() ? subpanel : container.container_panel_name) == rc::ok;
}

// An event is due when the panel asks for it or a file callback is set. The exit half uses the
// wish noted when the last pass began, because the current panel is by now the one that was
// entered.
void set_enter_exit_flags() {
    container.window_exited_flag = {container.pass_panel_reports_exit, file_callback_was_set()};
    container.window_entered_flag = {current.panel[panel_def::return_on_window_entry], file_callback_was_set()};
}

// The field at which a pass of input ended.
struct LeftField {
    // Copies the values, the name included, because the next pass of input writes its own last
    // field into the same record.
    explicit LeftField(RecordView record)
        : id{record[converse_data::last_fld_id]}, number{record[converse_data::last_fld_num]},
          tab_number{record[converse_data::last_tab_num]}, name{record[converse_data::last_field]} {}

    void report(RecordView record) const {
        record.set(converse_data::last_fld_id, id);
        record.set(converse_data::last_fld_num, number);
        record.set(converse_data::last_tab_num, tab_number);
        record.set(converse_data::last_field, name);
    }

    int id;
    int number;
    int tab_number;
    std::string name;
};

// For if_modified the answer hangs on the edit state as the input left it, so it must be asked
// before more input is taken.
bool left_field_exits_to_program(const Field& field) {
    switch (field[field_def::prog_ctrl]) {
    case ProgramControl::on_exit:
    case ProgramControl::on_exit_or_select: return true;
    case ProgramControl::if_modified: return edit_state.field_exit_changed;
    default: return false;
    }
}

// One call's passes of input, each in one subpanel. Switches inside the container, popups, splitters and the
// toolbar lead to another pass; all else returns to the program.
class ContainerConverse {
public:
    // Both modes are put aside because take_input overwrites them in the record for its own
    // passes; run writes them back before it returns.
    explicit ContainerConverse(RecordView record)
        : record_{record}, switch_mode_{record[converse_data::switch_sw]}, wait_mode_{record[converse_data::wait_sw]} {}

    ReturnCode run() {
        if (choose_subpanel()) {
            // choose_subpanel has just compared the wanted subpanel with this name. Clearing it
            // afterwards makes the name count for one call only.
            container.control_exit_panel = {};
            while (run_pass() == Next::pass) {
            }
        } else {
            result_ = rc::not_found;
        }
        // A window switch that gets this far has left the container, so its state is dropped. In
        // all other cases, failures included, the record names the container panel again, which is
        // how the next call recognises the same container.
        if (result_ == rc::ok && key() == key::switch_window) reset_container_state();
        else record_.set(converse_data::next_panel, container.container_panel_name);
        record_.set(converse_data::switch_sw, switch_mode_);
        record_.set(converse_data::wait_sw, wait_mode_);
        return result_;
    }

private:
    enum class Next { pass, leave };
    // How the current subpanel came to be entered. It waits for finish_entry, which redisplays the
    // button for both kinds of entry but raises the exit and entry events only for a reported one.
    enum class Entry {
        none,
        quiet,    // the program asked for the subpanel
        reported, // the user went there, so the panels may report it
    };

    KeyCode key() const { return record_[converse_data::key]; }

    // The name is that of a subpanel or of the container panel; an empty one stands for the latter too.
    void go_on_in(const Name& panel) {
        // With a container panel MAIN, both an empty name and MAIN clear the current and next
        // subpanel and set the next panel to MAIN. A name such as ADDR goes into all three.
        const bool is_container = !panel.given() || panel == container.container_panel_name;
        container.current_subpanel = is_container ? Name{} : panel;
        record_.set(converse_data::next_subpanel, container.current_subpanel);
        record_.set(converse_data::next_panel, is_container ? container.container_panel_name : panel);
    }

    void go_on_in_current_window() { go_on_in(current.window[window_def::panel_name]); }

    bool choose_subpanel() {
        const Name subpanel = record_[converse_data::next_subpanel];
        // Events that are still to be told concern the subpanel in which the last call ended.
        if (subpanel.given() && subpanel != container.current_subpanel)
            container.window_exited_flag = container.window_entered_flag = {};

        if (activate_subpanel(subpanel)) {
            // control_exit_panel is the panel to which the user had moved when follow_switch
            // handed control to the program. Going on there completes the user's own move, so it
            // is reported; another named choice is the program's and stays quiet.
            if (subpanel.given()) entry_ = subpanel == container.control_exit_panel ? Entry::reported : Entry::quiet;
        } else if (!find_subpanel_field(subpanel, container.container_window) ||
                   !open_popup_subpanel(subpanel, find_window(container.container_window), 0, record_)) {
            // The subpanel could be neither activated nor opened as a popup. The container panel
            // is selected instead, and run answers not_found without a pass of input.
            activate_subpanel({});
            container.current_subpanel = {};
            return false;
        }
        // The program's name stands, even where it is that of the container panel.
        container.current_subpanel = subpanel.given() ? subpanel : Name{};
        if (subpanel.given()) record_.set(converse_data::next_panel, subpanel);
        return true;
    }

    // The entry is finished first, so that the events it raises reach the program before input is
    // taken in the new subpanel.
    Next run_pass() {
        finish_entry();
        // Only one event fits into a return. When both are set, the exit is told first and the
        // entry flag stays in the container state for the next call.
        if (report_event(container.window_exited_flag, key::window_exited) ||
            report_event(container.window_entered_flag, key::window_entered))
            return Next::leave;

        const bool in_splitter = is_splitter(current.window);
        // While the user is in a splitter the older value stands, and leave_splitter uses it to
        // find the way back.
        if (!in_splitter) container.subpanel_before_splitter = container.current_subpanel;
        // Noted before an opened window or the user's input can change the current window and
        // panel. follow_switch needs the panel that was left, and a popup needs the window from
        // which it was opened.
        pass_window_ = current.window;
        pass_panel_ = current.panel;
        container.pass_panel_reports_exit = pass_panel_[panel_def::return_on_window_exit];
        // Must come before the key is taken: it may leave a window_opened key pending, which
        // take_key then returns instead of reading input.
        take_opened_window();
        result_ = in_splitter ? take_splitter_key() : take_key(wait_mode_);
        if (result_ != rc::ok) return Next::leave;

        // The order matters. A splitter takes any key but a window switch as the end of its drag,
        // and popup keys are tried before what remains is handed to the program.
        if (in_splitter && key() != key::switch_window) return leave_splitter();
        if (popup_subpanel_key()) return Next::pass;
        if (key() != key::switch_window) return Next::leave;
        return is_container_toolbar() ? converse_toolbar() : follow_switch();
    }

    // The entry is cleared at the end, so the second caller, follow_switch, can finish an entry
    // early without its being handled again.
    void finish_entry() {
        if (entry_ != Entry::none) redisplay_subpanel_button(container.current_subpanel);
        if (entry_ == Entry::reported) set_enter_exit_flags();
        entry_ = Entry::none;
    }

    // The flag is cleared as it is told, so an event is reported once. MENU-ID repeats the key
    // only when the panel itself did not ask for the event.
    bool report_event(ContainerEvent& event, KeyCode event_key) {
        if (!event) return false;
        record_.set(converse_data::key, event_key);
        if (!event.asked_by_panel) record_.set(converse_data::menu_id, event_key);
        event = {};
        return true;
    }

    void take_opened_window() {
        std::vector<int>& opened = container.opened_windows;
        // Windows may have closed since they were listed. They are dropped first because the front
        // entry is then used without a check; the remaining ones wait for later passes, one window
        // each.
        std::erase_if(opened, [](int id) { return !find_window(id); });
        if (!opened.empty()) {
            activate_internal(find_window(opened.front())[window_def::name]);
            opened.erase(opened.begin());
            go_on_in(is_container_window() ? Name{} : current.window[window_def::name]);
            container.pending_container_key = key::window_opened;
        } else if (!std::exchange(container.window_opened_flag, false)) {
            return;
        }
        // Reached after a listed window was activated, or when the flag alone was set. In the
        // second case the window stays as it is and no key is made pending.
        record_.set(converse_data::last_subpanel, container.current_subpanel);
    }

    ReturnCode take_key(WaitMode wait) {
        // The exchange empties the slot, so a pending key is delivered once. With none pending,
        // real input is read.
        const int pending = std::exchange(container.pending_container_key, key::none);
        if (pending == key::none) return take_input(wait);
        record_.set(converse_data::key, pending);
        if (pending == key::window_opened && !current.panel[panel_def::return_on_window_open])
            record_.set(converse_data::menu_id, pending);
        return rc::ok;
    }

    // An open popup keeps the input to itself.
    ReturnCode take_input(WaitMode wait) {
        record_.set(converse_data::switch_sw, container.popups.empty() ? SwitchMode::report : SwitchMode::keep_inside);
        record_.set(converse_data::wait_sw, wait);
        return input_loop(record_);
    }

    // The end of a drag arrives as a click, whatever the program's MOUSE-SW: else it would wait for the next key,
    // which the splitter would take from the user.
    ReturnCode take_splitter_key() {
        const MouseMode mouse_mode = record_[converse_data::mouse_sw];
        record_.set(converse_data::mouse_sw, MouseMode::clicks);
        const ReturnCode result = take_key(WaitMode::every_key);
        // Put back whatever the result, so the program finds its own mouse mode in the record.
        record_.set(converse_data::mouse_sw, mouse_mode);
        return result;
    }

    Next leave_splitter() {
        // Works on the current window, so it must run while the splitter is still current, before
        // the earlier subpanel is activated.
        move_splitter(record_);
        activate_subpanel(container.subpanel_before_splitter);
        go_on_in_current_window();
        return Next::pass;
    }

    // The key as popups see it. Closing the window of an open popup counts as Escape, so its
    // changes are taken back; a menu choice counts as its option's accelerator key; values below
    // key::none become key::none, which opens nothing.
    int key_for_popups() const {
        if (key() == key::close && !container.popups.empty()) return key::escape;
        if (key() == key::menu) return find_menu_option(record_[converse_data::menu_id])[menu_option::acc_key];
        return std::max<int>(key(), key::none);
    }

    // True when the key opened, raised or closed a subpanel and is of no concern to the program.
    bool popup_subpanel_key() {
        // With a popup open, only Enter and Escape are handled here. Other keys give false and are
        // treated like ordinary input.
        const int pressed = key_for_popups();
        if (!container.popups.empty()) {
            if (pressed != key::enter && pressed != key::escape) return false;
            // When the program is to hear of the closing, KEY has already been changed to the
            // event, and the false answer lets it through.
            const bool reported = close_popup_subpanel(pressed, record_);
            go_on_in_current_window();
            return !reported;
        }
        const auto name =
            pressed != key::none ? find_subpanel_by_key(pressed, container.container_window) : std::nullopt;
        if (!name) return false;
        // A subpanel that already has a window is raised, which counts as the user going there.
        // Otherwise it opens as a popup that notes the pass's window and the next field as the
        // place to return to.
        if (activate_named_window(*name) == rc::ok) entry_ = Entry::reported;
        else if (!open_popup_subpanel(*name, pass_window_, record_[converse_data::next_fld_id], record_)) return false;
        go_on_in(*name);
        return true;
    }

    Next converse_toolbar() {
        // The toolbar converses through the same record and may overwrite the last field, so its
        // id is saved first.
        const int left_field_id = record_[converse_data::last_fld_id];
        const Window child = find_window(container.container_window);
        if (converse_dialog_subpanel(child, true, record_) == ToolbarOutcome::resume)
            record_.set(converse_data::key, key::none);

        // Unless the user switched windows again, the subpanel and field from before the toolbar
        // are selected anew. The help check relies on this, since it reads the current field and
        // panel.
        if (key() != key::switch_window) {
            activate_subpanel(container.current_subpanel);
            go_on_in_current_window();
            if (select_field(left_field_id)) record_.set(converse_data::next_fld_id, left_field_id);
            if (const std::optional<HelpOn> subject = help_asked_by_toolbar()) {
                if (show_field_help(*subject, record_)) return Next::leave;
                record_.set(converse_data::key, key::none);
            }
        }
        // Even a switch or key::none goes this way: the next pass follows the switch, while
        // key::none makes it read input.
        container.pending_container_key = key();
        return Next::pass;
    }

    // The field is compared before the panel. If both have help key 315 and the toolbar yields
    // 315, the field's help is shown.
    std::optional<HelpOn> help_asked_by_toolbar() const {
        if (key() != key::toolbar) return std::nullopt;
        const int chosen = record_[converse_data::menu_id];
        if (chosen == current.field[field_def::help_key]) return HelpOn::field;
        if (chosen == current.panel[panel_def::help_key]) return HelpOn::panel;
        return std::nullopt;
    }

    // False when the switch has left the container.
    bool enter_current_window() {
        // On leaving, KEY keeps the window switch, by which run knows that it must reset the
        // container state.
        if (window_in_active_container()) {
            go_on_in_current_window();
            return true;
        }
        container.current_subpanel = {};
        record_.set(converse_data::next_subpanel, Name{});
        return false;
    }

    Next follow_switch() {
        if (!enter_current_window()) return Next::leave;
        const bool in_splitter = is_splitter(current.window);
        if (!in_splitter) entry_ = Entry::reported;
        // Taken before settle_in_new_window, whose input loop works on the same record. The field
        // is looked up in the pass's panel, as the current panel is already the new one.
        const LeftField left{record_};
        const bool exits_to_program = left_field_exits_to_program(pass_panel_.field(left.id));
        if (exits_to_program) container.control_exit_panel = current.panel.name();

        // A splitter needs its click for the next pass.
        if (!in_splitter && !settle_in_new_window()) return Next::leave;
        // After a select key the record keeps the field that the click chose; otherwise it names
        // the field that was left.
        if (key() != key::select) left.report(record_);
        if (!exits_to_program) return Next::pass;
        // No further pass follows in this call, so the entry is finished here. KEY then becomes
        // ctrl_field, while a key found by the settling input stays pending in the container
        // state.
        finish_entry();
        record_.set(converse_data::key, key::ctrl_field);
        return Next::leave;
    }

    // Lets the click that caused the switch take effect; a key that it gives waits for the next pass.
    bool settle_in_new_window() {
        edit_state.keep_scroll_position = true;
        // Polls, so it does not wait for the user; a timeout only means that the click gave no
        // key.
        take_input(WaitMode::poll);
        if (key() == key::timeout) record_.set(converse_data::key, key::none);
        // The click may itself have led to another window. A switch to the toolbar is instead left
        // pending, and the next pass converses it.
        if (key() == key::switch_window && !is_container_toolbar()) return enter_current_window();
        if (!popup_subpanel_key()) container.pending_container_key = key();
        return true;
    }

    RecordView record_;
    SwitchMode switch_mode_;
    WaitMode wait_mode_;
    ReturnCode result_ = rc::ok;
    Entry entry_ = Entry::none;
    Window pass_window_;
    Panel pass_panel_;
};

} // namespace

// Another panel name than the recorded one forgets the container window and forces a new start;
// the same name goes on where the last call ended. A panel that is no container gives not_found,
// like a panel without a window.
ReturnCode converse_with_subpanels(RecordView record) {
    if (record[converse_data::next_panel] != container.container_panel_name) container.container_window = 0;
    if (container.container_window == 0 && !start_container(record)) return rc::not_found;
    return ContainerConverse{record}.run();
}

} // namespace wyn
