/*
 * Keeps one scratch file for the session and moves blocks through it. Its name is chosen on
 * request or at the first write, and an empty name means that there is none.
 * pass_through_scratch_file writes a block and decodes it again from the file, so its callers go
 * on with what was really stored.
 */
#include "editor/blocks/scratch_file.h"

#include "core/configuration/configuration.h"
#include "core/files/environment.h"
#include "core/files/file.h"
#include "core/text/numbers.h"
#include "editor/blocks/block_commands.h"
#include "editor/help/messages.h"

#include <utility>

namespace wyn::editor {
namespace {

constexpr int scratch_numbers = 1000;

std::string scratch_file_name; // empty: there is nowhere to keep one

// Creates the first numbered file that the directory lacks, so that no other editor chooses it too.
std::string make_scratch_name(std::string directory) {
    if (directory.empty()) return {};
    if (!directory.ends_with('\\')) directory += '\\';
    for (int number = 0; number < scratch_numbers; ++number) {
        std::string name = directory + config_prefix() + '.' + format_number(number, 3);
        if (File::create(name, IfExists::fail)) return name;
        // The creation failed although no such file exists, so the directory itself does not take
        // files and further numbers would fail too. A name that is merely in use leads on to the
        // next number.
        if (!file_exists(name)) break;
    }
    return {};
}

bool write_scratch_file(ConstBytes bytes) {
    if (scratch_file_name.empty()) choose_scratch_file();
    const File file = File::create(scratch_file_name);
    return file && file.write(bytes);
}

} // namespace

void choose_scratch_file() {
    // A deeper working directory gives way to TEMP.
    constexpr size_t longest_working_directory = 80;
    const std::string directory = get_working_directory();
    scratch_file_name = directory.size() <= longest_working_directory ? make_scratch_name(directory) : std::string{};
    // Also reached when the working directory was short enough but no file could be created there.
    if (scratch_file_name.empty()) scratch_file_name = make_scratch_name(read_environment("TEMP").value_or(""));
}

void delete_scratch_file() {
    // The name is cleared along with the file, so a later write chooses a new one.
    if (!scratch_file_name.empty()) delete_file_by_name(std::exchange(scratch_file_name, {}));
}

void create_scratch_file() {
    if (!scratch_file_name.empty()) File::create(scratch_file_name);
}

ItemBlock read_scratch_file(ScratchLayout layout) {
    const File file = File::open(scratch_file_name);
    return file ? decode_scratch(as_bytes(file.read_rest()), layout) : ItemBlock{};
}

std::optional<ItemBlock> pass_through_scratch_file(const ItemBlock& block, ScratchLayout layout) {
    if (write_scratch_file(encode_scratch(block, layout)))
        if (ItemBlock stored = read_scratch_file(layout); stored.items.size() == block.items.size()) return stored;
    show_editor_message("The scratch file cannot be written - nothing was changed", "Editor", MessageIcon::stop);
    return std::nullopt;
}

} // namespace wyn::editor
