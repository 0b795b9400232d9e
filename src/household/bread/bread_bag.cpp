/*
 * Hands out bread from the bag, takes it back and decides when a new loaf may come. One count
 * tells the states apart: 0 is empty, 1 to 5 are loose slices and 6 is the whole loaf. Code that
 * uses up bread reports it through `tell_bags_bread_is_gone`, and a refill needs both an empty bag
 * and a suite without plain bread.
 */
#include "household/bread/bread_bag.hpp"

#include "household/bread/slices.hpp"
#include "household/food/cutting.hpp"
#include "household/food/prefabs.hpp"

namespace {

constexpr int most_slices = 5;
/// The count that stands for the whole loaf.
constexpr int _full_count = 6;
/// Where a press lifts the bag itself.
constexpr Rect pack_rec_{-55, 0, 45, 40};

// A loaf under the knife still counts as bread; toast and slices with a topping don't.
bool is_bread_left() {
    return the<obj_interact_test_bread>() || the<obj_item_interact_bread_full>() ||
           the<obj_item_interact_bread_sliced_pack>() ||
           each<Cutter>().first_where([](const Cutter& cutter) { return cutter.is_cutting_bread(); }) ||
           each<obj_interact_test_bread_toast_lie>().first_where([](const LaidSlice& laid) { return laid.is_plain(); });
}

}  // namespace

obj_item_interact_bread_pack::obj_item_interact_bread_pack() : FoodPack(food_prefab::bread_bag_stem, most_slices) {}

void obj_item_interact_bread_pack::leftPressedEvent() {
    if (is_busy()) return;
    // An empty bag has nothing to give, so a press anywhere lifts it.
    if (_count <= 0 || pack_rec_.moved(position()).contains(mt_mouse())) {
        lift();
    } else if (_count == _full_count) {
        // The loaf leaves in one piece, so the count drops from 6 to 0 and not to 5.
        give(food_prefab::loaf, 0);
    } else {
        give(food_prefab::bread, _count - 1);
    }
}

void obj_item_interact_bread_pack::_he_is_interat_with_me(obj_item& dropped) {
    if (!dropped.is<obj_item_interact_bread_full>()) return take_piece_back();
    set_busy(false);
    // The loaf is back, so a new one that was being waited for is called off.
    set_date_to_spawn(ItemData::nothing_to_spawn);
    update_self(_full_count);
}

bool obj_item_interact_bread_pack::can_be_spawned() const {
    return _count == 0 && !is_bread_left();
}

bool obj_item_interact_bread_pack::is_my_food(std::string_view path, const obj_item* /*item*/) const {
    return path == food_prefab::full_bread_bag;
}

void obj_item_interact_bread_pack::refill() {
    // Asks again at this moment, as bread may have turned up during the wait.
    if (can_be_spawned()) update_self(_full_count);
}

void tell_bags_bread_is_gone(const obj_item* bread) {
    for (auto& bag : each<obj_item_interact_bread_pack>()) bag.destroyed(food_prefab::full_bread_bag, bread);
}
