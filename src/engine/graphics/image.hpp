#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"

struct Bitmap;
struct Rig;

/// A weak handle to a picture or a skeleton. Once freed it is false, has no size and draws nothing.
/// Sizes and points are in room units, whatever the density of the texels.
class Image {
public:
    Image() = default;

    /// A PNG file in storage, with the origin and the frames that it records. None when it does not load.
    static Image load(std::string_view path);
    /// The picture or skeleton of that name under "builtin/", loaded at first use and again after a `free`.
    static Image builtin(std::string_view name);
    static Image from_bitmap(Bitmap bitmap);
    /// A skeleton, with a PNG file of parts for each skin. Its resting box gives it its size and origin.
    static Image from_rig(std::shared_ptr<const Rig> rig, const std::vector<std::string>& sheets);

    explicit operator bool() const;
    bool operator==(const Image&) const = default;

    Vec2 size() const;
    double width() const { return size().x; }
    double height() const { return size().y; }
    int frame_count() const;
    /// From the top left corner.
    Vec2 origin() const;
    void set_origin(Vec2 origin) const;

    /// The box around what is not transparent, from the origin; of a skeleton, its resting box.
    Rect bounds() const;
    /// Whether the picture shows anything at that point from its origin.
    bool is_opaque_at(Vec2 point, int frame = 0) const;

    /// Null for a plain picture. A skeleton's image is what holds its parts.
    std::shared_ptr<const Rig> rig() const;
    bool is_skeleton() const { return rig() != nullptr; }

    /// Cheap: the two share their texels, but each has its own origin and is freed on its own.
    Image copy() const;
    /// A new image of `part` of the first frame, measured from the top left corner. The origin stays on its spot.
    Image cropped(Rect part) const;
    /// The first frame, into storage. The file loads back at this size.
    bool save_png(std::string_view path) const;
    /// The first frame as the bytes of such a file; none for an image that is gone.
    std::optional<std::string> png() const;
    void free() const;

private:
    friend class ImageStore;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};
