#pragma once

#include <string_view>

#include "engine/graphics/image.hpp"

class Surface;

/// Stands in for any picture that fails to load. It is never freed.
Image spr_gear();
/// Stands in for any skeleton that fails to load: empty and invisible.
Image skeleton_fake();

/// The picture, centred on its origin, or the skeleton at `path`. It is kept under `name` until the next room change
/// that frees images, and while it is, the path is not looked at. Never fails.
Image loadSprite(std::string_view path, std::string_view name);
inline Image loadSprite(std::string_view path) {
    return loadSprite(path, path);
}

/// `loadSprite` for a path that is made from saved values: one that leads out of the game's storage fails to load.
Image load_stored_sprite(std::string_view path, std::string_view name);

/// What `loadSprite` keeps under that name, if anything.
Image loaded_sprite(std::string_view name);

/// Has the next `loadSprite` of that name read its file again. Whoever shows the old image may go on doing so.
void forget_sprite(std::string_view name);

/// A new skeleton, or `skeleton_fake`.
Image load_animation(std::string_view path);

/// Has the image freed at the next room change that frees images.
Image free_with_room(Image image);
void FreeRes();

/// Frees any image but the two stand-ins, which others may be showing.
void sprite_safe_delete(Image image);
void surface_safe_delete(Surface& surface);
