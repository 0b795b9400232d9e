/*
 * Prepares furniture and holders for use: each runs the base `init`, then stores its type in its
 * record, hangs the doors that the record lists and has its depth worked out again. Both call
 * `update_zone` after the base class has handled being added.
 */
#include "items/kinds/furniture.hpp"

#include "framework/sound/sounds.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/kinds/door.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr int doors_with_sounds = 20;

void hang_doors(obj_item& item, std::string_view type) {
    item.data.record.set("type", type);
    CreateDoors(item, item.data.doors());
    item._get_depth();
}

}  // namespace

obj_item_furniture::obj_item_furniture() {
    is_ignor_moving = true;
    // Adds 40 sounds, an opening one and a closing one by turns.
    for (int door = 0; door < doors_with_sounds; ++door) {
        doors_sfxs.insert(doors_sfxs.end(), {snd_items_furniture_open, snd_items_furniture_close});
    }
}

void obj_item_furniture::init() {
    obj_item::init();
    hang_doors(*this, "furniture");
}

void obj_item_furniture::on_item_add() {
    obj_item::on_item_add();
    update_zone();
}

void obj_item_furniture::onTapCallback() {
    // The buttons come up only while neither an item nor a guest is touched.
    if (!is_any_item_touched() && !is_guest_touched()) createAvailableButtons(*this);
}

void obj_item_object_holders::init() {
    obj_item::init();
    hang_doors(*this, "holder");
}

void obj_item_object_holders::on_item_add() {
    obj_item::on_item_add();
    update_zone();
}
