/*
 * Compares what the player owns with what was owned at the last count, frame by frame. The check
 * watches the coins and a cheap sum of item ids, and takes stock when they hint at a change or
 * when a regular count is due. Taking stock adds up room files, items in the world and the
 * catalogue by sort, and fails the trial on a loss or on a gain that no purchase explains. The new
 * counts are then the measure for the next.
 */
#include "stress/inventory.hpp"

#include <algorithm>

#include "engine/core/journal.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/world.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/text_files.hpp"
#include "guests/stay/suites.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "items/item/item.hpp"
#include "items/records/list_records.hpp"
#include "stress/trials.hpp"

namespace {

bool was_video_rewarded() {
    return std::ranges::any_of(journal()->debug, [](const std::string& line) { return contains(line, "congrat"); });
}

// Shows a swap that a mere number of items would hide: if item 7 goes and item 9 comes, the sum
// rises by 2. It may wrap round, as it is compared for equality alone.
std::uint64_t sum_of_item_ids() {
    std::uint64_t sum = 0;
    for (const obj_item& item : each<obj_item>()) sum += item.handle().id;
    return sum;
}

}  // namespace

void Inventory::check() {
    if (in_room(rm_start)) {
        // Nothing is kept of a tutorial that was left halfway.
        if (!tutorial_over()) owned_.clear();
        return;
    }
    // The exchange stores the new number and gives the old one: when 50 coins become 30, 30 < 50
    // holds and coins_ is 30.
    const bool has_paid = coin_count() < std::exchange(coins_, coin_count());
    ensure(coins_ >= 0, "Coins fell below 0");

    // Counting is slow, so between regular counts it waits for a sign that something has come or gone.
    const bool may_have_bought = has_paid || was_video_rewarded();
    const bool have_items_changed = std::exchange(sum_of_ids_, sum_of_item_ids()) != sum_of_item_ids();
    if (may_have_bought || have_items_changed || world().frame() % seconds(1) == 0) take_stock(may_have_bought);
}

void Inventory::take_stock(bool may_have_bought) {
    if (sort_of_skin_.empty()) learn_sorts();
    // The exchange stands first so that room_ is brought up to date even while owned_ is empty.
    // Until the room changes again, the counts from the files are reused.
    if (std::exchange(room_, current_room()) != current_room() || owned_.empty()) on_file_ = count_rooms_on_file();
    Counts now = count_everything();
    if (now == owned_) return;
    // A first count has nothing to be measured against, so it is measured against itself and
    // passes.
    if (owned_.empty()) owned_ = now;
    // A sort that has vanished is missing from now, and the brackets then give it 0, which fails
    // here.
    for (const auto& [sort, before] : owned_) ensure(now[sort] >= before, "Lost: " + sort);
    for (const auto& [sort, after] : now) {
        const bool may_grow = for_sale_.contains(sort) && may_have_bought;
        // After a purchase a sort on sale may go from 2 to 3 but not to 4. A sort not seen before
        // starts from 0.
        ensure(after <= owned_[sort] + (may_grow ? 1 : 0), "Doubled: " + sort);
    }
    owned_ = now;
}

void Inventory::learn_sorts() {
    for (const Value& group : read_list_file("default/all_skins.json").list("data")) {
        const List skins = group.record().list("_data");
        // The first skin of a group names the sort for all of them, itself included.
        for (const Value& skin : skins) sort_of_skin_[skin.record().text("_path")] = skins[0].record().text("_path");
    }
    // This must follow the loop above, since sort_of() looks the prefab up among the skins.
    for (const Value& entry : read_list_file("default/planshet_data.json").list("data")) {
        for_sale_.insert(sort_of(entry.record().text("_path")));
    }
}

std::string Inventory::sort_of(const std::string& prefab) const {
    if (const auto skin = sort_of_skin_.find(prefab); skin != sort_of_skin_.end()) return skin->second;
    // A pan is another prefab for each thing that it holds.
    return contains(prefab, "device_pan") || contains(prefab, "/pan_/") ? "pan" : prefab;
}

void Inventory::count(Counts& counts, const std::string& prefab, double number) const {
    if (!prefab.starts_with("prefabs/interacts/food/")) counts[sort_of(prefab)] += number;
}

Inventory::Counts Inventory::count_rooms_on_file() const {
    Counts counts;
    for (const std::string& name : storage().files_in("saved/rooms")) {
        const std::string file = "saved/rooms/" + name;
        const auto is_that = [&](const obj_room_controller& room) { return plain_path(room.path_to_file) == file; };
        // A room that is loaded has its items counted in the world, so counting its file too would
        // double them.
        if (each<obj_room_controller>().first_where(is_that)) continue;
        for (const Value& entry : get_prefab_data(file).list("items")) count(counts, entry.record().text("item_path"));
    }
    return counts;
}

Inventory::Counts Inventory::count_everything() const {
    Counts counts = on_file_;
    for (const obj_item& item : each<obj_item>()) {
        // While another skin is tried on, the piece itself is hidden.
        if (item.visible || !sort_of_skin_.contains(item.data.path())) count(counts, item.data.path());
    }
    for (const auto& [prefab, stock] : global().hotel_data.record("tablet_items_cnt")) {
        if (stock.number() != 0 && !sort_of_skin_.contains(prefab)) count(counts, prefab, stock.number());
    }
    return counts;
}
