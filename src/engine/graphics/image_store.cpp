/*
 * Keeps pictures in slots and hands out handles that pair a slot with its generation. A lookup
 * compares the two generations, and a removal raises the slot's before listing it as free, so a
 * stale handle finds nothing even once the slot is filled again. A texture can become a picture by
 * copying a part of it or by taking it over.
 */
#include "engine/graphics/image_store.hpp"

#include <algorithm>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/storage/storage.hpp"

Image ImageStore::add(Picture picture) {
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    Image image;
    image.slot_ = free_slots_.back();
    free_slots_.pop_back();
    image.generation_ = slots_[image.slot_].generation;
    slots_[image.slot_].picture = std::move(picture);
    return image;
}

Image ImageStore::add_copy(const std::shared_ptr<Texture>& texture, Rect part, Vec2 origin) {
    const TexelBox box = texels_of(*texture, part);
    Painter& painter = graphics().painter();
    if (painter.backend().has_pixels()) {
        Bitmap bitmap = painter.read(texture, box);
        bitmap.origin = origin;
        return Image::from_bitmap(std::move(bitmap));
    }
    // Without pixels there is nothing to copy, so a blank texture keeps the box's size and the
    // density, and its whole area counts as the bounds.
    const auto blank = std::make_shared<Texture>(Texture{box.width, box.height, texture->density});
    return add({{blank}, blank->size(), origin, blank->area()});
}

Image ImageStore::add_surface(std::shared_ptr<Texture> texture, Vec2 origin) {
    // What was drawn on it may have reached past its edges.
    const Rect area = texture->area();
    // With no ink recorded, the bounds shrink to an empty box at the centre.
    const Rect ink = texture->ink.value_or(Rect::at(area.centre(), {}));
    const Rect bounds{std::max(ink.left, area.left), std::max(ink.top, area.top), std::min(ink.right, area.right),
                      std::min(ink.bottom, area.bottom)};
    const Vec2 size = texture->size();
    return add({{std::move(texture)}, size, origin, bounds});
}

Picture* ImageStore::find(Image image) {
    const bool is_live = image.slot_ < slots_.size() && slots_[image.slot_].generation == image.generation_;
    return is_live ? &slots_[image.slot_].picture : nullptr;
}

void ImageStore::remove(Image image) {
    // A second removal of the same handle stops here; otherwise the slot would be listed as free
    // twice and two pictures would share it.
    if (!find(image)) return;
    slots_[image.slot_] = {{}, image.generation_ + 1};
    free_slots_.push_back(image.slot_);
}

Image ImageStore::builtin(std::string_view name) {
    // A remembered image that tests false is loaded again.
    if (const auto known = builtins_.find(name); known != builtins_.end() && known->second) return known->second;
    const std::string path = "builtin/" + std::string(name);
    const Image image = storage().exists(path + ".json") ? load_skeleton(path + ".json") : Image::load(path + ".png");
    return builtins_[std::string(name)] = image;
}
