/*
 * Turns PNG files, bitmaps and rigs into pictures in the image store, and answers for them through
 * light handles. A file or bitmap becomes a picture in `read_picture` or `picture_from`, and
 * `image_of` then stores it, or gives the empty image if there is none. Queries look their handle
 * up afresh through `picture_of`, so a freed one gives zero, false or nothing.
 */
#include "engine/graphics/image.hpp"

#include <algorithm>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/image_store.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/storage/storage.hpp"

namespace {

// Null for a default or freed handle. The default one is answered without `graphics()`, so it can
// be tested before that exists.
Picture* picture_of(Image image) {
    return image == Image() ? nullptr : graphics().images().find(image);
}

bool fits_texture(int width, int height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= Backend::max_texture_side;
}

// Needs at least one frame, as the first sets the size. The bounds join the ink of all frames, and
// when none has ink they are an empty box in the middle.
Picture picture_from(std::vector<std::shared_ptr<Texture>> frames, Vec2 origin) {
    const Vec2 size = frames.front()->size();
    std::optional<Rect> ink;
    for (const auto& frame : frames) {
        if (frame->ink) ink = joined(ink.value_or(*frame->ink), *frame->ink);
    }
    return {std::move(frames), size, origin, ink.value_or(Rect::at(size / 2, {}))};
}

// Cuts a strip of frames laid side by side. A width of 100 with 3 frames gives 33 each, and the
// last column is dropped. A frame count of 0 gives width 0, which `fits_texture` refuses.
std::optional<Picture> picture_from(Bitmap bitmap) {
    const int frame_width = bitmap.frames > 0 ? bitmap.width / bitmap.frames : 0;
    if (!fits_texture(frame_width, bitmap.height)) return std::nullopt;

    std::vector<std::shared_ptr<Texture>> frames;
    for (int i = 0; i < bitmap.frames; ++i) {
        const TexelBox box{i * frame_width, 0, frame_width, bitmap.height};
        Texture& frame = *frames.emplace_back(make_texture(bitmap, box));
        if (!frame.is_opaque) frame.mask = std::make_shared<AlphaMask>(bitmap, box);
    }
    return picture_from(std::move(frames), bitmap.origin);
}

std::optional<Picture> read_picture(std::string_view path) {
    std::optional<std::string> bytes = storage().read(path);
    if (!bytes) return std::nullopt;
    // A file that can be summarised stays packed as one frame, its size checked before the bytes
    // are moved into the texture. Any other is decoded at once.
    if (const auto summary = summarise_png(*bytes)) {
        if (!fits_texture(summary->layout.width, summary->layout.height)) return std::nullopt;
        return picture_from({make_packed_texture(std::move(*bytes), *summary)}, summary->layout.origin);
    }
    std::optional<Bitmap> bitmap = decode_png(*bytes);
    return bitmap ? picture_from(std::move(*bitmap)) : std::nullopt;
}

Image image_of(std::optional<Picture> picture) {
    return picture ? graphics().images().add(std::move(*picture)) : Image();
}

}  // namespace

Image Image::load(std::string_view path) {
    return image_of(read_picture(path));
}

Image Image::builtin(std::string_view name) {
    return graphics().images().builtin(name);
}

Image Image::from_bitmap(Bitmap bitmap) {
    return image_of(picture_from(std::move(bitmap)));
}

Image Image::from_rig(std::shared_ptr<const Rig> rig, const std::vector<std::string>& sheets) {
    const Rect box = rig->resting_box();
    // The origin is where the rig's own zero point falls: a resting box with its corner at (-20,
    // -50) gives (20, 50). The box is taken before `rig` is moved from.
    Picture skeleton{{}, box.size(), -box.corner(), Rect::at({}, box.size()), std::move(rig)};
    for (const std::string& path : sheets) {
        const std::optional<Picture> sheet = read_picture(path);
        // One sheet that cannot be read fails the whole skeleton, so that frame numbers keep
        // matching the order of `sheets`.
        if (!sheet) return {};
        skeleton.frames.push_back(sheet->frame(0));
    }
    return image_of(std::move(skeleton));
}

Image::operator bool() const {
    return picture_of(*this) != nullptr;
}

Vec2 Image::size() const {
    const Picture* picture = picture_of(*this);
    return picture ? picture->size : Vec2{};
}

int Image::frame_count() const {
    const Picture* picture = picture_of(*this);
    return picture ? static_cast<int>(picture->frames.size()) : 0;
}

Vec2 Image::origin() const {
    const Picture* picture = picture_of(*this);
    return picture ? picture->origin : Vec2{};
}

void Image::set_origin(Vec2 origin) const {
    Picture* picture = picture_of(*this);
    if (picture && !picture->rig) picture->origin = origin;
}

Rect Image::bounds() const {
    const Picture* picture = picture_of(*this);
    // Stored bounds count from the top left corner; moving them by the origin makes them count
    // from there.
    return picture ? picture->bounds.moved(-picture->origin) : Rect{};
}

bool Image::is_opaque_at(Vec2 point, int frame) const {
    const Picture* picture = picture_of(*this);
    if (!picture) return false;
    if (picture->rig) return bounds().contains(point);
    const auto& texture = picture->frame(frame);
    // With origin (10, 10) and density 2, the point (-3, 4) is texel (14, 28).
    const Vec2 texel = (point + picture->origin) * texture->density;
    return texel.x >= 0 && texel.y >= 0 && texel.x < texture->width && texel.y < texture->height &&
           covers(texture, to_int(texel.x), to_int(texel.y));
}

std::shared_ptr<const Rig> Image::rig() const {
    const Picture* picture = picture_of(*this);
    return picture ? picture->rig : nullptr;
}

Image Image::copy() const {
    const Picture* picture = picture_of(*this);
    return picture ? graphics().images().add(*picture) : Image();
}

Image Image::cropped(Rect part) const {
    const Picture* picture = picture_of(*this);
    if (!picture || picture->rig) return {};
    const auto texture = picture->frame(0);
    const TexelBox box = texels_of(*texture, part);
    // The origin moves by the corner of the texel box, turned back into units: a box starting at
    // texel 20 with density 2 takes an origin at 30 to 20.
    return graphics().images().add_copy(texture, part, picture->origin - vec2(box.x, box.y) / texture->density);
}

bool Image::save_png(std::string_view path) const {
    const auto bytes = png();
    return bytes && storage().write(path, *bytes);
}

std::optional<std::string> Image::png() const {
    const Picture* picture = picture_of(*this);
    if (!picture) return std::nullopt;
    const auto texture = picture->frame(0);
    Bitmap bitmap = graphics().painter().read(texture, texels_of(*texture, texture->area()));
    // The texels carry no origin, so it is set here for the file to record.
    bitmap.origin = picture->origin;
    return encode_png(bitmap);
}

void Image::free() const {
    // Freeing twice does nothing the second time.
    if (*this) graphics().images().remove(*this);
}
