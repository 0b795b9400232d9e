/*
 * Runs three players of music: a speaker that takes disks, one that a tap starts and stops, and a
 * box that closes when its tune ends. The state of a player is the animation its skeleton is
 * playing, so handlers ask for that before they act. A disk learns its skin and melody in init.
 * The disk speaker then holds a reference to it from the drop until the unloading animation ends,
 * when eject sends it home and move_end settles it.
 */
#include "household/living/music.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/core/random.hpp"
#include "framework/sound/sounds.hpp"
#include "items/placement/placement.hpp"

namespace {

struct Disk {
    std::string_view picture;
    int skin;
    std::optional<Sound> vfx;
};

// The skin does not follow from the picture's number: "disk4.png" wears skin 5 and "disk5.png"
// skin 4. An empty sound makes a mute disk.
constexpr Disk disks[] = {
    {"disk1.png", 1, {}}, {"disk2.png", 2, snd_speaker_melody_0}, {"disk3.png", 3, snd_speaker_melody_1},
    {"disk4.png", 5, {}}, {"disk5.png", 4, snd_speaker_melody_2}, {"disk6.png", 6, {}},
};

/// The tap speaker's melodies.
constexpr std::array vfxs{snd_speaker_melody_0, snd_speaker_melody_1, snd_speaker_melody_2};
constexpr int melody_count = vfxs.size();

constexpr std::string_view animation_lid = "open_close";
constexpr std::string_view anim_offloading = "offloading";

}  // namespace

obj_music_speaker_disk::obj_music_speaker_disk() {
    objects_allowed_for_action = {Kind::of<obj_music_speaker>()};
}

void obj_music_speaker_disk::init() {
    obj_item_interact_test::init();
    // One that goes straight from the catalogue into a speaker has never been placed.
    start_position = position();
    // No picture name here is the ending of another, so at most one row matches. Without a match
    // the skin stays -1 and there is no melody.
    for (const Disk& disk : disks) {
        if (!data.sprite().ends_with(disk.picture)) continue;
        skin_ind = disk.skin;
        vfx = disk.vfx;
    }
}

void obj_music_speaker_disk::eject(Vec2 from) {
    // Subtracting the collision point brings that point of the disk, not its origin, to `from`.
    set_position(from - furniture_collision_point());
    alpha = 1;
    move_to_start = true;
    start_move_by_curve(spd, start_position);
}

void obj_music_speaker_disk::move_end() {
    // Read before the base call, which may clear the flag.
    const bool is_back = move_to_start;
    obj_item_interact_test::move_end();
    // What it lay on may have been moved or shut in the meantime.
    if (is_back) positionate_v2(*this);
}

obj_music_speaker::obj_music_speaker() {
    is_anim = true;
    animation_idle = "idle_off1";
    animation_interact = "loading";
    animation_after_interact = "idle_on";
}

void obj_music_speaker::_he_is_interat_with_me(obj_item& dropped) {
    disk_inst = dropped.as<obj_music_speaker_disk>();
    if (!disk_inst) return;
    // Hidden rather than destroyed, as the same disk is ejected later.
    disk_inst->alpha = 0;
    skeleton().set_skin("disk" + std::to_string(disk_inst->skin_ind));
    skeleton().play(animation_interact);
}

void obj_music_speaker::onTapCallback() {
    // Taps during loading, unloading or the lid's movement match neither branch and do nothing.
    if (skeleton().is_playing(animation_after_interact)) {
        vfx_inst.stop();
        skeleton().play(anim_offloading);
    } else if (skeleton().is_playing(animation_idle)) {
        skeleton().play(animation_lid);
    }
}

void obj_music_speaker::give_disk_back() {
    // The reference is emptied before the disk flies off, so one disk cannot be given back twice.
    if (obj_music_speaker_disk* disk = std::exchange(disk_inst, nullptr)) disk->eject(get_coords(*disk));
    skeleton().play(animation_idle);
    clean();
}

void obj_music_speaker::animation_end_callback() {
    obj_item_interact_test::animation_end_callback();
    if (skeleton().is_playing(animation_after_interact)) {
        // The voice is empty before the first play and again once the melody has run out, so this
        // check at the end of each pass of the animation is what repeats it.
        if (!vfx_inst && disk_inst && disk_inst->vfx) vfx_inst = play_own_sound(*disk_inst->vfx);
    } else if (skeleton().is_playing(animation_lid)) {
        skeleton().play(animation_idle);
    } else if (skeleton().is_playing(anim_offloading)) {
        give_disk_back();
    }
}

obj_music_speaker_tap::obj_music_speaker_tap() {
    is_anim = true;
    animation_idle = "idle_off";
    animation_interact = "idle_on2";
}

void obj_music_speaker_tap::on_create() {
    obj_item_interact_test::on_create();
    vfx = dice().integer(0, melody_count - 1);
}

void obj_music_speaker_tap::onTapCallback() {
    if (skeleton().is_playing(animation_idle)) {
        vfx_inst = play_own_sound(vfxs[vfx]);
        skeleton().play(animation_interact);
    } else {
        vfx_inst.stop();
        skeleton().play(animation_idle);
        // The index moves on at the stop, so the next start plays another melody; after 2 comes (2
        // + 1) % 3 = 0.
        vfx = (vfx + 1) % melody_count;
    }
}

obj_music_box::obj_music_box() {
    is_anim = true;
    animation_idle = "idle_off";
}

void obj_music_box::onTapCallback() {
    if (!skeleton().is_playing(animation_idle)) return;
    vfx_inst = play_own_sound(snd_box);
    skeleton().play("idle_on");
}

void obj_music_box::on_step() {
    obj_item_interact_test::on_step();
    // The end of the voice closes the box, not the end of an animation.
    if (!vfx_inst && !skeleton().is_playing(animation_idle)) skeleton().play(animation_idle);
}
