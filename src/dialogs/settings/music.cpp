/*
 * Keeps the music's playing, its gain and the master gain in step with the saved volume and the
 * two switches.
 */
#include "dialogs/settings/music.hpp"

#include "engine/audio/audio.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"

namespace {

void flip(bool& setting) {
    setting = !setting;
    set_setting();
    if (setting) {
        start_music();
    } else {
        audio().stop(actions_snd);
    }
}

}  // namespace

double music_volume() {
    return clamp(global().hotel_data.number("music_volume", 0.6), 0, 1);
}

void apply_music_volume() {
    // At the default setting of 0.6 the menu plays at 0.6 and other rooms at 0.6 * 0.6 = 0.36.
    audio().set_gain(actions_snd, (in_room(rm_menu) ? 1 : 0.6) * music_volume());
}

void start_music() {
    if (!audio().is_playing(actions_snd)) snd(actions_snd, true, 1);
    // Set anew even if the music already plays, since the gain depends on the room.
    apply_music_volume();
}

void toggle_music() {
    flip(global().music);
}

void toggle_sound() {
    flip(global().sound);
    audio().set_master_gain(global().sound ? 1 : 0);
}
