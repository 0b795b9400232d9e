#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"

struct Texture;

/// A picture to draw into (see `DrawInto`). It starts transparent, is never lost, and is freed with its owner.
class Surface {
public:
    /// No surface: false, without size, and it draws nothing.
    Surface() = default;
    /// `size` is in room units, each `density` texels wide. Sizes that cannot be made are brought into range.
    explicit Surface(Vec2 size, double density = 2);
    Surface(Surface&&) = default;
    Surface& operator=(Surface&&) = default;

    explicit operator bool() const { return texture_ != nullptr; }
    Vec2 size() const;
    double width() const { return size().x; }
    double height() const { return size().y; }

    /// A new image of what it holds now, which the caller frees. With the null back end it counts as all opaque.
    Image to_image(Vec2 origin = {}) const;
    /// The same of a part; `origin` is from the part's top left corner.
    Image to_image(Rect part, Vec2 origin) const;
    /// An image of what it holds, which takes its texels over instead of copying them; the surface is then none.
    Image into_image(Vec2 origin = {}) &&;
    Bitmap to_bitmap() const;
    /// Into storage. The file loads back at this size.
    bool save_png(std::string_view path) const;
    /// The bytes of such a file; none for a surface that was never made.
    std::optional<std::string> png() const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
};

/// With its top left corner at the stamp.
void draw_surface(const Surface& surface, const Stamp& stamp = {});
void draw_surface_stretched(const Surface& surface, Rect box, Color tint = colors::white, double alpha = 1);
/// The top left corner of `part` lands on the stamp.
void draw_surface_part(const Surface& surface, Rect part, const Stamp& stamp);
