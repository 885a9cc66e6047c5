// Repeat groups that show the lines of a text file.
#include "core/files/search_path.h"
#include "core/repeats/repeat_data.h"
#include "core/text/text.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// The length of the file is learnt only when its end is met. Until then the group always has some rows in hand.
constexpr int rows_assumed_at_first = 999;
constexpr int rows_kept_in_hand = 100;
constexpr size_t chunk_size = 1024;

struct RepeatDataFile {
    File file;
    std::string name;

    void reset() { *this = {}; }
};
RepeatDataFile repeat_data_file;

std::string file_name_of(const Repeat& repeat) {
    const RecordView source = repeat_def::source(repeat);
    return std::string{trimmed(repeat_def::named_file(source))};
}

bool open_repeat_data_file(const std::string& name) {
    repeat_data_file = {open_file_searched(name, {.shared = true}), name};
    return static_cast<bool>(repeat_data_file.file);
}

// Fills the page with the lines from `first` on. Answers the number of lines in the file, when it ends before
// the page is full.
std::optional<int> read_page(RepeatFileRows& page, int first, int rows, size_t row_length) {
    page.rows.assign(rows * row_length, ' ');
    int line = std::min(first, static_cast<int>(page.line_starts.size()) - 1);
    int64_t position = page.line_starts[line];
    repeat_data_file.file.seek(position);
    size_t column = 0;
    std::array<uint8_t, chunk_size> chunk;
    while (const size_t count = repeat_data_file.file.read(chunk)) {
        for (const char character : as_text(slice(Bytes{chunk}, 0, count))) {
            ++position;
            if (character == '\n' || character == '\f') {
                column = 0;
                if (++line == std::ssize(page.line_starts)) page.line_starts.push_back(position);
                if (line == first + rows) return std::nullopt;
            } else if (character != '\r') {
                if (line >= first && column < row_length) page.rows[(line - first) * row_length + column] = character;
                ++column;
            }
        }
    }
    return line + (column > 0 ? 1 : 0);
}

// While the end is not known, the group moves on a page at a time from the rows it has.
void move_at_most_a_page(const Repeat& repeat) {
    const int wanted = repeat[repeat_def::vert_disp];
    repeat.set(repeat_def::vert_disp, std::min(wanted, slot_of(repeat)->block_disp + repeat[repeat_def::vert_vis]));
}

// A group that takes its slot here starts from the file's first row.
bool begin_file(const Repeat& repeat, const std::string& name) {
    if (!open_repeat_data_file(name)) return false;
    const bool first_time = slot_of(repeat) == nullptr;
    if (first_time && !take_repeat_slot(repeat)) return false;
    slot_of(repeat)->field_data = {};
    items_of(repeat)->file.emplace().file_name = name;
    repeat.set(repeat_def::vert_occ, rows_assumed_at_first);
    if (first_time) move_at_most_a_page(repeat);
    return true;
}

// The group keeps a hundred rows in hand beyond the row asked for, and moves on from the rows it has.
void approach_unknown_end(const Repeat& repeat) {
    const int wanted = repeat[repeat_def::vert_disp];
    while (repeat[repeat_def::vert_occ] - wanted < rows_kept_in_hand && repeat[repeat_def::vert_occ] < most_repeat_rows)
        repeat.set(repeat_def::vert_occ, std::min(repeat[repeat_def::vert_occ] + rows_kept_in_hand, most_repeat_rows));
    move_at_most_a_page(repeat);
}

void read_visible_rows(const Repeat& repeat) {
    RepeatFileRows& page = *items_of(repeat)->file;
    const int rows = std::max<int>(repeat[repeat_def::vert_vis], 1);
    const size_t row_length = as_size(repeat[repeat_def::prog_len]);
    int first = std::max<int>(repeat[repeat_def::vert_disp], 0);
    if (const std::optional<int> lines = read_page(page, first, rows, row_length)) {
        page.end_reached = true;
        repeat.set(repeat_def::vert_occ, std::min(*lines, most_repeat_rows));
        first = std::max(*lines - rows, 0);
        read_page(page, first, rows, row_length);
    }
    repeat.set(repeat_def::vert_disp, first);
    slot_of(repeat)->block_disp = first;
    slot_of(repeat)->block_occs = rows;
}

} // namespace

bool is_file_backed(const Repeat& repeat) {
    return repeat_def::source(repeat)[repeat_def::file_ind] == repeat_def::from_file;
}

void load_repeat_file_rows() {
    const Repeat repeat = current.repeat;
    if (!is_file_backed(repeat)) return;
    const std::string name = file_name_of(repeat);
    const RepeatItems* items = items_of(repeat);
    if (items == nullptr || !items->file || items->file->file_name != name) {
        if (!begin_file(repeat, name)) return;
    } else {
        if (slot_of(repeat)->block_disp == repeat[repeat_def::vert_disp]) return;
        if ((!repeat_data_file.file || repeat_data_file.name != name) && !open_repeat_data_file(name)) return;
        if (!items->file->end_reached) approach_unknown_end(repeat);
    }
    read_visible_rows(repeat);
}

void forget_repeat_file_rows(const Repeat& repeat) {
    if (RepeatItems* items = items_of(repeat)) items->file.reset();
}

void close_repeat_data_file() { repeat_data_file.reset(); }

} // namespace wyn
