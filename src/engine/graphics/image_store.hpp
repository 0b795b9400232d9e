#pragma once

#include <map>
#include <string>

#include "engine/graphics/texels.hpp"

/// What an `Image` stands for.
struct Picture {
    /// Of a skeleton: the sheet of parts for each skin.
    std::vector<std::shared_ptr<Texture>> frames;
    Vec2 size;
    Vec2 origin;
    /// From the top left corner.
    Rect bounds;
    std::shared_ptr<const Rig> rig;

    /// Frames wrap round.
    const std::shared_ptr<Texture>& frame(int index) const {
        const int count = static_cast<int>(frames.size());
        return frames[(index % count + count) % count];
    }
};

class ImageStore {
public:
    Image add(Picture picture);
    /// A picture of what `part` of the texture holds now.
    Image add_copy(const std::shared_ptr<Texture>& texture, Rect part, Vec2 origin);
    /// A picture of a surface's texture, which nothing draws into any more.
    Image add_surface(std::shared_ptr<Texture> texture, Vec2 origin);
    /// Null once it is freed. Good until the next `add`.
    Picture* find(Image image);
    void remove(Image image);
    int count() const { return static_cast<int>(slots_.size() - free_slots_.size()); }

    Image builtin(std::string_view name);

private:
    struct Slot {
        Picture picture;
        /// Rises at each removal, so that no old handle ever reaches the slot's next picture.
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::map<std::string, Image, std::less<>> builtins_;
};
