/*
 * Shows the number of coins on a plate and flies single coins across the interface. The plate
 * keeps no total: it asks for the count at each draw and adds add_value, while its blink counter
 * drives both shake and colour. A flying coin gets its target from whoever creates it, waits out
 * its delay, moves there and destroys itself.
 */
#include "guests/rewards/coin_counter.hpp"

#include <algorithm>

#include "engine/input/desktop.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "guests/stay/suites.hpp"
#include "hotel/tablet/tablet.hpp"

namespace {

/// Hue, saturation and value all run from 0 to 255.
Color from_hsv(double hue, double saturation, double value) {
    // For hue 0 the offsets 5, 3 and 1 are also the sectors: the first gives no dimming and the
    // other two the full saturation, which is red.
    const auto channel = [&](double offset) {
        const double sector = std::fmod(offset + hue / 255 * 6, 6);
        const double dimming = saturation / 255 * clamp(std::min(sector, 4 - sector), 0, 1);
        return static_cast<std::uint8_t>(std::lround(value * (1 - dimming)));
    };
    return {channel(5), channel(3), channel(1)};
}

/// From red back to the usual purple, every ten frames.
Color blink_color(int frames_left) {
    // A blink starts at 20 with heat 0, the usual purple. At 19 the heat jumps to 1, and it cools
    // to 0 at 10 before the second flash.
    const double heat = frames_left % 10 / 9.0;
    return from_hsv(mix(196, 255, heat), mix(133, 255, heat), mix(140, 255, heat));
}

}  // namespace

void draw_coin_count(int count, Stamp stamp) {
    const std::string text = std::to_string(count);
    // Text 80 wide is drawn at half size, while text under 40 keeps its scale.
    stamp.scale = stamp.scale * std::min(1.0, 40 / text_width(fnt_coin_indicator, text));
    draw_text(fnt_coin_indicator, text, stamp, centred_text);
}

void obj_coin_indicator::on_create() {
    set_image(loadSprite("menu/plate_money/plate_money_coin.png", "spr_money_indicator"));
}

void obj_coin_indicator::on_key_pressed(Key key) {
    const int count = ctrl_held() ? 100 : 10;
    if (key == Key::keypad_plus) add_coins(count);
    if (key == Key::keypad_minus) remove_coins(count);
}

void obj_coin_indicator::on_end_step() {
    if (is_move_by_curve) {
        move_by_curve();
    } else {
        // Only x follows the tablet, and it never goes left of the starting place.
        const std::optional<double> edge = tablets_right_edge();
        x = edge ? std::max(start_position.x, *edge + 70) : start_position.x;
    }
}

void obj_coin_indicator::on_draw_gui() {
    draw_self();

    // Ten frames make one full swing, and a counter of 0 gives no offset.
    const double shake = 2 * std::sin(radians(coin_blink_cntr * 36));
    const Stamp number{
        .at = position() + Vec2{15 + shake, 2} * scale,
        .scale = scale,
        .angle = angle,
        .tint = coin_blink_cntr > 0 ? blink_color(coin_blink_cntr) : coin_text_color,
    };
    draw_coin_count(coin_count() + add_value, number);
    if (coin_blink_cntr > 0) --coin_blink_cntr;
}

void obj_flying_coin::on_create() {
    set_image(loadSprite("results/coin.png", "flying_coin"));
    // Without another target it stays where it was created.
    target = position();
}

void obj_flying_coin::on_step() {
    if (delay > 0) {
        --delay;
        return;
    }
    visible = true;
    if (at_least(move_cntr, 1)) return destroy_now();
    move_cntr = std::min(1.0, move_cntr + move_inc);
    set_position(mix(start_position, target, move_cntr));
}
