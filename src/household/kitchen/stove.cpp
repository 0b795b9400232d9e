/*
 * Flips `active` at once in turn() and lets the picture follow. Switching on plays the turn
 * animation forwards, and on_animation_end() moves on to the lit pose; switching off plays it
 * backwards, and on_step() catches its arrival at frame 0. is_on_active_stove() reads the flag
 * alone, so cooking does not wait for the picture.
 */
#include "household/kitchen/stove.hpp"

#include "framework/helpers/log.hpp"
#include "framework/sound/sound.hpp"
#include "items/kinds/door.hpp"

namespace {

constexpr std::string_view animation_off = "idle_off";
constexpr std::string_view animation_on = "ilde_on";
/// Played backwards, it switches off.
constexpr std::string_view animation_turn = "inclusion";

}  // namespace

obj_item_stove::obj_item_stove() {
    is_ignor_moving = true;
    doors_sfxs = {snd_items_stove_1, snd_items_stove_2};
}

void obj_item_stove::init() {
    obj_item_object_holders::init();
    skeleton().play(animation_off);
    for (obj_item_door* door : list_doors) door->need_search_neigbor = false;
}

void obj_item_stove::turn() {
    sd("tapa");
    // This also holds while the animation runs backwards, so a second tap cannot flip `active`
    // halfway.
    if (skeleton().is_playing(animation_turn)) return;

    active = !active;
    snd(active ? snd_stove_on : snd_stove_off);
    skeleton().play(animation_turn);
    if (active) return;
    skeleton().set_frame(skeleton().length() - 1);
    animation_speed = -1;
}

void obj_item_stove::on_step() {
    obj_item_object_holders::on_step();
    if (animation_speed > 0 || skeleton().frame() > 0) return;
    skeleton().play(animation_off);
    // Left at -1, the speed would make the next switch-on run backwards.
    animation_speed = 1;
}

void obj_item_stove::on_animation_end() {
    if (skeleton().is_playing(animation_turn)) skeleton().play(animation_on);
}

bool is_on_active_stove(const obj_item& item) {
    const auto* stove = cast<obj_item_stove>(item.parent);
    return stove && stove->active;
}
