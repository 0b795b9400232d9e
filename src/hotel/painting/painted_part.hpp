#pragma once

#include <optional>
#include <string>

#include "engine/graphics/surface.hpp"
#include "hotel/painting/coverage.hpp"

/// One part of a piece of furniture while it is being painted. It starts white.
class PaintedPart {
public:
    struct Files {
        /// The finished picture, which the items show from now on.
        std::string name_save_sprite;
        /// The paint alone.
        std::string name_mask;
    };

    /// `number` tells its files from those of every other painting.
    PaintedPart(std::string paint_set, int number);
    PaintedPart(const PaintedPart&) = delete;
    ~PaintedPart();

    Vec2 size() const { return base_.size(); }
    const Coverage& coverage() const { return coverage_; }

    /// Points are measured from the part's middle.
    Coverage::Stroke stroke(Vec2 from, Vec2 to, int color);
    void draw(Vec2 middle) const;
    /// None, and a line in the log, if they could not be written.
    std::optional<Files> save() const;

private:
    std::string file(std::string_view ending) const;
    Image load_base(const std::string& size_name) const;
    Image load_mask(const std::string& size_name) const;
    Surface compose() const;

    std::string set_;
    int number_;
    /// Lines and shading, which lie over the paint; and the shape that takes paint.
    Image base_;
    Image mask_;
    /// The same at twice the size of the item's own picture.
    Image savesize_base_;
    Image savesize_mask_;
    Surface paint_;
    Coverage coverage_;
};
