#pragma once

#include <memory>

#include "engine/services/prompts/box_content.hpp"
#include "engine/services/prompts/prompts.hpp"

/// A prompt on the screen: its text, a field or a list if it needs one, and a tick and a cross that need no language.
/// Enter is the tick and Escape the cross.
class PromptBox {
public:
    explicit PromptBox(const Prompt& prompt);

    void update();
    void draw() const;

    bool covers(Vec2 pixel) const { return panel_.contains(canvas().from_window(pixel)); }
    bool is_closed() const { return closed_; }
    const Reply& reply() const { return reply_; }

private:
    Canvas canvas() const { return Canvas(panel_.size()); }
    void close(Reply reply);
    void draw_button(const Canvas& canvas, Rect box, const Tones& tones, std::span<const Vec2> sign) const;

    std::string text_;
    std::unique_ptr<BoxContent> content_;
    Rect panel_;
    Rect content_area_;
    Rect tick_;
    std::optional<Rect> cross_;
    Controls controls_;
    bool closed_ = false;
    Reply reply_;
};
