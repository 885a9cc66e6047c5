// Panel files, the records in them, and the copy files that carry such records.
#include "core/fonts/table_record.h"
#include "core/menus/menu_record.h"
#include "core/panels/image_check.h"
#include "core/panels/panel_image.h"
#include "core/repeats/stored_values.h"
#include "generator/import/copy_file_records.h"
#include "tests/core/panel_file/memory_file.h"
#include "tests/fuzz/targets.h"
#include "wyn/records/field_def.h"
#include "wyn/records/menu_option.h"

namespace wyn::fuzz {
namespace {

// Each entry gets storage of its own, so that reading into its neighbour shows up too.
void use_entry(Bytes stored, Area area) {
    std::vector<uint8_t> bytes{stored.begin(), stored.end()};
    const RecordView entry = RecordView::of(bytes.data());
    for (const Part part : {Part::lens, Part::numeric, Part::character, Part::variable})
        look_at(as_text(entry.part(part)));
    for (uint8_t index = 0; index < variable_item_count(area); ++index)
        require(std::ssize(entry[VarItem{index}]) == entry[VarItem{index}.length()], "a checked item is whole");
    // Only repeats go on to stored values. The stored fld_cnt bounds the loop, so a count too high
    // for the entry would lead the reads past the end of bytes.
    if (area != Area::repeats) return;
    for (int column = 0; column < entry[repeat_def::fld_cnt]; ++column) look_at(StoredValues{entry}.value(column, 1));
}

// Returns false for an image that fails the check, and copy_file relies on that answer. The image
// comes by value because the upgrade changes it in place; the upgrade has to come first, since the
// check judges the upgraded header.
bool use_as_panel(std::vector<uint8_t> image) {
    upgrade_panel_header(image);
    if (!is_sound_panel_image(image)) return false;
    for (const Area area : {Area::definition, Area::statics, Area::fields, Area::repeats, Area::groups})
        for (const size_t offset : entry_offsets(area_of(image, area)))
            use_entry(entry_at(area_of(image, area), offset), area);

    // Slots count from one, since zero marks an empty slot: slot 1 stands for the entry at byte 0
    // of the fields area, slot 41 for the one at byte 40. The position found is dropped, because
    // only the reads matter.
    const Bytes directory = area_of(image, Area::field_directory);
    for (size_t at = 0; at < directory.size(); at += sizeof(DirectorySlot))
        if (const size_t slot = load<DirectorySlot>(directory, at); slot != 0)
            IdList{area_of(image, Area::tab_order)}.position_of(
                trusted_word(trusted_numeric_part(&area_of(image, Area::fields)[slot - 1])));
    return true;
}

bool use_as_menu(std::vector<uint8_t> record) {
    if (!is_sound_menu_record(record)) return false;
    const std::vector<RecordView> options = menu_options(stored_menu_definition(record));
    for (const RecordView& option : options) {
        for (const Part part : {Part::numeric, Part::character}) look_at(as_text(option.part(part)));
        for (const VarItem item : {menu_option::name, menu_option::text}) look_at(option[item]);
    }
    // Tree order is not demanded, so the answer is dropped. The subtree check starts from option
    // 0, which an empty menu does not have.
    is_in_tree_order(options);
    if (!options.empty()) require(menu_subtree_end(options, 0) <= options.size(), "a subtree ends within its menu");
    return true;
}

void use_as_table(ConstBytes record) {
    std::optional<std::vector<TableEntry>> entries = split_table_record(record);
    if (!entries) return;
    // A second split that fails gives an empty optional, which differs from entries too. The
    // comparison precedes the loop because that hands out writable views of the same entries.
    require(split_table_record(join_table_record(*entries)) == entries, "a table can be written and read again");
    for (TableEntry& entry : *entries) make_table_entry(new_font_sizes, RecordView::of(entry.data()));
}

void require_others_kept(const Contents& before, const MemoryFile& file, Name changed) {
    Contents after = contents_of(file);
    // For a record that is gone, operator[] creates an empty one, which differs from the data it
    // had. Records that were empty before are exempt, as their loss would look the same.
    for (const auto& [key, data] : before)
        require(key == changed.text() || data.empty() || after[key] == data, "a change loses no other record");
}

} // namespace

void stored_record(ConstBytes input) {
    use_as_panel({input.begin(), input.end()});
    use_as_menu({input.begin(), input.end()});
    use_as_table(input);
}

void panel_file(ConstBytes input) {
    MemoryFile file;
    file.bytes = as_text(input);
    file.disk_size = 2 * longest_record;
    RecordStore store{file};
    if (!store.load_header()) return;

    // Empty data stands for removal. A change that does not return ok must still leave the other
    // records as they were.
    const auto change = [&](Name key, const std::string& data) {
        const Contents before = contents_of(file);
        const ReturnCode result = data.empty() ? store.remove(key) : store.write(key, as_bytes(data));
        require_others_kept(before, file, key);
        if (result == rc::ok && !data.empty())
            require(contents_of(file)[std::string{key.text()}] == data, "what was written can be read");
    };
    // Taken before NEW is added, so that it names a record of the input, if there is one. Later
    // NEW grows from 20 to 300 bytes, and first is removed last.
    const Name first = store.next_record({}).value_or(IndexEntry{"FIRST"}).key;
    change("NEW", std::string(20, 'n'));
    change(first, "shorter");
    change("NEW", std::string(300, 'l'));
    change(first, "");
}

void copy_file(ConstBytes input) {
    for (const generator::CarriedRecord& record : generator::records_in_copy_file(as_text(input)))
        require(record.name.given() && (use_as_panel(record.bytes) || use_as_menu(record.bytes)),
                "only what can be loaded is imported");
}

} // namespace wyn::fuzz
