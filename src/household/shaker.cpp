/*
 * Plays its action when it lands on a target, and stays busy until that animation ends and it is
 * placed anew.
 */
#include "household/shaker.hpp"

#include "framework/sound/sound.hpp"
#include "items/placement/placement.hpp"

Shaker::Shaker(Sound sound) : sound_(sound) {
    // Without this the end hook below would not run.
    is_anim = true;
    animation_interact = "action";
    on_anim_end_interact_callback = [this] {
        // In flight it takes no press anyway.
        set_busy(false);
        positionate_v2(*this);
    };
}

void Shaker::_i_am_interact_with_he(obj_item& /*target*/) {
    skeleton().play(animation_interact);
    snd(sound_);
    set_busy(true);
}
