/*
 * Shows prompts in two ways. A blocking one runs a frame loop of its own inside ask, then gives
 * the game its input back. The others wait in a queue of which only the front box is updated and
 * drawn, and its answer goes out under its number when it closes. A toast counts down in update,
 * apart from the queue, and is drawn over the queue's box.
 */
#include "engine/services/prompts/drawn_prompts.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/platform/host.hpp"

namespace {

constexpr int toast_frames = seconds(2.5);
constexpr double toast_slide_frames = seconds(0.2);
constexpr Vec2 toast_padding{24, 13};
constexpr TextStyle toast_style{Align::centre, VerticalAlign::middle, BoxContent::width};

void draw_blocking(const PromptBox& box) {
    graphics().begin_prompt_pass();
    draw_rect(Rect::at({}, graphics().window_size()), tones::shadow, 0.45);
    box.draw();
    graphics().end_frame();
}

/// The interrupted frame goes on with the input that it began with; the next one lets go of all that it held.
void resume_input(const Input& interrupted) {
    // The mouse may have moved while the box was open, so its present place is kept over the old
    // one.
    const Vec2 mouse = input().pointer(0).at;
    input() = interrupted;
    input().release_all();
    input().move_pointer(0, mouse);
}

void keep_input_from_game(const PromptBox& box) {
    bool pressed_beside = false;
    for (int index = 0; index < pointer_count; ++index) {
        const Pointer& pointer = input().pointer(index);
        pressed_beside = pressed_beside || (pointer.left.pressed && !box.covers(pointer.at));
    }
    if (!pressed_beside) input().swallow_presses();
    for (const Key key : input().changed_keys()) input().swallow_press(key);
}

}  // namespace

void DrawnPrompts::toast(std::string_view text) {
    toast_ = text;
    toast_frames_left_ = toast_frames;
}

Reply DrawnPrompts::ask(const Prompt& prompt) {
    if (!host()) return std::nullopt;
    const Input interrupted = input();
    PromptBox box(prompt);
    while (!box.is_closed()) {
        draw_blocking(box);
        host()->present();
        if (!host()->pump()) break;
        input().begin_frame();
        box.update();
    }
    resume_input(interrupted);
    return box.reply();
}

void DrawnPrompts::update() {
    if (toast_frames_left_ > 0) --toast_frames_left_;
    if (waiting_.empty()) return;

    auto& [number, box] = waiting_.front();
    box.update();
    // The box has to read the presses first: after this call they may be gone.
    keep_input_from_game(box);
    if (!box.is_closed()) return;
    // Both names refer into the front entry, so it is removed only after the answer has been
    // given.
    answer(number, box.reply());
    waiting_.pop_front();
}

void DrawnPrompts::draw() {
    if (waiting_.empty() && toast_frames_left_ == 0) return;
    graphics().begin_prompt_pass();
    if (!waiting_.empty()) waiting_.front().box.draw();
    if (toast_frames_left_ > 0) draw_toast();
    graphics().end_frame();
}

void DrawnPrompts::draw_toast() const {
    const Rect box = Rect::at({}, text_size(prompt_font, toast_, toast_style) + toast_padding * 2);
    // Measures from the nearer end of the toast's time, so one formula slides it in and out. In a
    // window 576 high, a toast 54 high starts at 522 * 1.15 = 600, below the foot, and rests at
    // 522 * 0.92 = 480.
    const double risen = std::min(toast_frames_left_, toast_frames - toast_frames_left_) / toast_slide_frames;
    const Canvas canvas(box.size(), mix(1.15, 0.92, std::min(risen, 1.0)));
    canvas.plate(box, 24, tones::cream);
    canvas.text(toast_, box.centre() - Vec2{0, 1}, toast_style);
}
