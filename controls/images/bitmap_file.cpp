#include "controls/images/bitmap_file.h"

#include "wyn/record_view.h"

#include <cstdlib>

namespace wyn {
namespace {

namespace file_header {
constexpr size_t size = 14;
constexpr size_t file_size_at = 2;
constexpr size_t pixels_at = 10;
} // namespace file_header

constexpr UnsignedLong header_size{Part::fixed, 0};

namespace core_header {
constexpr size_t size = 12;
constexpr UnsignedWord width{Part::fixed, 4};
constexpr UnsignedWord height{Part::fixed, 6};
constexpr UnsignedWord bit_count{Part::fixed, 10};
} // namespace core_header

namespace info_header {
constexpr size_t size = 40;
constexpr size_t largest_size = 124;
constexpr Long width{Part::fixed, 4};
constexpr Long height{Part::fixed, 8};
constexpr UnsignedWord bit_count{Part::fixed, 14};
constexpr UnsignedLong compression{Part::fixed, 16};
constexpr UnsignedLong image_size{Part::fixed, 20};
constexpr UnsignedLong colours_used{Part::fixed, 32};
constexpr size_t colour_masks_size = 12;
} // namespace info_header

constexpr uint32_t uncompressed = 0;
constexpr uint32_t run_lengths_8 = 1;
constexpr uint32_t run_lengths_4 = 2;
constexpr uint32_t bit_fields = 3;

constexpr int64_t largest_side = INT16_MAX;

bool is_supported(int bits, uint32_t compression) {
    switch (compression) {
    case uncompressed: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case run_lengths_8: return bits == 8;
    case run_lengths_4: return bits == 4;
    case bit_fields: return bits == 16 || bits == 32;
    default: return false;
    }
}

} // namespace

std::optional<BitmapFile> BitmapFile::read(ConstBytes file) {
    if (!as_text(file).starts_with("BM")) return std::nullopt;
    // Some programs leave the size at 0.
    if (const auto claimed = load<uint32_t>(file, file_header::file_size_at); claimed != 0)
        file = slice(file, 0, claimed);

    BitmapFile bitmap;
    if (!bitmap.read_header(slice(file, file_header::size))) return std::nullopt;
    const size_t pixels_at = load<uint32_t>(file, file_header::pixels_at);
    if (pixels_at < file_header::size + bitmap.table_offset_) return std::nullopt;
    if (!bitmap.read_pixels(slice(file, pixels_at))) return std::nullopt;
    if (bitmap.bits_ == 32) bitmap.premultiply();
    return bitmap;
}

bool BitmapFile::read_header(ConstBytes header) {
    const size_t size = load<uint32_t>(header, header_size.offset);
    const bool core = size == core_header::size;
    if (size > header.size() || (!core && (size < info_header::size || size > info_header::largest_size))) return false;
    info_.assign(header.begin(), header.begin() + static_cast<ptrdiff_t>(size));
    const RecordView items = RecordView::plain(info_);

    const int64_t width = core ? items[core_header::width] : items[info_header::width];
    const int64_t height = std::abs(int64_t{core ? items[core_header::height] : items[info_header::height]});
    bits_ = items[core ? core_header::bit_count : info_header::bit_count];
    compression_ = items[info_header::compression];
    if (width < 1 || width > largest_side || height < 1 || height > largest_side) return false;
    if (!is_supported(bits_, compression_)) return false;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);

    const size_t possible_colours = bits_ <= 8 ? size_t{1} << bits_ : 0;
    const size_t declared_colours = items[info_header::colours_used];
    table_entries_ = declared_colours == 0 ? possible_colours : std::min(declared_colours, possible_colours);
    items.set(info_header::colours_used, static_cast<uint32_t>(table_entries_));
    entry_size_ = core ? 3 : 4;
    table_offset_ =
        compression_ == bit_fields ? std::max(size, info_header::size + info_header::colour_masks_size) : size;

    const size_t info_size = table_offset_ + table_entries_ * entry_size_;
    if (info_size > header.size()) return false;
    info_.insert(info_.end(), header.begin() + static_cast<ptrdiff_t>(size),
                 header.begin() + static_cast<ptrdiff_t>(info_size));
    return true;
}

bool BitmapFile::read_pixels(ConstBytes data) {
    const RecordView items = RecordView::plain(slice(Bytes{info_}, 0, table_offset_));
    const size_t row_size = (as_size(width_) * as_size(bits_) + 31) / 32 * 4;
    size_t size = row_size * as_size(height_);
    if (compression_ == run_lengths_8 || compression_ == run_lengths_4)
        size = items[info_header::image_size] != 0 ? items[info_header::image_size] : data.size();
    if (size == 0 || size > data.size()) return false;
    items.set(info_header::image_size, static_cast<uint32_t>(size));
    pixels_.assign(data.begin(), data.begin() + static_cast<ptrdiff_t>(size));
    return true;
}

// A bitmap whose alpha bytes are all 0 has no alpha channel, rather than being invisible.
void BitmapFile::premultiply() {
    for (size_t alpha = 3; alpha < pixels_.size() && !has_alpha_; alpha += 4) has_alpha_ = pixels_[alpha] != 0;
    if (!has_alpha_) return;
    for (size_t alpha = 3; alpha < pixels_.size(); alpha += 4)
        for (size_t colour = alpha - 3; colour < alpha; ++colour)
            pixels_[colour] = static_cast<uint8_t>(pixels_[colour] * pixels_[alpha] / 255);
}

std::vector<Rgb> BitmapFile::colour_table() const {
    std::vector<Rgb> colours;
    for (size_t at = table_offset_; at < info_.size(); at += entry_size_)
        colours.push_back({info_[at + 2], info_[at + 1], info_[at]});
    return colours;
}

void BitmapFile::recolour_background(Rgb colour) {
    if (bits_ != 4 && bits_ != 8) return;
    const std::vector<Rgb> colours = colour_table();
    // With 4 bits this is really the second pixel, and existing pictures count on that.
    const size_t background = bits_ == 4 ? pixels_.front() & 0x0F : pixels_.front();
    if (background >= colours.size()) return;
    const std::array entry{colour.blue, colour.green, colour.red};
    for (size_t index = 0; index < colours.size(); ++index)
        if (colours[index] == colours[background])
            copy_bytes(slice(Bytes{info_}, table_offset_ + index * entry_size_), entry);
}

} // namespace wyn
