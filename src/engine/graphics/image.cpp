#include "engine/graphics/image.hpp"

#include <algorithm>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/image_store.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/storage/storage.hpp"

namespace {

Picture* picture_of(Image image) {
    return image == Image() ? nullptr : graphics().images().find(image);
}

}  // namespace

Image Image::load(std::string_view path) {
    const auto bytes = storage().read(path);
    auto bitmap = bytes ? decode_png(*bytes) : std::nullopt;
    return bitmap ? from_bitmap(std::move(*bitmap)) : Image();
}

Image Image::builtin(std::string_view name) {
    return graphics().images().builtin(name);
}

Image Image::from_bitmap(Bitmap bitmap) {
    const int frame_width = bitmap.frames > 0 ? bitmap.width / bitmap.frames : 0;
    const auto [least_side, greatest_side] = std::minmax(frame_width, bitmap.height);
    if (least_side < 1 || greatest_side > Backend::max_texture_side) return {};

    Picture picture{.size = Vec2(frame_width, bitmap.height) / bitmap.density, .origin = bitmap.origin};
    std::optional<Rect> ink;
    for (int i = 0; i < bitmap.frames; ++i) {
        const TexelBox box{i * frame_width, 0, frame_width, bitmap.height};
        const auto texture = make_texture(bitmap, box);
        if (texture->ink) ink = joined(ink.value_or(*texture->ink), *texture->ink);
        picture.frames.push_back(
            {texture, std::make_shared<AlphaMask>(texture->is_opaque ? AlphaMask() : AlphaMask(bitmap, box))});
    }
    picture.bounds = ink.value_or(Rect::at(picture.size / 2, {}));
    return graphics().images().add(std::move(picture));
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
    return picture ? picture->bounds.moved(-picture->origin) : Rect{};
}

bool Image::is_opaque_at(Vec2 point, int frame) const {
    const Picture* picture = picture_of(*this);
    if (!picture) return false;
    if (picture->rig) return bounds().contains(point);
    const auto& [texture, mask] = picture->frame(frame);
    const Vec2 texel = (point + picture->origin) * texture->density;
    return texel.x >= 0 && texel.y >= 0 && texel.x < texture->width && texel.y < texture->height &&
           mask->covers(to_int(texel.x), to_int(texel.y));
}

std::shared_ptr<const Rig> Image::rig() const {
    const Picture* picture = picture_of(*this);
    return picture ? picture->rig : nullptr;
}

void Image::set_rig(std::shared_ptr<const Rig> rig, Rect resting_box) const {
    Picture* picture = picture_of(*this);
    if (!picture) return;
    picture->rig = std::move(rig);
    picture->size = resting_box.size();
    picture->origin = -resting_box.corner();
    picture->bounds = Rect::at({}, picture->size);
}

Image Image::copy() const {
    const Picture* picture = picture_of(*this);
    return picture ? graphics().images().add(*picture) : Image();
}

Image Image::cropped(Rect part) const {
    const Picture* picture = picture_of(*this);
    if (!picture || picture->rig) return {};
    Texture& texture = *picture->frame(0).texture;
    const TexelBox box = texels_of(texture, part);
    return graphics().images().add_copy(texture, part, picture->origin - Vec2(box.x, box.y) / texture.density);
}

bool Image::save_png(std::string_view path) const {
    const Picture* picture = picture_of(*this);
    if (!picture) return false;
    Texture& texture = *picture->frame(0).texture;
    Bitmap bitmap = graphics().painter().read(texture, texels_of(texture, texture.area()));
    bitmap.origin = picture->origin;
    return storage().write(path, encode_png(bitmap));
}

void Image::free() const {
    if (*this) graphics().images().remove(*this);
}
