/*
 * Names the game's sounds as compile-time constants, so that a misspelt identifier in a call fails
 * to compile. Each text repeats its identifier, and a rename has to change both. The headings only
 * sort the list: snd tells music from effects by comparing with actions_snd alone. The other
 * sounds follow the sound switch, and join the open session unless the caller says otherwise.
 */
#pragma once

#include "engine/audio/sound.hpp"

// Music
inline constexpr Sound actions_snd{"actions_snd"};

// The interface
inline constexpr Sound snd_start_logo{"snd_start_logo"};
// The one constant with the fx_ prefix; its text carries the prefix too.
inline constexpr Sound fx_button{"fx_button"};
// A sound started just before a room change is cut off when the session stops at the room's end.
// Pass join_session as false for one that has to play across the change.
inline constexpr Sound snd_menu_switch_between_game_screens{"snd_menu_switch_between_game_screens"};
inline constexpr Sound snd_items_tablet_comingout{"snd_items_tablet_comingout"};
inline constexpr Sound snd_paint_foam_glass{"snd_paint_foam_glass"};
inline constexpr Sound snd_paint_bubble{"snd_paint_bubble"};

// The street
inline constexpr Sound snd_menu_urban_noise{"snd_menu_urban_noise"};
inline constexpr Sound snd_menu_approaching_car{"snd_menu_approaching_car"};
inline constexpr Sound snd_menu_open_car_doors{"snd_menu_open_car_doors"};
inline constexpr Sound snd_menu_front_door{"snd_menu_front_door"};
// Whether a sound loops is not part of its constant; the caller passes that to snd, where the
// default is to play once.
inline constexpr Sound snd_day_change{"snd_day_change"};

// Guests
inline constexpr Sound snd_character_move_woman{"snd_character_move_woman"};
// Woman and man variants are separate constants, and nothing here links them, so the caller has to
// choose.
inline constexpr Sound snd_character_move_man{"snd_character_move_man"};
inline constexpr Sound snd_character_sigh_woman{"snd_character_sigh_woman"};
inline constexpr Sound snd_character_sigh_man{"snd_character_sigh_man"};
inline constexpr Sound snd_character_happy_woman{"snd_character_happy_woman"};
inline constexpr Sound snd_character_happy_man{"snd_character_happy_man"};
inline constexpr Sound snd_character_yawn_woman{"snd_character_yawn_woman"};
inline constexpr Sound snd_character_yawn_man{"snd_character_yawn_man"};
inline constexpr Sound snd_character_yum_yum_woman{"snd_character_yum_yum_woman"};
inline constexpr Sound snd_character_yum_yum_man{"snd_character_yum_yum_man"};
inline constexpr Sound snd_character_i_woman{"snd_character_i_woman"};
// This and the one above do not form a pair by name: one says i, the other o. Swapping the suffix
// in a text would give a name that is not in this list.
inline constexpr Sound snd_character_o_man{"snd_character_o_man"};
// Has no woman or man variant.
inline constexpr Sound snd_character_delights{"snd_character_delights"};
inline constexpr Sound snd_items_drink_water{"snd_items_drink_water"};

// Wishes and rewards
inline constexpr Sound snd_items_wish_cloud{"snd_items_wish_cloud"};
inline constexpr Sound snd_wish_mark{"snd_wish_mark"};
inline constexpr Sound snd_heart{"snd_heart"};
inline constexpr Sound snd_task_hearts{"snd_task_hearts"};
inline constexpr Sound snd_mood_scale{"snd_mood_scale"};
inline constexpr Sound snd_coin{"snd_coin"};
// Close in name to snd_coin, but a separate sound; the plural matters.
inline constexpr Sound snd_coins_add{"snd_coins_add"};
inline constexpr Sound snd_coins_remove{"snd_coins_remove"};

// Furniture
inline constexpr Sound snd_items_furniture_open{"snd_items_furniture_open"};
inline constexpr Sound snd_items_furniture_close{"snd_items_furniture_close"};
// A single constant serves the switch, whereas the furniture and the blinds have one each for
// opening and closing.
inline constexpr Sound snd_items_light_switch{"snd_items_light_switch"};
inline constexpr Sound snd_items_blind_open{"snd_items_blind_open"};
inline constexpr Sound snd_items_blind_close{"snd_items_blind_close"};

// Water
inline constexpr Sound snd_items_spill_1{"snd_items_spill_1"};
inline constexpr Sound snd_items_showerhead_spill{"snd_items_showerhead_spill"};
inline constexpr Sound snd_items_sink_1_1{"snd_items_sink_1_1"};
// The number belongs to the name and is no index; the sinks do not form a numbered run.
inline constexpr Sound snd_items_sink_2187{"snd_items_sink_2187"};
inline constexpr Sound snd_items_sink_idle{"snd_items_sink_idle"};
inline constexpr Sound snd_boiling{"snd_boiling"};
inline constexpr Sound snd_coffee_boiling{"snd_coffee_boiling"};

// Cooking
inline constexpr Sound snd_coffee_drop{"snd_coffee_drop"};
inline constexpr Sound snd_items_coffee_maker{"snd_items_coffee_maker"};
inline constexpr Sound snd_items_juicer{"snd_items_juicer"};
inline constexpr Sound snd_items_slicer{"snd_items_slicer"};
inline constexpr Sound snd_items_toaster_work{"snd_items_toaster_work"};
inline constexpr Sound snd_knife_bread{"snd_knife_bread"};
inline constexpr Sound snd_knife_sausage{"snd_knife_sausage"};
inline constexpr Sound snd_items_egg_fry{"snd_items_egg_fry"};
inline constexpr Sound snd_egg_cooked{"snd_egg_cooked"};
// The on and off pair is kept apart from snd_items_stove_1 and snd_items_stove_2, which stand with
// the kitchen doors.
inline constexpr Sound snd_stove_on{"snd_stove_on"};
inline constexpr Sound snd_stove_off{"snd_stove_off"};

// Kitchen doors
inline constexpr Sound snd_items_stove_1{"snd_items_stove_1"};
inline constexpr Sound snd_items_stove_2{"snd_items_stove_2"};
inline constexpr Sound snd_items_refrigerator_open_1{"snd_items_refrigerator_open_1"};
// The number at the end ties a closing sound to its opening one: close_1 goes with open_1, close_2
// with open_2.
inline constexpr Sound snd_items_refrigerator_close_1{"snd_items_refrigerator_close_1"};
inline constexpr Sound snd_items_refrigerator_open_2{"snd_items_refrigerator_open_2"};
inline constexpr Sound snd_items_refrigerator_close_2{"snd_items_refrigerator_close_2"};
inline constexpr Sound snd_items_microwave_open{"snd_items_microwave_open"};
inline constexpr Sound snd_items_microwave_close{"snd_items_microwave_close"};

// Toys and pets
inline constexpr Sound snd_items_hinese_cat{"snd_items_hinese_cat"};
inline constexpr Sound snd_items_toy_squeakers{"snd_items_toy_squeakers"};
inline constexpr Sound snd_globe_rotation{"snd_globe_rotation"};
inline constexpr Sound snd_items_gift_ball{"snd_items_gift_ball"};
inline constexpr Sound snd_items_plasma_ball{"snd_items_plasma_ball"};
inline constexpr Sound snd_vase_shine{"snd_vase_shine"};
inline constexpr Sound snd_fish_feeding{"snd_fish_feeding"};

// Clocks
inline constexpr Sound snd_items_clocks{"snd_items_clocks"};
inline constexpr Sound snd_items_clock_sand{"snd_items_clock_sand"};
inline constexpr Sound snd_alarm_clock{"snd_alarm_clock"};
// Differs from snd_alarm_clock only by the ending, so take care when completing the name.
inline constexpr Sound snd_alarm{"snd_alarm"};
inline constexpr Sound snd_cuckoo_clock{"snd_cuckoo_clock"};

// Speakers and music boxes
inline constexpr Sound snd_speaker_melody_0{"snd_speaker_melody_0"};
// The melodies count from 0 to 2, whereas the refrigerators and televisions count from 1.
inline constexpr Sound snd_speaker_melody_1{"snd_speaker_melody_1"};
inline constexpr Sound snd_speaker_melody_2{"snd_speaker_melody_2"};
inline constexpr Sound snd_box{"snd_box"};
// A musical sound by name, but to snd an effect: the music switch does not silence it.
inline constexpr Sound snd_items_music_box{"snd_items_music_box"};

// Television: weather, sport, switching on, switching off, music
inline constexpr Sound snd_items_TV1{"snd_items_TV1"};
inline constexpr Sound snd_items_TV2{"snd_items_TV2"};
// By the order in the heading this is switching on and the next is switching off, so stepping
// through the numbers 1 to 5 would not give only programmes.
inline constexpr Sound snd_items_TV3{"snd_items_TV3"};
inline constexpr Sound snd_items_TV4{"snd_items_TV4"};
// Music by the heading, yet it follows the sound switch alone, as actions_snd is the only one
// checked against the music switch.
inline constexpr Sound snd_items_TV5{"snd_items_TV5"};
