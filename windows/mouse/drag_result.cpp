// Writing the place and size that an outline has reached into its item.
#include "controls/mouse/mouse_shapes.h"
#include "core/groups/groups.h"
#include "core/panels/current.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_definition.h"
#include "core/statics/statics.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_definition.h"
#include "windows/context/handles.h"
#include "windows/mouse/outline_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/value_tables.h"

namespace wyn {
namespace {

constexpr int text_line = 16; // pixels
constexpr int boxed_line = 24;

// Where one kind of definition keeps its place.
struct PlaceWords {
    // The four kinds of record keep their place in different words; naming those words lets one
    // read and one write serve them all.
    Word row, col, width, height;

    template <class Record>
    ItemPlace read(const Record& record) const {
        return {record[row], record[col], record[width], record[height]};
    }
    template <class Record>
    void write(const Record& record, const ItemPlace& place) const {
        record.set(row, place.row);
        record.set(col, place.col);
        record.set(width, place.width);
        record.set(height, place.height);
    }
};
constexpr PlaceWords field_place{field_def::row, field_def::col, field_def::width, field_def::height};
constexpr PlaceWords static_place{static_def::row, static_def::col, static_def::width, static_def::height};
constexpr PlaceWords group_place{group_def::row, group_def::col, group_def::width, group_def::height};
constexpr PlaceWords repeat_place{repeat_def::row, repeat_def::col, repeat_def::width, repeat_def::height};

// Answers the height for a field defined without one. Zero means that none is known for this kind
// of control, and `dragged` then measures the outline as it was at the press.
int standard_height(const Field& field) {
    const bool boxed = field[field_def::bor_type] == Border::standard;
    const CellScale scale = cell_scale();
    switch (field[field_def::ctrl_type]) {
    case ControlKind::custom: return scale.height_tenths_in(boxed ? boxed_line : text_line);
    case ControlKind::entry: return boxed ? scale.height_tenths_in(boxed_line) : scale.rows_in(12 * text_line);
    case ControlKind::push_button: return scale.height_tenths_in(boxed_line);
    case ControlKind::radio_button:
    case ControlKind::check_box: return scale.height_tenths_in(text_line);
    default: return 0;
    }
}

// `standard` is the height in tenths at which an item without a HEIGHT is shown, if that is known.
ItemPlace dragged(ItemPlace place, int standard = 0) {
    // A move counts whole cells between press and end and leaves the size alone: pressed in row 4
    // and released in row 6, the item goes down 2 rows, wherever in it the press was.
    if (drag.zone == DragZone::inside) {
        place.row += drag.reached.cell.row - drag.press.cell.row;
        place.col += drag.reached.cell.col - drag.press.cell.col;
        return place;
    }
    const CellScale scale = cell_scale();
    const DraggedEdges edges = edges_of(drag.zone);
    const int dx = drag.reached.pixel.x - drag.press.pixel.x;
    const int dy = drag.reached.pixel.y - drag.press.pixel.y;
    // Pulling the left or top edge changes both place and size. With the left edge 16 pixels
    // further left, dx is -16: the column takes columns_in(-16) and the width grows by the tenths
    // in 16 pixels, so the opposite edge stays where it was, but for rounding.
    if (edges.left) place.col += scale.columns_in(dx);
    if (edges.top) place.row += scale.rows_in(dy);
    if (edges.horizontal()) place.width = std::max(place.width + scale.width_tenths_in(edges.left ? -dx : dx), 1);
    if (edges.vertical()) {
        // A height of 0 stands for none given, so the shown height has to replace it before the
        // change is added. With 10 tenths shown and 5 added the result is 15; starting from 0 it
        // would be 5. The lower limit of 1 keeps the result from turning back into "none given".
        if (place.height == 0)
            place.height = standard != 0 ? standard : scale.height_tenths_in(height_of(drag.rect_at_press));
        place.height = std::max(place.height + scale.height_tenths_in(edges.top ? -dy : dy), 1);
    }
    return place;
}

// Sorts a small sizing, which can be written into the existing record, from a change that needs
// the item defined anew. A move that ends in its first cell leaves the place as it was and is
// turned away before this matters.
bool ended_in_cell_of_press() {
    return drag.reached.cell.row == drag.press.cell.row && drag.reached.cell.col == drag.press.cell.col;
}

void resize_static(const Static& item, const ItemPlace& old, const ItemPlace& place) {
    current.static_item = item;
    // The static is erased at the larger of both sizes, so that nothing of either stays behind:
    // from 100 by 10 to 80 by 15, an area of 100 by 15 is erased. The real size is written only
    // afterwards.
    static_place.write(item, {old.row, old.col, std::max(old.width, place.width), std::max(old.height, place.height)});
    erase_static();
    static_place.write(item, place);
}

ItemPlace apply_to_static(const Static& item) {
    const ItemPlace old = static_place.read(item);
    const bool boxed = item[static_def::type] == StaticType::aligned;
    ItemPlace place = dragged(old, cell_scale().height_tenths_in(boxed ? boxed_line : text_line));
    // Getting the old place back tells the caller that nothing was changed, be it for want of an
    // item or of a difference.
    if (!item || place == old) return old;
    if (ended_in_cell_of_press()) {
        resize_static(item, old, place);
        return place;
    }
    // The copy has to be made before the deletion, since the new definition is built from it.
    DefinitionCopy copy{item.place()};
    delete_static(copy.view());
    // The free column is looked for after the deletion, when the static's own former place can no
    // longer be in the way.
    place.col = free_static_column(place.row, place.col);
    static_place.write(copy.view(), place);
    set_static_def(copy.view());
    return place;
}

void resize_field(const Field& field, const ItemPlace& place) {
    current.field = field;
    // The field leaves the screen while its record still has the old size. Clearing both states
    // afterwards makes it count as not shown, and apply_to_field then shows it again.
    if (field.has_state(field_state::shown)) remove_field_from_screen();
    field.set_state(field_state::shown | field_state::applied_greyed, false);
    // Row and column are not written, as the drag did not leave its cell.
    field.set(field_def::width, place.width);
    field.set(field_def::height, place.height);
}

void replace_field(const Field& field, const ItemPlace& place) {
    DefinitionCopy copy{field.place()};
    delete_field(field.id());
    field_place.write(copy.view(), place);
    // The old tab number is not carried over into the new definition.
    copy.view().set(field_def::tab_num, 0);
    set_field_def(copy.view());
}

ItemPlace apply_to_field(const Field& field) {
    const ItemPlace old = field_place.read(field);
    const ItemPlace place = dragged(old, standard_height(field));
    if (!field || place == old) return old;
    if (ended_in_cell_of_press()) resize_field(field, place);
    else replace_field(field, place);
    // The field is made current again by its id, since a replaced one has a new record. If it is
    // not found, nothing is shown.
    if (set_current_field(field.id())) {
        show_field_value();
        if (field[field_def::ctrl_type] == ControlKind::image) refresh_current_field();
    }
    pump_pending_messages();
    return place;
}

ItemPlace apply_to_group(const Group& group) {
    const ItemPlace old = group_place.read(group);
    const ItemPlace place = dragged(old);
    if (!group || place == old) return old;
    // Groups have no short way for small sizings: any difference deletes the group and defines it
    // again from the copy.
    DefinitionCopy copy{group.place()};
    delete_group(drag.group_id);
    group_place.write(copy.view(), place);
    // The new definition starts with no fields counted, whatever the old group held.
    copy.view().set(group_def::fld_cnt, 0);
    set_group_def(copy.view());
    if (find_group(drag.group_id)) paint_group_box();
    return place;
}

ItemPlace apply_to_repeat(const Repeat& repeat) {
    const ItemPlace old = repeat_place.read(repeat);
    const ItemPlace place = dragged(old);
    if (!repeat || place == old) return old;
    DefinitionCopy copy{repeat.place()};
    delete_repeat(drag.group_id);
    repeat_place.write(copy.view(), place);
    // These describe the old repeat's contents and scroll bars, not its place. They are emptied so
    // that the new definition does not start with ids and counts of what was deleted.
    for (const Word emptied : {repeat_def::base_ids.length(), record_head::var_len, repeat_def::fld_cnt,
                               repeat_def::vert_bar_id, repeat_def::hor_bar_id})
        copy.view().set(emptied, 0);
    set_repeat_def(copy.view());
    return place;
}

} // namespace

// True only for a move that reached another cell; a sizing answers false however far it went.
bool drag_moves_item() { return drag.zone == DragZone::inside && !ended_in_cell_of_press(); }

// Carries out the finished drag and answers the item's resulting place, which is the old one if
// nothing changed. A block belongs to no item, so its place is empty.
ItemPlace apply_drag_to_item() {
    // Hovering over an edge may have left a sizing pointer behind.
    set_mouse_shape(static_cast<int>(MouseShape::arrow));
    switch (drag.item) {
    case outlined::block: return {};
    case outlined::current_static: return apply_to_static(drag.static_item);
    case outlined::group: return apply_to_group(current.panel.group(drag.group_id));
    case outlined::repeat: return apply_to_repeat(current.panel.repeat(drag.group_id));
    // Any other value is the id of a field.
    default: return apply_to_field(current.panel.field(drag.item));
    }
}

} // namespace wyn
