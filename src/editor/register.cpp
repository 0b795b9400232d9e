/*
 * Makes the editor's kinds and rooms known to the world. Each helper registers the kinds of one
 * editor and then its rooms, while the kit holds the kinds that have no room of their own. A
 * room's controller is registered by `add_room_of` together with the room, so it does not appear
 * in the lists of kinds. The room is handed over as a closure that sets up the view and creates
 * its controller, which then creates the rest.
 */
#include "editor/register.hpp"

#include "editor/debug/overlay.hpp"
#include "editor/debug/polygon_scene.hpp"
#include "editor/debug/scene_selector.hpp"
#include "editor/debug/service_menu.hpp"
#include "editor/debug/test_room.hpp"
#include "editor/house/house_editor.hpp"
#include "editor/kit/buttons.hpp"
#include "editor/kit/change_stack.hpp"
#include "editor/kit/file_browser.hpp"
#include "editor/lists/catalogue_editors.hpp"
#include "editor/lists/field_list.hpp"
#include "editor/lists/skin_editors.hpp"
#include "editor/prefab/door_handle.hpp"
#include "editor/prefab/key_lists.hpp"
#include "editor/prefab/parameters_editor.hpp"
#include "editor/prefab/prefab_editor.hpp"
#include "editor/prefab/rule_lists.hpp"
#include "editor/prefab/zone_handle.hpp"
#include "editor/room/group_selector.hpp"
#include "editor/room/override_editor.hpp"
#include "editor/room/panels.hpp"
#include "editor/room/room_editor.hpp"
#include "editor/room/try_room.hpp"
#include "engine/world/world.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/screen/screen.hpp"

namespace {

/// A room in which one controller sets up all the rest.
template <class Controller>
void add_room_of(World& world, Room room, double depth = -1, Vec2 at = {}) {
    // The controller's kind is added here, so a call to this template needs no separate `add` for
    // it.
    world.kinds.add<Controller>();
    // Captured by value, because the closure can run long after this call has returned. The view
    // is set up first, since a controller may measure it in `on_create`, as the prefab editor does
    // to place its panel.
    const auto build = [at, depth] {
        setup_view();
        instance_create<Controller>(at, depth);
    };
    world.add_room(room, build, editor_background);
}

// The prefab editor creates its browser, its preview and its debug drawer from these kinds, so it
// depends on this list as well as its own.
void register_kit(KindRegistry& kinds) {
    kinds.add<obj_gui_clickable_list>();
    kinds.add<obj_list_data>();
    kinds.add<obj_list_skins>();
    kinds.add<obj_list_files>();
    kinds.add<obj_list_items_select>();
    kinds.add<obj_btn_editor_btn>();
    kinds.add<obj_btn_editor_btn_ind>();
    kinds.add<obj_change_stack>();
    kinds.add<obj_selected_prefab>();
    kinds.add<obj_debug_items_debug_drawer>();
}

// `TickList` and `ZoneRuleList` are bases of the three tag and name lists and are not registered
// themselves.
void register_prefab_editor(World& world) {
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_selected_prefab_parameters_editor>();
    kinds.add<obj_list_item_slots>();
    kinds.add<obj_list_item_doors>();
    kinds.add<obj_list_item_shadows>();
    kinds.add<obj_list_item_sprites_data>();
    kinds.add<obj_list_depth>();
    kinds.add<obj_list_paint_info>();
    kinds.add<obj_list_tags>();
    kinds.add<obj_list_item_tags>();
    kinds.add<obj_list_item_names>();
    kinds.add<obj_list_skins_dors>();
    kinds.add<obj_editor_item_slots>();
    kinds.add<obj_editor_door>();
    kinds.add<obj_editor_shadow>();
    kinds.add<obj_editor_origin>();
    // With the default depth of -1, the controller puts its browser, preview and key panel at -1
    // and its toolbar buttons at -2, in front of them.
    add_room_of<obj_editor_prefabs_controller>(world, rm_editor_objects);
}

// The wall and floor kinds add nothing to `obj_item_editor_bg`, but they keep the two apart by
// name. `respawn_me` looks its own kind up by that name, so the new item is again of the same
// kind.
void register_room_editor(World& world) {
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_item_editor>();
    kinds.add<obj_item_editor_bg>();
    kinds.add<obj_item_editor_bg_wall>();
    kinds.add<obj_item_editor_bg_floor>();
    kinds.add<obj_list_items_room_editor>();
    kinds.add<obj_list_created_objects>();
    kinds.add<obj_room_editor_items_selector>();
    kinds.add<obj_room_editor_static_item>();
    // Room entries store their offsets from `room_centre`, and this controller is placed at that
    // same point.
    add_room_of<obj_editor_rooms_controller>(world, rm_room_editor, -1, room_centre);
    add_room_of<obj_editor_prefab_override_controller>(world, rm_editor_object_in_room, -2000);
    add_room_of<obj_debug_room_loader_controller>(world, rm_debug_room_loading);
}

void register_house_editor(World& world) {
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_editor_hotel_room_controller>();
    kinds.add<obj_editor_hotel_room_btn>();
    kinds.add<obj_list_rooms_editor_hotel>();
    add_room_of<obj_editor_hotel_controller>(world, rm_editor_hotel, 0);
}

// `obj_list_item_sprites_data_`, with the underscore at its end, is a different kind from the one
// that the prefab editor registers.
void register_list_editors(World& world) {
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_BASE_SKIN_DECOR_GIFT_EDITOR>();
    kinds.add<obj_selected_prefab_skin>();
    kinds.add<obj_planshet_EDITOR>();
    kinds.add<obj_planshet_icon_EDITOR>();
    kinds.add<obj_list_item_sprites_data_>();
    add_room_of<obj_skin_object_EDITOR>(world, rm_skin_editor);
    add_room_of<obj_skin_EDITOR>(world, rm_skin_editor_old);
    add_room_of<obj_planshet_decor_EDITOR>(world, rm_planshet_decor_editor);
    add_room_of<obj_planshet_quest_gift_EDITOR>(world, rm_gift_editor);
}

// `obj_debug_room_loader_controller152` is not the loader controller of the room editor, and it
// has a room of its own.
void register_debug_tools(World& world) {
    KindRegistry& kinds = world.kinds;
    kinds.add<obj_debug_gesture_activator>();
    kinds.add<obj_debug_polygon>();
    kinds.add<obj_debug_polygon155>();
    kinds.add<obj_debug_polygon_substracter>();
    kinds.add<obj_debug_room_btn>();
    kinds.add<Object80>();
    add_room_of<obj_debug_room_controller>(world, rm_debug);
    add_room_of<obj_debug_room_loader_controller152>(world, rm_debug_polygon_substract);
    add_room_of<obj_test_room>(world, rm_test_room, -2);
}

}  // namespace

// The helpers are local to this source, so a new group of editors has to be called from here to be
// registered.
void register_editor(World& world) {
    register_kit(world.kinds);
    register_prefab_editor(world);
    register_room_editor(world);
    register_house_editor(world);
    register_list_editors(world);
    register_debug_tools(world);
}
