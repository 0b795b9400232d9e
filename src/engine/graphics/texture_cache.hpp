#pragma once

#include <optional>

#include "engine/graphics/backend/backend.hpp"
#include "engine/graphics/unpacker.hpp"

/// Unpacks textures from their files as they come into view, and makes room by dropping those that have been out of
/// sight for longest. A suite holds several times as many texels as it ever shows at once.
class TextureCache {
public:
    /// In bytes. What is in view stays, even if that is more.
    static constexpr size_t budget = 48 << 20;

    /// Call as a texture is drawn. It is then unpacked at the density that it is drawn at, on another thread, while
    /// the frame goes on.
    void request(const std::shared_ptr<Texture>& texture, Backend& backend);
    /// Call before the back end uses a texture.
    void make_ready(const std::shared_ptr<Texture>& texture, Backend& backend);
    /// Hands the back end whatever is still unpacking. Pictures that have long been drawn much smaller than they
    /// were unpacked, after a zoom or as the window shrank, are unpacked again when next drawn.
    void end_frame(Backend& backend);
    /// What the new room does not draw in its first frames is dropped then, rather than kept while there is room:
    /// the last room's pictures are seldom wanted again soon.
    void begin_room();

private:
    void make_room(size_t bytes);
    void drop_unused_since(std::int64_t frame);

    std::vector<std::weak_ptr<Texture>> unpacked_;
    std::int64_t frame_ = 0;
    Unpacker unpacker_;
    std::optional<std::int64_t> room_began_;
};
