/*
 * Picks the lesson that the settings screen has still to give, shows it, and records it once the
 * player has done the thing.
 */
#include "dialogs/settings/first_use_hints.hpp"

#include "dialogs/settings/music.hpp"
#include "dialogs/settings/settings_screen.hpp"
#include "dialogs/settings/volume_slider.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/hints/hints.hpp"

namespace {

bool is_learnt(std::string_view hint) {
    return global().hotel_data.has(hint);
}

void demonstrate(const obj_music_volume& slider) {
    const double volume = music_volume();
    const Vec2 knob = slider.knob_at(volume);
    start_hand_guide({{knob, false, 10},
                      {knob, true, 4},
                      {slider.knob_at(0), true, seconds(0.5) * volume},
                      {slider.knob_at(1), true, seconds(0.5) * (1 + volume)}});
}

}  // namespace

bool show_first_use_hint() {
    // The slider comes first. The way back has its turn once the slider's key is saved, or when
    // the room has no slider.
    if (const auto* slider = the<obj_music_volume>(); slider && !is_learnt(slider_hint)) {
        demonstrate(*slider);
    } else if (const auto* back = the<obj_settings_shop_btn_back>(); back && !is_learnt(exit_hint)) {
        help_hand(back->position());
    } else {
        return false;
    }
    return true;
}

void finish_hint(std::string_view hint) {
    // Without this, each press of the slider would save the hotel data and hide the help again.
    if (is_learnt(hint)) return;
    global().hotel_data.set(hint, true);
    save_hotel_data_even_in_tutorial();
    help_hide();
}
