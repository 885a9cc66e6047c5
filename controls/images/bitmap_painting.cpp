#include "controls/images/bitmap_painting.h"

#include "controls/images/bitmap_blits.h"
#include "controls/images/image_palettes.h"
#include "controls/images/image_traits.h"
#include "controls/images/picture_button.h"
#include "core/configuration/options.h"
#include "core/panels/current.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"

#include <span>

namespace wyn {
namespace {

constexpr COLORREF transparent_white = RGB(255, 255, 255);

// A part of the bitmap and where it goes.
struct Piece {
    Box from;
    Box to;
};

// As much as both the part and the box have, unstretched. Blending refuses a part that leaves the bitmap.
Piece cropped(const CachedImage& image, const Box& part, const Box& box) {
    const int width = std::min({part.width, box.width, image.size.width - part.x});
    const int height = std::min(part.height, box.height);
    return {{part.x, part.y, width, height}, {box.x, box.y, width, height}};
}

void draw_without_white(HDC source, std::span<const Piece> pieces) {
    const Box& whole = pieces.front().to;
    const MemoryCanvas scratch{drawing.current_dc, whole.size()};
    if (!scratch) return;
    for (const Piece& piece : pieces) copy_bitmap(scratch.dc(), piece.to.moved(-whole.x, -whole.y), source, piece.from);
    transparent_blit(drawing.current_dc, whole, scratch.dc(), transparent_white);
}

// The first piece covers all the others.
void draw_pieces(const CachedImage& image, std::span<const Piece> pieces, bool may_grey) {
    if (pieces.front().to.width <= 0 || pieces.front().to.height <= 0) return;
    const HDC dc = drawing.current_dc;
    const bool exact = current.field[field_def::type] == FieldType::bitmap_exact;
    const RealisedPalette palette{dc, exact ? image.palette.get() : nullptr};
    const MemoryCanvas source{dc, image.bitmap.get()};

    const bool greyed = may_grey && is_greyed_field() && !main_options().grid_switch;
    if (!greyed && !image.has_alpha && is_transparent_picture()) return draw_without_white(source.dc(), pieces);
    const auto draw = greyed ? draw_greyed_bitmap : image.has_alpha ? alpha_blend : copy_bitmap;
    for (const Piece& piece : pieces) draw(dc, piece.to, source.dc(), piece.from);
}

// A field that has a picture of its own for the greyed state shows that as it is.
void draw_piece(const CachedImage& image, const PictureName& name, const Piece& piece) {
    draw_pieces(image, {&piece, 1}, !name.alternative);
}

// Where the plain picture goes: over the box when it is stretched, else no further than the picture reaches.
Piece plain_piece(const CachedImage& image, const Box& box) {
    const Box whole{0, 0, image.size.width, image.size.height};
    const SpecialFormat format = current.field[field_def::spec_fmt];
    const bool stretched = format == SpecialFormat::size_image_to_field || format == SpecialFormat::keep_aspect;
    return stretched ? Piece{whole, box} : cropped(image, whole, box);
}

} // namespace

void draw_plain_picture(const CachedImage& image, const PictureName& name, const Box& box) {
    draw_piece(image, name, plain_piece(image, box));
}

void draw_button_picture(const CachedImage& image, const PictureName& name, const Box& box, bool active) {
    const ButtonFace face = draw_picture_button_frame(box, active);
    const Box part = strip_part(image.size, name.details);
    const Box place = centre_on_face(part.size(), face.box);
    draw_piece(image, name, cropped(image, part, face.active ? place.moved(1, 1) : place));
}

void draw_captioned_picture(const CachedImage& image, std::string_view caption, const Box& box) {
    const Box face = is_picture_button() ? draw_picture_button_frame(box, false).box : plain_piece(image, box).to;
    const auto [width, height] = image.size;
    const int third = width / 3;
    // Without a height to keep proportions by, the ends stay as wide as they are.
    const int end_width = height > 0 ? third * face.height / height : third;
    const std::array<Piece, 3> pieces{{
        {{third, 0, third, height}, face},
        {{0, 0, third, height}, {face.x, face.y, end_width, face.height}},
        {{2 * third, 0, third, height}, {face.right() - end_width, face.y, end_width, face.height}},
    }};
    draw_pieces(image, pieces, false);
    draw_picture_button_text({face, current.field[field_def::bor_type]}, caption);
}

} // namespace wyn
