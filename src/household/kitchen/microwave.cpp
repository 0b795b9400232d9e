/*
 * Ties the microwave's light to its doors by giving each door callbacks that switch the animation,
 * and puts off its placement at load by one alarm.
 */
#include "household/kitchen/microwave.hpp"

#include "framework/sound/sounds.hpp"
#include "items/kinds/door.hpp"
#include "items/placement/placement.hpp"

namespace {

constexpr std::string_view animation_off = "idle1";
constexpr std::string_view animation_on = "idle2";

std::function<void()> playing(Ref<Instance> microwave, std::string_view animation) {
    // The callback holds a reference that can become empty, so a door that outlives the microwave
    // does nothing.
    return [=] {
        if (microwave) microwave->skeleton().play(animation);
    };
}

}  // namespace

obj_item_microvave::obj_item_microvave() {
    is_ignor_moving = true;
    doors_sfxs = {snd_items_microwave_open, snd_items_microwave_close};
}

void obj_item_microvave::init() {
    obj_item_object_holders::init();
    skeleton().play(animation_off);
    for (obj_item_door* door : list_doors) {
        door->on_open_callback = playing(this, animation_on);
        door->on_close_callback = playing(this, animation_off);
    }
}

void obj_item_microvave::place_at_load() {
    // The first call places nothing and only sets the alarm. It takes a second call to position
    // the microwave.
    if (has_waited_for_furniture_) return positionate_v2(*this);
    has_waited_for_furniture_ = true;
    alarm[placement_alarm] = 1;
}
