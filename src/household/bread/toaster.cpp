/*
 * Makes toast through an animation: a dropped slice starts it, its start plays the sound, and its
 * end frees the toaster and spawns the toast. The slice isn't touched here, since it destroys
 * itself on its side of the drop.
 */
#include "household/bread/toaster.hpp"

#include "framework/sound/sound.hpp"
#include "household/food/prefabs.hpp"
#include "items/spawning.hpp"

namespace {

void play_sfx() {
    snd(snd_items_toaster_work);
}

}  // namespace

obj_interact_test_toaster::obj_interact_test_toaster() {
    is_anim = true;
    animation_idle = animation_after_interact = "idle_1";
    animation_interact = "start";
    on_anim_start_interact_callback = play_sfx;
    on_anim_end_interact_callback = [this] { make_toast(); };
}

void obj_interact_test_toaster::_he_is_interat_with_me(obj_item& /*bread*/) {
    is_wait_tap = true;
    interact(true);
}

void obj_interact_test_toaster::make_toast() {
    set_busy(false);
    ItemSpawnItem(*this, food_prefab::toast, {.offset = {0, -15}});
}
