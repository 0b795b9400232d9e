/*
 * Enters the instance classes of the guest part of the game in the world's kind registry, grouped
 * by guests, rewards, wishes and quests, hints, and the day with its windows. Concrete classes
 * such as obj_heart and obj_coin are added, while their abstract base Pickup has no entry of its
 * own.
 */
#include "guests/register.hpp"

#include "engine/world/world.hpp"
#include "guests/day/day_clock.hpp"
#include "guests/day/day_end_window.hpp"
#include "guests/day/end_splash.hpp"
#include "guests/guest/guest.hpp"
#include "guests/hints/hands.hpp"
#include "guests/hints/wish_guide.hpp"
#include "guests/quests/quests.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "guests/wishes/wish_list_dialog.hpp"

void register_guests(World& world) {
    // A reference, so that the kinds end up in the world's own registry and not in a copy.
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_pers>();

    kinds.add<obj_heart>();
    kinds.add<obj_mood_heart>();
    kinds.add<obj_mood_scale_room>();
    kinds.add<obj_coin>();
    kinds.add<obj_flying_coin>();
    kinds.add<obj_coin_indicator>();

    kinds.add<obj_scenario_controller>();
    kinds.add<obj_wish>();
    kinds.add<obj_btn_help_wish>();
    kinds.add<obj_btn_change_wish>();
    kinds.add<obj_wish_list_dlg>();
    kinds.add<obj_wish_list_mark>();
    kinds.add<obj_quest_controller>();

    kinds.add<obj_hint>();
    kinds.add<obj_hint_super>();
    kinds.add<obj_wish_hint_dlg>();
    kinds.add<obj_wish_hint_item>();

    kinds.add<obj_time_controller>();
    kinds.add<obj_time_indicator>();
    kinds.add<obj_time_indicator_room>();
    kinds.add<obj_day_end_win>();
    kinds.add<obj_day_end_win_btn_next>();
    kinds.add<obj_win_end>();
}
