/*
 * Lays out one prompt in the constructor, then turns input into a single reply. Text, content and
 * buttons are stacked from the top down, and the panel is sized round them. Each update refreshes
 * the controls, lets the content act and then looks at the buttons; an answer closes the box with
 * text, a cancel with nullopt. draw uses the same rectangles that update tests for taps.
 */
#include "engine/services/prompts/prompt_box.hpp"

#include <algorithm>
#include <array>

#include "engine/services/prompts/file_chooser.hpp"
#include "engine/services/prompts/text_entry.hpp"

namespace {

constexpr double padding = 28;
constexpr double gap = 18;
constexpr double corner_radius = 28;
constexpr double least_width = 320;
constexpr Vec2 button_size{120, 54};
constexpr TextStyle text_style{.align = Align::centre, .wrap_width = BoxContent::width};

// The ends of each stroke.
constexpr std::array<Vec2, 4> tick_sign{{{-13, 1}, {-4, 10}, {-4, 10}, {13, -9}}};
constexpr std::array<Vec2, 4> cross_sign{{{-10, -10}, {10, 10}, {-10, 10}, {10, -10}}};

std::unique_ptr<BoxContent> content_for(const Prompt& prompt) {
    switch (prompt.kind) {
    case Prompt::Kind::text: return std::make_unique<TextEntry>(prompt.start, false);
    case Prompt::Kind::secret: return std::make_unique<TextEntry>(prompt.start, true);
    case Prompt::Kind::file: return std::make_unique<FileChooser>(prompt.start, prompt.filter);
    default: return nullptr;
    }
}

}  // namespace

PromptBox::PromptBox(const Prompt& prompt) : text_(prompt.text), content_(content_for(prompt)) {
    const Vec2 text = text_size(prompt_font, text_, text_style);
    // A box with content is 560 + 2 * 28 = 616 units wide; a short message gets 320 + 56 = 376.
    const double width = std::max(text.x, content_ ? BoxContent::width : least_width) + 2 * padding;
    double top = padding + text.y + gap;
    if (content_) {
        content_area_ = Rect::at({(width - BoxContent::width) / 2, top}, {BoxContent::width, content_->height()});
        top = content_area_.bottom + gap;
    }

    tick_ = Rect::at({(width - button_size.x) / 2, top}, button_size);
    if (prompt.kind != Prompt::Kind::message) {
        // Each button moves (120 + 28) / 2 = 74 units from the middle, which leaves 28 units
        // between cross and tick.
        const Vec2 aside{(button_size.x + padding) / 2, 0};
        cross_ = tick_.moved(-aside);
        tick_ = tick_.moved(aside);
    }
    panel_ = {0, 0, width, tick_.bottom + padding};
}

void PromptBox::update() {
    controls_.update(canvas());
    const bool answered = content_ && content_->update(content_area_, controls_);
    const bool ticked = input().key(Key::enter).pressed || controls_.has_tapped(tick_);
    // Where there is nothing to erase or climb out of, a device's back button closes the box.
    const bool backed_out = input().key(Key::escape).pressed || (!content_ && input().key(Key::backspace).pressed);

    // An answer given inside the content skips confirm. The button and Enter must pass it, so with
    // a folder selected they open the folder and the box stays.
    if (answered || (ticked && (!content_ || content_->confirm()))) {
        // Empty text is still an answer, unlike the nullopt of a cancel.
        close(content_ ? content_->answer() : "");
    } else if (backed_out || (cross_ && controls_.has_tapped(*cross_))) {
        close(std::nullopt);
    }
}

void PromptBox::close(Reply reply) {
    closed_ = true;
    reply_ = std::move(reply);
}

void PromptBox::draw() const {
    const Canvas canvas = this->canvas();
    canvas.fill(panel_.moved({0, 8}).grown(both(3)), corner_radius + 3, tones::shadow, 0.25);
    canvas.plate(panel_, corner_radius, tones::cream);
    canvas.text(text_, {panel_.centre().x, padding}, text_style);
    if (content_) content_->draw(content_area_, canvas, controls_);
    draw_button(canvas, tick_, tones::leaf, tick_sign);
    if (cross_) draw_button(canvas, *cross_, tones::coral, cross_sign);
}

void PromptBox::draw_button(const Canvas& canvas, Rect box, const Tones& tones, std::span<const Vec2> sign) const {
    if (controls_.is_holding(box)) box = box.grown(both(-3));
    // The plate's face ends 4 units short of the foot to show the lip, so its middle lies 2 units
    // higher than the box's.
    const Vec2 centre = box.centre() - Vec2{0, 2};
    canvas.plate(box, box.height() / 2, tones);
    // Ends are taken in pairs, so a sign needs an even number of them; the tick gives its corner
    // twice for that.
    for (size_t end = 0; end < sign.size(); end += 2) {
        canvas.stroke(centre + sign[end], centre + sign[end + 1], 7, colors::white);
    }
}
