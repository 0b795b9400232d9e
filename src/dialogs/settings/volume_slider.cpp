/*
 * Turns a finger's place on the track into the stored volume, from which the knob is then drawn;
 * l_pr, set by a press and cleared by a release, decides whether a step does so.
 */
#include "dialogs/settings/volume_slider.hpp"

#include "dialogs/settings/first_use_hints.hpp"
#include "dialogs/settings/music.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"

void obj_music_volume::on_create() {
    set_image(Image::builtin("spr_music_slider_base"));
}

void obj_music_volume::on_press() {
    l_pr = true;
    finish_hint(slider_hint);
}

void obj_music_volume::on_step() {
    if (!l_pr) return;
    // On a track 500 wide, a finger 150 in from x gives 0.3. Beyond either end it stays at 0 or 1.
    global().hotel_data.set("music_volume", clamp((mt_mouse_x - x) / image().width(), 0, 1));
    apply_music_volume();
}

void obj_music_volume::on_global_release() {
    l_pr = false;
    save_hotel_data_even_in_tutorial();
}

void obj_music_volume::on_draw() {
    draw_self();
    draw_image(Image::builtin("spr_music_slider"), {.at = knob_at(music_volume())});
}
