/*
 * Keeps the floor's catalogue in step with its stock and turns a dropped icon into a real item.
 * The list is read with its current counts and handed to the tablet; a drop makes the item first,
 * then lets the room, the guest or destruction decide its fate. Stock is taken only when the item
 * stays, after which the list is read and shown anew. A screen asked for while the tablet slides
 * shut is remembered, and made when the tablet reports that it is closed.
 */
#include "hotel/tablet/decor_spawner.hpp"

#include "engine/world/view.hpp"
#include "framework/saves/file_names.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/depth_layers.hpp"
#include "items/placement/placement.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/records/list_records.hpp"
#include "items/spawning.hpp"
#include "items/upcalls.hpp"

namespace {

bool is_on_guest(Vec2 point) {
    const Instance* guest = the(Kind::named("obj_pers"));
    return guest && guest->box_contains(point);
}

bool is_only_copy(const obj_item& item) {
    return !each<obj_item>().first_where(
        [&](const obj_item& other) { return &other != &item && other.data.path() == item.data.path(); });
}

/// Saved while still in flight, since the stock that it leaves is saved at once too.
void move_in(obj_item& item) {
    item.parent_room = item.parent->parent_room;
    if (item.parent_room) item.parent_room->_add_instance_to_objs(item);
    item.save_room();
}

}  // namespace

void obj_decor_spawner_controller::on_create() {
    if (!the<camera>()) instance_create<camera>({}, 0);

    // Both fields below must be filled before the tablet's `init` runs, since that picks its
    // buttons and ribbon by `is_spawner`.
    tablet = instance_create<obj_planshet>({}, decorating_tool_depth);
    tablet->spawner = this;
    tablet->is_spawner = true;
    update_planshet();
    // Behind all else on the interface layer.
    keep_to_edges(&instance_create<obj_planshet_return_indicator>({view().interface_size.x / 2, -64}, 15005), {0.5, 0});
}

void obj_decor_spawner_controller::get_avaiable_items() {
    list = read_list_file(default_catalogue_file).list("data");
    for (int index = 0; index < list.size(); ++index) {
        list[index].record().set("_count", catalogue_count(path_of(index)));
    }
}

void obj_decor_spawner_controller::update_planshet() {
    get_avaiable_items();
    tablet->show_entries(list);
}

bool obj_decor_spawner_controller::spawn(int index, Vec2 at) {
    obj_item* item = spawn_item(path_of(index), GUI_to_standard_coords(at));
    if (!item) return false;
    item->depth = dragged_item_depth;
    positionate_v2(*item);
    if (item->parent) move_in(*item);

    if (tutorial_over() && is_on_guest(item->position())) {
        if (give_item_to_guest(*item)) item->mt_enable = false;
    } else if (item->parent) {
        if (item->data.has_tag("painting")) judge_activity_wish("picture");
    } else {
        // Leaving here skips `take_out_of_stock`, so the count, the wish list and the icons stay
        // as they were.
        item->destroy_now();
        return false;
    }
    take_out_of_stock(index, *item);
    return true;
}

// The item must already exist, as it is compared with the others. The refresh comes after both
// uses of `index`, because it replaces `list`.
void obj_decor_spawner_controller::take_out_of_stock(int index, const obj_item& item) {
    removeItemDataFromPlanshet(list[index]);
    if (is_only_copy(item)) set_wish_list_done(current_suite(), path_of(index), true);
    update_planshet();
    send_event("other", "tablet", "drag_item_out");
}

void obj_decor_spawner_controller::open_when_closed(Kind screen, double screen_depth) {
    if (!tablet->is_open && !tablet->busy) {
        // `is_open` turns false only when the slide ends, so open and busy together mean sliding
        // shut. A tablet that is open at rest, or still opening, drops the request.
        instance_create(screen, {}, screen_depth);
    } else if (tablet->is_open && tablet->busy) {
        obj_to_spawn = screen;
        depth_to_spawn = screen_depth;
    }
}

void obj_decor_spawner_controller::closing(bool /*commit*/) {
    send_event("other", "tablet", "close");
}

void obj_decor_spawner_controller::closed() {
    // The stored kind is emptied before the screen is made, so one request gives one screen.
    if (obj_to_spawn) instance_create(std::exchange(obj_to_spawn, {}), {}, depth_to_spawn);
}
