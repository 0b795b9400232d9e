/*
 * Pays out what a watched video has earned. The pending offer is one global record that holds the
 * delivery function and its arguments. deliver_video_reward calls that function, which empties the
 * record before it grants anything and works from the copy it took.
 */
#include "items/rewards.hpp"

#include <utility>

#include "engine/core/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "items/interactions/overlaps.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr int coins_for_a_video = 20;

/// Clears the offer first, so that nothing a delivery sets off can run it twice.
RewardVideoData take_offer() {
    return std::exchange(reward_video_data(), {});
}

void report_reward(std::string_view path) {
    send_event("other", "rewards", "reward_items_get", metrica_furniture_name(path));
}

void stock_decor(const RewardVideoData& offer) {
    if (offer.spawner) {
        const Value entry = catalogue_entry(*offer.spawner, offer.index);
        // The entry is the one in the spawner's list, so this overwrites its count there.
        entry.record().set("_count", 1);
        addItemDataToPlanshet(entry);
        report_reward(entry.record().text("_path"));
    }
    if (offer.icon) raise_icon_count(*offer.icon);
}

}  // namespace

RewardVideoData& reward_video_data() {
    return globals<RewardVideoData>();
}

void deliver_video_reward() {
    // The pointer is copied out before the call, because the delivery resets the record it came
    // from.
    if (const auto delivery = reward_video_data().delivery) delivery();
}

void reward_video_coins() {
    take_offer();
    add_coins(coins_for_a_video);
    save_hotel_data();
}

void reward_video_decor_get() {
    stock_decor(take_offer());
}

void reward_video_decor_get_spawn() {
    const RewardVideoData offer = take_offer();
    stock_decor(offer);
    if (!offer.spawner || !offer.icon) return;
    // A drop on the tablet or its ribbon leaves the item in stock; elsewhere it is also spawned.
    if (is_collide_objects_in_gui(*offer.icon, tablet_parts_of(*offer.icon), offer.at)) return;
    spawn_catalogue_entry(*offer.spawner, offer.index, offer.at);
}

void reward_video_skin_get() {
    const RewardVideoData offer = take_offer();
    if (offer.spawner) report_reward(grant_skin(*offer.spawner, offer.index));
    if (offer.icon) raise_icon_count(*offer.icon);
}

void reward_video_change_wish() {
    take_offer();
    change_guest_wish();
}

void reward_video_resore_foods() {
    take_offer();
    for (obj_item& item : each<obj_item>()) {
        auto* source = item.as<FoodSource>();
        if (!source || !source->can_be_spawned()) continue;
        // The date has to change first, as spawn restocks only if the date allows it.
        item.set_date_to_spawn(ItemData::nothing_to_spawn);
        source->spawn();
    }
    each(Kind::named("obj_dialog_btn_restore_foods")).destroy_all();
}
