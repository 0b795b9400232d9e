/*
 * Swaps one item for another without disturbing what it rests on. `turn_into` spawns the
 * successor, lets it join the old item's holder and only then destroys the old one. `hand_out`
 * builds on that to split a piece off. Spawning comes first, so a missing prefab leaves the old
 * item untouched.
 */
#include "household/food/changing.hpp"

#include "items/placement/placement.hpp"
#include "items/spawning.hpp"

std::optional<int> count_in_path(std::string_view path) {
    std::optional<int> count;
    for (const char letter : path) {
        // Digits are joined even across letters: "pack_12.json" gives 1, then 1 * 10 + 2 = 12, but
        // "a1_b2" gives 12 too, so a stem must hold no digits. Multiplying as a double keeps a
        // long number from overflowing.
        if (letter >= '0' && letter <= '9') count = to_int(count.value_or(0) * 10.0 + (letter - '0'));
    }
    return count;
}

std::string path_with_count(std::string_view stem, int count) {
    return std::string(stem) + std::to_string(count) + ".json";
}

obj_item* spawn_beside(obj_item& maker, std::string_view path, Vec2 offset, Record overrides) {
    return ItemSpawnItem(maker, path, {offset, offset, true, std::move(overrides)});
}

void put_on(obj_item& holder, obj_item& item) {
    item.cancel_return();
    // The removal hook runs while the old parent is still set, and the adding hook once the new
    // one is.
    item.on_item_remove();
    item.parent = holder;
    // A negative slot marks an item that lies on a holder without a slot, which
    // `settle_in_place_of` tests for.
    item.parent_slot = -1;
    item.set_hold_by_pers(holder.hold_by_pers);
    item.on_item_add();
    item.depth = holder.depth + item.offs_depth;
    item.move_childs();
}

void settle_in_place_of(obj_item& resident, obj_item& newcomer) {
    if (!resident.is_at_rest()) return positionate_v2(newcomer);
    resident.leave_holder();
    if (resident.parent_slot < 0) return put_on(*resident.parent, newcomer);

    newcomer.cancel_return();
    newcomer.on_item_remove();
    newcomer.parent = resident.parent;
    newcomer.parent_slot = resident.parent_slot;
    newcomer.start_position = newcomer.position();
    newcomer.parent->item_add(newcomer);
}

obj_item* turn_into(obj_item& old, std::string_view path, Record overrides, Vec2 offset) {
    obj_item* successor = spawn_beside(old, path, offset, std::move(overrides));
    if (!successor) return nullptr;

    // A narrow shelf has shrunk what lies on it.
    successor->scale = successor->scale * old.scale.y;
    settle_in_place_of(old, *successor);
    old.destroy_now();
    return successor;
}

obj_item* hand_out(obj_item& giver, std::string_view piece_path, std::string_view rest_path, Record rest_overrides) {
    obj_item* piece = spawn_beside(giver, piece_path);
    if (!piece) return nullptr;

    if (rest_path.empty()) {
        giver.destroy_now();
    } else if (!turn_into(giver, rest_path, std::move(rest_overrides))) {
        // The piece was made first, so it is taken back when the rest cannot be made.
        piece->destroy_now();
        return nullptr;
    }
    piece->take_finger_from(giver);
    return piece;
}
