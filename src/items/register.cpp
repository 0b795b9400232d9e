/*
 * Enters the item kinds of the included headers into the world's registry, in one call that does
 * nothing else. A prefab gives its kind as text, and spawn_item refuses a kind that is not an
 * obj_item.
 */
#include "items/register.hpp"

#include "engine/world/world.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/interactions/drop_onto_target.hpp"
#include "items/interactions/kitchen.hpp"
#include "items/kinds/decor.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/furniture.hpp"
#include "items/kinds/shadow.hpp"
#include "items/placement/placement.hpp"

void register_items(World& world) {
    // Held by reference, so that the additions land in the world's own registry and not in a copy
    // that ends with this call.
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_item>();
    kinds.add<obj_item_furniture>();
    kinds.add<obj_item_floor>();
    kinds.add<obj_item_wall>();
    kinds.add<obj_item_table>();
    kinds.add<obj_item_bed_blanket>();
    kinds.add<obj_item_bed_coach>();
    kinds.add<obj_item_object_holders>();
    kinds.add<obj_static_decor>();
    kinds.add<obj_static_decor_place>();
    kinds.add<obj_dragable_decor>();

    kinds.add<obj_item_interact_test>();
    kinds.add<obj_item_interact_test_holder>();
    kinds.add<obj_item_kitchen_interactor>();
    kinds.add<obj_item_kitchen_interactor_recreatable>();
    kinds.add<obj_item_kitchen_interactor_non_recreatable>();
    kinds.add<obj_item_kitchen_interact>();

    kinds.add<obj_item_door>();
    kinds.add<obj_item_shadow>();
    kinds.add<obj_item_btn>();
    kinds.add<obj_item_position_manager>();
}
