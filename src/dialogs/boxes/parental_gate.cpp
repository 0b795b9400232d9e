/*
 * Shows a sum with four answer buttons and sends a user event to the requester when the right one
 * is pressed. `captcha` creates the gate, which picks its numbers and lays out its buttons at
 * once, and then fills in who asked and for which event. A press goes from the button to `answer`,
 * which closes the gates whether the number was right or wrong.
 */
#include "dialogs/boxes/parental_gate.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/upcalls.hpp"

namespace {

constexpr int highest_sum = 10;
constexpr size_t answer_count = 4;

/// The scale at which the text fits the box. It never enlarges.
double text_scale_box(Vec2 box, std::string_view text) {
    // The tighter direction decides: a text of 200 by 40 in a box of 100 by 80 fits at 0.5 and 2,
    // which gives 0.5.
    const Vec2 fit = box / text_size(fnt_default, text);
    return std::min({fit.x, fit.y, 1.0});
}

void draw_figures(std::string_view text, Vec2 at, Vec2 scale) {
    draw_text(fnt_default, text, {.at = at, .scale = scale, .tint = box_text_color}, centred_text);
}

void close_gates() {
    each<obj_captcha>().destroy_all();
    each<obj_capBtn>().destroy_all();
}

}  // namespace

void obj_captcha::on_create() {
    put_up(loadSprite("UI/spr_dlg_base.png", "spr_frame_captcha"), 1);
    num1 = dice().integer(0, highest_sum);
    // The first number limits the second: after a 7 the upper bound is 3, so the sum can't pass
    // ten.
    num2 = dice().integer(0, highest_sum - num1);

    // With a step of 150 the four buttons stand at x 303, 453, 603 and 753.
    Vec2 at{303, y + 120};
    for (const int number : pick_answers()) {
        auto& button = instance_create<obj_capBtn>(at, depth - 1);
        button.gate = this;
        button.num = number;
        at.x += 150;
    }
}

std::vector<int> obj_captcha::pick_answers() const {
    // The right answer goes in first, so it is sure to be among the four. The shuffle then keeps
    // it from standing on the first button each time.
    std::vector<int> answers{num3()};
    while (answers.size() < answer_count) answers.push_back(irandom_ex(highest_sum, answers));
    dice().shuffle(answers);
    return answers;
}

void obj_captcha::answer(int otvet) {
    // The event goes out before the gates close, while this gate still holds `obj` and `ev`.
    if (otvet == num3()) send_user_event(obj, ev);
    close_gates();
}

void obj_captcha::on_user_event(int event) {
    if (event == user_event::close) close_gates();
}

void obj_captcha::on_draw() {
    draw_self();
    const Vec2 plate = position() + Vec2{15, -235.0 / 3};
    draw_image(loadSprite("UI/spr_captcha_greybase.png", "spr_podklad"), {.at = plate});
    const std::string task_string = fmt::format("{} + {} = ?", num1, num2);
    draw_figures(task_string, plate, scale * text_scale_box(image().size() - both(20), task_string));
}

void obj_capBtn::on_create() {
    btn_auto_align = false;
    set_image(Image::builtin("spr_capBtn"));
}

void obj_capBtn::on_click() {
    if (gate) gate->answer(num);
}

void obj_capBtn::on_draw() {
    draw_self();
    draw_figures(std::to_string(num), position(), scale);
}

void captcha(Instance& requester, int event) {
    auto& gate = instance_create<obj_captcha>();
    gate.obj = requester;
    gate.ev = event;
}
