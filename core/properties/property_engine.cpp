/*
 * Reads and writes properties of windows, panels, fields, statics, groups and repeat groups. A
 * request first makes its object current, since the later steps work on the current objects, and
 * then has its key turned into an address. A read turns the addressed bytes into text in the
 * property's own value area. A write goes straight into the stored definition if the size stays
 * and no refresh is asked for; otherwise a reshaped copy is handed to the object's own function
 * for setting it. Long values are kept elsewhere, and the definition holds only a descriptor of
 * them.
 */
#include "core/properties/property_engine.h"

#include "controls/field_controls/list_selection.h"
#include "controls/fills/fills.h"
#include "core/groups/groups.h"
#include "core/memory/long_values.h"
#include "core/panels/current.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/panel_definition.h"
#include "core/properties/property_address.h"
#include "core/properties/property_text.h"
#include "core/repeats/repeat_definition.h"
#include "core/repeats/repeat_groups.h"
#include "core/statics/statics.h"
#include "core/window_lifecycle/changing.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_definition.h"
#include "fields/records/field_selection.h"
#include "fields/records/output_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The parts of a stored definition; of no use once it has moved.
template <class Item>
RecordView parts_of(const Item& item) {
    RecordView view;
    for (const Part part : {Part::lens, Part::numeric, Part::character, Part::variable})
        view.set_part(part, item.part(part));
    return view;
}

// Makes the object current.
bool select_object(RecordView property) {
    const int id = property[property::id];
    // A field that belongs to a repeat group makes that group current too, so the two match for
    // whatever follows.
    switch (property[property::object_type]) {
    case PropertyObject::window: return static_cast<bool>(current.window);
    case PropertyObject::panel: return !current.panel.image().empty();
    case PropertyObject::field:
        if (!select_field(id)) return false;
        if (const int repeat_id = current.field[field_def::repeat_id]) select_repeat(repeat_id);
        return true;
    case PropertyObject::static_item: return find_static(id, property[property::row], property[property::col]);
    case PropertyObject::group: return find_group(id);
    case PropertyObject::repeat: return select_repeat(id);
    default: return false;
    }
}

// An occurrence of a repeat group has its first few numbers to itself; all else is its base field's.
bool is_occurrences_own(RecordView property, const PropertyAddress& address) {
    // Asks about the current field, so the object must be selected first. A range that reaches
    // beyond these first numbers belongs to the base field as a whole.
    return property[property::object_type] == PropertyObject::field && current.field.is_occurrence() &&
           address.part == Part::numeric && address.end() <= field_def::occurrence_num_len;
}

// The view is fetched anew wherever it is needed, because setting a definition may move it. For an
// occurrence this gives the base field's definition.
RecordView current_definition(RecordView property) {
    switch (property[property::object_type]) {
    case PropertyObject::window: return parts_of(current.window);
    case PropertyObject::panel: return parts_of(current.panel);
    case PropertyObject::field: return parts_of(current.field.base());
    case PropertyObject::static_item: return parts_of(current.static_item);
    case PropertyObject::group: return parts_of(current.group);
    default: return parts_of(current.repeat);
    }
}

// Where a long value lies: behind the VAR-LEN bytes of the ordinary one. Empty unless the key asks for it.
Bytes long_value_area(RecordView property, const PropertyAddress& address) {
    // A length of 0 in the key is what asks for a long value. With 20 ordinary bytes and a long
    // length of 500, the area covers bytes 20 to 519, so the caller's record must really go on
    // that far.
    if (address.part != Part::variable || address.length != 0) return {};
    const Bytes value = property.part(Part::variable);
    return {value.data() + value.size(), as_size(property[property::var_len_l])};
}

// Reading

bool asks_for_output_state(RecordView property, const PropertyAddress& address) {
    // Only a request for exactly this one byte gets the effective state; a longer range that
    // includes it is read as stored.
    return property[property::action] == PropertyAction::effective_output && address.part == field_def::output.part &&
           address.offset == field_def::output.offset && address.length == 1;
}

// The effective state is worked out for the current field and takes the place of the stored byte.
std::string read_field_property(RecordView property, const PropertyAddress& address, ConstBytes stored) {
    if (asks_for_output_state(property, address)) {
        const auto state = static_cast<uint8_t>(effective_output_state());
        return bytes_to_text({&state, 1}, address.format);
    }
    // A list goes directly into the caller's long area, and the long length is then set to what
    // was filled. If no items can be read, that length stays as the caller gave it.
    const Bytes list = long_value_area(property, address);
    if (!list.empty() && address.item.index == field_def::initial_val.index)
        if (const std::optional<size_t> filled = read_list_items(list))
            property.set(property::var_len_l, static_cast<int32_t>(*filled));
    return bytes_to_text(stored, address.format);
}

ReturnCode read_property(RecordView property, RecordView definition) {
    const std::optional<PropertyAddress> address = address_of(property, definition);
    if (!address) return rc::not_found;
    // The address stays the same, but it now counts in the occurrence's own entry instead of the
    // base field's.
    if (is_occurrences_own(property, *address)) definition = current.field.place().view();

    const Bytes stored = slice(addressed_range(definition, *address), address->offset, address->length);
    const bool of_field = property[property::object_type] == PropertyObject::field;
    copy_padded(property.part(Part::variable),
                of_field ? read_field_property(property, *address, stored) : bytes_to_text(stored, address->format));
    return rc::ok;
}

// Writing

bool asks_for_refresh(RecordView property) {
    const PropertyAction action = property[property::action];
    return action == PropertyAction::redraw || action == PropertyAction::recreate;
}

bool fits_in_place(RecordView property, const PropertyAddress& address, size_t room) {
    // A refresh always takes the longer way, even for a single byte, because the object's own
    // function has to run.
    if (asks_for_refresh(property) || address.end() > room) return false;
    // With 10 bytes of room, a plain write at offset 4 of length 3 fits, but a length reset there
    // doesn't, as it would have to cut the range to 7. An insertion fits only when it adds
    // nothing.
    switch (address.var_action) {
    case PropertyVarAction::remove: return false;
    case PropertyVarAction::insert: return address.length == 0;
    case PropertyVarAction::reset_length:
        return address.end() == room && property[property::object_type] != PropertyObject::window;
    default: return true;
    }
}

void show_changed_field(RecordView property) {
    // A field made anew is shown in any case, a redrawn one only if its window is already
    // displayed.
    const bool on_screen = current.window[window_def::paint_sw] == PaintState::displayed;
    const PropertyAction action = property[property::action];
    if (action == PropertyAction::recreate || (action == PropertyAction::redraw && on_screen)) show_field_value();
}

ReturnCode apply_to_field(RecordView property, RecordView copy) {
    // The copy has bytes of its own, so its id and contents outlast the deletion and the field can
    // be set again from them.
    if (property[property::action] == PropertyAction::recreate) delete_field(copy[field_def::id]);
    if (!set_field_def(copy)) return rc::not_found;
    // Deleting and setting may leave another field current, and showing works on the current one.
    select_object(property);
    show_changed_field(property);
    return rc::ok;
}

// Through the object's own SET- function, for all that goes with a change.
ReturnCode apply_copy(RecordView property, RecordView copy) {
    // The copy must not lie in the stored definition, which may move or be deleted while it is
    // being applied.
    const PropertyObject object = property[property::object_type];
    const PropertyAction action = property[property::action];
    switch (object) {
    case PropertyObject::field: return apply_to_field(property, copy);
    case PropertyObject::window: set_window_def(copy); break;
    case PropertyObject::panel:
        if (change_current_panel_def(copy) != rc::ok) return rc::not_found;
        break;
    case PropertyObject::static_item:
        if (!set_static_def(copy)) return rc::not_found;
        break;
    case PropertyObject::group:
        if (!set_group_def(copy)) return rc::not_found;
        break;
    default:
        // The deletion comes first so that the group is built from nothing rather than changed.
        if (action == PropertyAction::recreate) delete_repeat(current.repeat[repeat_def::id]);
        if (!set_repeat_def(copy)) return rc::not_found;
    }
    // Windows and panels have no single field to show again, so the whole window area is marked
    // for drawing.
    if (action == PropertyAction::redraw && (object == PropertyObject::window || object == PropertyObject::panel))
        invalidate_field_area(0, 0, whole_window, 0);
    return rc::ok;
}

// What SET-FIELD-DEF has to know about the change.
void mark_field(RecordView property, RecordView field) {
    // Applies to image fields that host a control, and only while no refresh is asked for, since a
    // refresh is meant to build or draw them again.
    const bool hosted =
        field[field_def::ctrl_type] == ControlKind::image && field[field_def::type] == FieldType::hosted_control;
    if (hosted && !asks_for_refresh(property)) field.set(field_def::no_delete_on_resize, true);
}

ReturnCode write_through_copy(RecordView property, const PropertyAddress& address, std::string_view value) {
    const PropertyObject object = property[property::object_type];
    // A repeat group keeps its values, or the name of their file, behind its only item.
    const Remainder remainder = object == PropertyObject::repeat ? Remainder::data : Remainder::spare_room;
    // The copy is made from the definition as it stands, so flags that have to travel with it must
    // be set before, or in both as below.
    std::vector<uint8_t> bytes = reshaped_copy(current_definition(property), address, remainder);
    if (bytes.empty()) return rc::not_found;

    // The view only points into the bytes, which have to live until the copy has been applied.
    const RecordView copy = RecordView::within(bytes);
    if (object == PropertyObject::field)
        for (const RecordView& field : {current_definition(property), copy}) mark_field(property, field);
    // The reshaped copy already has room at the address, so the value can be written at its full
    // length. After a removal there is nothing left to write to.
    if (address.var_action != PropertyVarAction::remove)
        text_to_bytes(value, address.format, slice(addressed_range(copy, address), address.offset, address.length));
    return apply_copy(property, copy);
}

// Its own numbers change in a copy of its entry, which never grows.
ReturnCode write_occurrence_through_copy(RecordView property, const PropertyAddress& address, std::string_view value) {
    // Taken from the occurrence's own entry, so the base field's numbers stay out of the change.
    DefinitionCopy copy{current.field.place()};
    text_to_bytes(value, address.format, slice(addressed_range(copy.view(), address), address.offset, address.length));
    return apply_to_field(property, copy.view());
}

// The start of the next whole item of a list.
size_t append_offset(RecordView property, size_t list_length) {
    // Rounds up to a whole item: with 25 bytes and items of 10, the new one starts at 30. An item
    // length of 0 counts as 1, as do other objects, so the offset is then the very end.
    const bool of_field = property[property::object_type] == PropertyObject::field;
    const size_t item_length = std::max<size_t>(of_field ? as_size(current.field[field_def::item_len]) : 0, 1);
    return (list_length + item_length - 1) / item_length * item_length;
}

ReturnCode write_value(RecordView property, PropertyAddress address, std::string_view value) {
    const bool own = is_occurrences_own(property, address);
    // The size of this range decides below whether the value fits. The range itself is written to
    // only in the last step, when no definition has been replaced.
    const Bytes range = addressed_range(own ? current.field.place().view() : current_definition(property), address);
    // Both steps come before any copy is made: the offset decides how far the copy must grow, and
    // the copy takes the mark along.
    if (address.var_action == PropertyVarAction::append) {
        address.offset = append_offset(property, range.size());
        // The list control then adds the new items to those it shows.
        if (property[property::object_type] == PropertyObject::field)
            current_definition(property).set(field_def::items_appended, true);
    }
    // Removing bytes from behind the end is no error and changes nothing.
    if (address.var_action == PropertyVarAction::remove) {
        if (address.offset >= range.size()) return rc::ok;
    } else if (is_plain_format(address.format)) {
        // Text is never stretched to the length asked for: 5 characters for a length of 8 change 5
        // bytes. The other formats keep their length, because characters and bytes don't match
        // there.
        address.length = std::min(address.length, value.size());
    }

    // An occurrence asked to be drawn or made anew is set again, as a whole field would be.
    if (own && asks_for_refresh(property)) return write_occurrence_through_copy(property, address, value);
    // An occurrence's own numbers need no test of room, as their address ends within the numbers
    // that each entry has.
    if (!own && !fits_in_place(property, address, range.size())) return write_through_copy(property, address, value);
    text_to_bytes(value, address.format, slice(range, address.offset, address.length));
    return rc::ok;
}

ReturnCode write_property(RecordView property) {
    if (!select_object(property)) return rc::not_found;
    std::optional<PropertyAddress> address = address_of(property, current_definition(property));
    if (!address) return rc::not_found;
    // These lengths say where parts and items lie, so changing one alone would put the rest of the
    // definition out of step. They can be read but not set.
    if (address->part == Part::lens) return rc::cannot;

    const Bytes long_value = long_value_area(property, *address);
    if (long_value.empty()) return write_value(property, *address, as_text(property.part(Part::variable)));
    const std::string descriptor = keep_long_value(as_text(long_value));
    // From here on the write is an ordinary one of a short text. The length of 0 that asked for a
    // long value gives way to the descriptor's.
    address->length = descriptor.size();
    address->format = PropertyFormat::text;
    const ReturnCode result = write_value(property, *address, descriptor);
    // Follows the write, when the definition holds the new descriptor and no longer the one it
    // replaced. It also runs after a failed write, which leaves the new value without a user.
    release_unused_long_values();
    return result;
}

} // namespace

// The editor is asked first and may deal with the change alone. If it wants to refresh afterwards,
// it is called a second time with an empty property, whether or not the write succeeded.
ReturnCode set_property(RecordView property) {
    const EditorProperty in_editor = apply_set_property_in_editor(property);
    if (in_editor == EditorProperty::applied) return rc::ok;
    const ReturnCode result = write_property(property);
    if (in_editor == EditorProperty::refresh_after) apply_set_property_in_editor({});
    return result;
}

ReturnCode get_property(RecordView property) {
    if (!select_object(property)) return rc::not_found;
    const bool of_panel = property[property::object_type] == PropertyObject::panel;
    // While a panel is being edited, the editor may lend its definition, which is then read in
    // place of the stored one. It must be given back after the read, and only if it was lent.
    const RecordView lent = of_panel ? lend_edited_panel_def() : RecordView{};
    const ReturnCode result = read_property(property, lent ? lent : current_definition(property));
    if (lent) return_edited_panel_def();
    return result;
}

} // namespace wyn
