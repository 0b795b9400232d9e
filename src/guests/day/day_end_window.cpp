/*
 * Shows the guests' results one by one and pays their tips. Two counters drive it: guest_show_cntr
 * runs the reveal, where the needle swings and the tip counts up, and guest_move_cntr runs the
 * payout, where the tip drains into the coin counter and the next row slides in. The button
 * answers only when both are 0. A press pays the guest in front; after the last payout the next
 * press closes the window and starts the next day.
 */
#include "guests/day/day_end_window.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/instances.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/hints.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/stay/suites.hpp"
#include "hotel/menu/scenery.hpp"

namespace {

constexpr int hint_alarm = 10;
constexpr double row_height = 120;

Image load_caption(std::string_view caption, std::string_view name) {
    const std::string& language = global().current_mod;
    return loadSprite(fmt::format("results/{}_{}.png", language, caption), fmt::format("{}{}", name, language));
}

/// Counts down to exactly 0.
double run_down(double counter, double step) {
    // pay_out() tests for exactly 0, which plain subtraction would miss: from 1 in steps of 0.08
    // the 13th step would give -0.04.
    return at_most(counter - step, 0) ? 0 : counter - step;
}

/// `swing` takes the needle from its rest, at 0, to the middle of the mood's sector, where the face appears.
void draw_guest_row(const GuestTip& guest, Vec2 at, double swing) {
    const int level = mood_level(guest.mood);
    const Vec2 pivot = at + Vec2{50, -30};
    draw_image(Image::builtin("spr_guest_portraits"), {.at = at - Vec2{74, 50}}, guest.pers);
    draw_image(Image::builtin("spr_mood_scale_base"), {.at = pivot});
    // The needle rests at 90 degrees and each level lies 36 further on: level 0 ends at 72, level
    // 2 at 0.
    draw_image(Image::builtin("spr_mood_scale_arrow"), {.at = pivot, .angle = mix(90, 72 - 36 * level, swing)});
    draw_image(Image::builtin(swing < 1 ? "spr_mood_scale_face_empty" : "spr_mood_scale_face"), {.at = pivot}, level);
}

}  // namespace

void obj_day_end_win_btn_next::on_press() {
    // Drops presses during a reveal or a payout. The back key comes through this check too, as
    // on_back_key() calls on_press() here.
    if (obj && !obj->is_busy()) obj_dialog_gui_btn::on_press();
}

void obj_day_end_win_btn_next::on_click() {
    if (obj) obj->advance();
}

void obj_day_end_win::on_create() {
    set_image(loadSprite("results/plate_next_day.png", "spr_day_end_win"));
    // The shade lies one step behind the window, and the button one step in front of it.
    scr_lock = create_locker(depth + 1);
    list_guests = get_day_end_info();
    // A higher level reveals more slowly: from 1.5, level 0 needs about 15 steps and level 4 about
    // 21. With no guests the default step stays.
    if (!list_guests.empty()) cntr_inc = 1.0 / (mood_level(list_guests.front().mood) + 10);

    obj_btn_next = instance_create<obj_day_end_win_btn_next>(position() + Vec2{0, 155}, depth - 1);
    // Both stay in the middle of a window that changes shape.
    keep_to_edges(this, {0.5, 0.5});
    keep_to_edges(obj_btn_next, {0.5, 0.5});
    obj_btn_next->obj = this;
    obj_btn_next->track_back_key = true;
    obj_btn_next->set_image(loadSprite("results/btn_get_reward.png", "spr_day_end_btn_next_1"));
    obj_btn_next->spr.image = load_caption("get_tip", "get_tip");

    if (tutorial_stage() >= Tutorial::tips) alarm[hint_alarm] = seconds(2);
}

void obj_day_end_win::on_destroy() {
    instance_destroy(scr_lock);
    instance_destroy(obj_btn_next);
}

void obj_day_end_win::on_alarm(int /*index*/) {
    const Vec2 button = obj_btn_next->position();
    start_hand_guide({{button, true, 4}, {button, false, 4}, {button, false, seconds(0.5)}}, true);
    alarm[hint_alarm] = seconds(4);
}

void obj_day_end_win::on_step() {
    // finish_payout() sets up the next reveal only after the payout has reached 0, so a step moves
    // one counter at most.
    if (guest_move_cntr > 0) {
        pay_out();
    } else if (guest_show_cntr > 0) {
        reveal();
    }
}

void obj_day_end_win::reveal() {
    guest_show_cntr = run_down(guest_show_cntr, cntr_inc);
    // The needle's sound waits for the pause above 1 to end, and the flag keeps it to once for
    // each guest.
    if (mood_scale_snd || !at_most(guest_show_cntr, 1)) return;
    mood_scale_snd = true;
    snd(snd_mood_scale);
}

void obj_day_end_win::advance() {
    help_hide();
    // This destroys the window, so nothing else here may run after it.
    if (is_all_paid_) return start_next_day();
    if (!tutorial_over()) {
        set_tutorial_stage(Tutorial::next_day);
        alarm[hint_alarm] = seconds(2);
    }
    start_payout();
}

void obj_day_end_win::start_payout() {
    const bool has_nothing_to_show = tip() == 0 && list_guests.size() <= 1;
    // With no tip to drain and no second guest to slide in, 0.01 lets the payout end in one step,
    // yet still through finish_payout().
    guest_move_cntr = has_nothing_to_show ? 0.01 : 1;
    if (tip() == 0) return;

    for (const int delay : {0, 3, 6}) {
        auto& coin = instance_create<obj_flying_coin>(coin_position(), depth - 3);
        coin.delay = delay;
        if (const auto* counter = the<obj_coin_indicator>()) coin.target = counter->coin_position();
    }
}

void obj_day_end_win::pay_out() {
    guest_move_cntr = run_down(guest_move_cntr, 0.08);
    const bool is_paid = guest_move_cntr == 0;
    for (obj_coin_indicator& counter : each<obj_coin_indicator>()) {
        // The coin counter gets what has left the tip: of 50 coins at a share of 0.6, 30 still
        // show here and 20 there. It returns to 0 in the step in which finish_payout() adds the
        // real coins, so they are not shown twice.
        counter.add_value = is_paid ? 0 : tip() - shown_tip();
    }
    if (is_paid) finish_payout();
}

void obj_day_end_win::finish_payout() {
    // This has to come before the erase, since tip() reads the guest in front.
    add_coins(tip());
    if (list_guests.size() > 1) {
        list_guests.erase(list_guests.begin());
        guest_show_cntr = reveal_start;
        // Later guests are revealed more slowly than the first: level 0 now takes about 30 steps.
        // The level is read after the erase, so it is the new guest's.
        cntr_inc = 1.0 / (mood_level(list_guests.front().mood) + 20);
        mood_scale_snd = false;
    } else {
        is_all_paid_ = true;
        obj_btn_next->set_image(loadSprite("results/btn_next_day_2.png", "spr_day_end_btn_next_2"));
        obj_btn_next->spr.image = load_caption("next_day", "next_day");
    }
}

void obj_day_end_win::start_next_day() {
    destroy_now();
    next_day();
    for (obj_menu_night_sky& sky : each<obj_menu_night_sky>()) sky.change_day();
    if (tutorial_over()) return;
    set_tutorial_stage(Tutorial::over);
    save_hotel_data();
}

int obj_day_end_win::shown_tip() const {
    // The last guest stays in the list with both counters at 0, which would otherwise show its
    // full tip again.
    if (is_all_paid_) return 0;
    // The cap at 1 keeps the share at 0 during the pause. At a counter of 0.25 the share is 0.75,
    // so a tip of 40 shows 30.
    const double share = guest_move_cntr > 0 ? guest_move_cntr : 1 - std::min(guest_show_cntr, 1.0);
    return to_int(std::round(tip() * share));
}

void obj_day_end_win::on_draw_gui() {
    draw_self();
    draw_image(load_caption("tips_guests", "tips_guests_"), {.at = position() - Vec2{0, 165}});
    draw_image(loadSprite("results/plate_coins.png", "spr_day_end_coins_base"), {.at = position() + Vec2{0, 62}});
    draw_image(loadSprite("results/coin.png", "spr_day_end_coin"), {.at = coin_position()});
    draw_guests();
    draw_coin_count(shown_tip(), {.at = position() + Vec2{14, 64}, .tint = coin_text_color});
}

void obj_day_end_win::draw_guests() const {
    if (list_guests.empty()) return;
    // Cuts off whatever part of a sliding row leaves the strip for one guest.
    const WithShader clip("shd_rectCutOut", {{"v_rect", Rect{-130, -109, 130, 5}.moved(position())}});
    const bool is_sliding = guest_move_cntr > 0 && list_guests.size() > 1;
    // At a counter of 0.4 both rows stand 72 higher. At 0 the second has reached the first one's
    // place, so the erase causes no jump.
    const double add_y = is_sliding ? -row_height * (1 - guest_move_cntr) : 0;
    const Vec2 first_row = position() + Vec2{0, add_y};
    draw_guest_row(list_guests[0], first_row, 1 - std::min(guest_show_cntr, 1.0));
    if (is_sliding) draw_guest_row(list_guests[1], first_row + Vec2{0, row_height}, 0);
}
