#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/font.hpp"

struct Bitmap;
struct Texture;

/// A text that has been laid out.
class TextBlock {
public:
    TextBlock(const Font& font, std::string_view text, const TextStyle& style);
    ~TextBlock();

    /// Of its lines, which is what a text is measured and aligned by.
    Vec2 size() const { return size_; }
    /// Also holds accents that stick out of the lines. From their top left corner.
    Rect area() const { return area_; }

    /// The whole area in white; less dense than asked if it would be too large.
    Bitmap render(double density) const;
    /// Kept for each density that is asked for.
    const std::shared_ptr<Texture>& texture(double density);

private:
    struct Layout;

    std::unique_ptr<Layout> layout_;
    double thickening_;
    Vec2 size_;
    Rect area_;
    std::map<double, std::shared_ptr<Texture>> textures_;
};

/// Keeps the texts in use, so that drawing one in every frame costs no more than a picture.
class Typesetter {
public:
    TextBlock& block(const Font& font, std::string_view text, const TextStyle& style);
    /// Call once a frame.
    void forget_unused();

private:
    struct Entry {
        std::unique_ptr<TextBlock> block;
        int idle_frames = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
};
