#include "controls/printing/snapshots.h"

#include "controls/field_controls/field_control.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/images/picture_name.h"
#include "controls/printing/captured_pixels.h"
#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "core/panels/image_editing.h"
#include "core/text/numbers.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "windows/context/handles.h"
#include "windows/owners.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

struct Snapshots {
    int remembered_field_id = 0;
    bool captured = false; // since the last conversion
    char series = 0;       // a letter that no other process is using
    int number = 0;        // of the conversions so far
    int cleaned = 0;
};

Snapshots snapshots;

std::string snapshot_name(char series, int number, int field_id) {
    return std::string{'D', series} + format_number(number, 3) + format_number(field_id, 3) + ".bmp";
}

// A series belongs to the process that has created this file.
std::string marker_name(char series) { return snapshot_name(series, 0, 0); }

void delete_on_path(const std::string& name) {
    if (const auto path = find_file_on_path(name)) delete_file_by_name(*path);
}

bool claim_series() {
    for (char letter = 'A'; snapshots.series == 0 && letter <= 'Z'; ++letter) {
        const std::string marker = marker_name(letter);
        if (!find_file_on_path(marker) && create_file_on_path(marker, IfExists::fail)) snapshots.series = letter;
    }
    return snapshots.series != 0;
}

template <class T>
ConstBytes bytes_of(const T& block) {
    return {reinterpret_cast<const uint8_t*>(&block), sizeof block};
}

void write_bitmap_file(const std::string& name, const CapturedPixels& pixels) {
    constexpr WORD signature = 'B' | 'M' << 8;
    constexpr DWORD pixels_at = sizeof(BITMAPFILEHEADER) + sizeof pixels.info;
    const BITMAPFILEHEADER header{signature, static_cast<DWORD>(pixels_at + pixels.rows.size()), 0, 0, pixels_at};

    File file = create_file_on_path(name);
    if (!file || (file.write(bytes_of(header)) && file.write(bytes_of(pixels.info)) && file.write(pixels.rows))) return;
    // Without its file the field stays a hosted control, which is better than half a picture.
    const std::string path = file.path();
    file.close();
    delete_file_by_name(path);
}

void capture_field(const Field& field) {
    if (!has_hosted_control(field) || (field[field_def::width] == 0 && field[field_def::height] == 0)) return;
    const Restore selection{current.field, field};
    snapshots.captured = true;
    const std::string text = field_display_text().text;
    const std::string_view value = slice(text, field[field_def::item_len] == 0 ? image_value_start : 0);
    const WindowDc window{window_handle()};
    const auto pixels = capture_pixels(window.get(), window_size(field_control_handle(field)),
                                       [&](HDC dc) { paint_hosted_control(value, dc); });
    if (pixels && claim_series())
        write_bitmap_file(snapshot_name(snapshots.series, snapshots.number, field.id()), *pixels);
}

void remember_field(int id) {
    const int previous = std::exchange(snapshots.remembered_field_id, id);
    if (previous != 0 && previous != id) capture_field(current.panel.field(previous));
}

bool widen_initial_value(const Field& field, size_t length) {
    const size_t present = field[field_def::initial_val].size();
    if (present >= length) return true;
    const size_t end = field.offset_of(field_def::initial_val) + present;
    const auto more = static_cast<ptrdiff_t>((length - present + 1) / 2 * 2); // entries keep an even length
    if (!resize_part(field.base().place(), Part::variable, end, more)) return false;
    field.add(field_def::initial_val.length(), more);
    return true;
}

void turn_into_picture(const Field& field, const std::string& file_name) {
    if (!widen_initial_value(field, image_value_start + short_name_length + 1)) return;
    field.set(field_def::type, FieldType::bitmap);
    field.set(field_def::item_len, 0);
    const Bytes value = field.bytes(field_def::initial_val);
    fill_bytes(value, 0);
    copy_bytes(slice(value, image_value_start), as_bytes(file_name));
}

void convert_fields() {
    if (!std::exchange(snapshots.captured, false)) return;
    current.panel.set(panel_def::has_snapshots, true);
    for (const Field& field : current.panel.fields()) {
        const std::string name = snapshot_name(snapshots.series, snapshots.number, field.id());
        if (snapshots.series != 0 && is_hosted_control(field) && find_file_on_path(name))
            turn_into_picture(field, name);
    }
    ++snapshots.number;
}

// True when nothing is left.
bool clean_up() {
    if (snapshots.number == 0) return true;
    if (!current.panel[panel_def::has_snapshots]) return false;
    for (const Field& field : current.panel.fields()) {
        const bool picture =
            field[field_def::ctrl_type] == ControlKind::image && field[field_def::type] == FieldType::bitmap;
        if (picture && snapshots.series != 0)
            delete_on_path(snapshot_name(snapshots.series, snapshots.cleaned, field.id()));
    }
    if (++snapshots.cleaned < snapshots.number) return false;
    if (snapshots.series != 0) delete_on_path(marker_name(snapshots.series));
    snapshots = {.remembered_field_id = snapshots.remembered_field_id, .captured = snapshots.captured};
    return true;
}

} // namespace

ReturnCode snapshot_image_fields(SnapshotStep step) {
    const Field& field = current.field;
    switch (step) {
    case SnapshotStep::next_field:
        remember_field(field[field_def::width] != 0 && field[field_def::height] != 0 ? field.id() : 0);
        break;
    case SnapshotStep::convert: convert_fields(); break;
    case SnapshotStep::clean_up: return clean_up() ? rc::not_found : rc::ok;
    default: remember_field(0);
    }
    return rc::ok;
}

} // namespace wyn
