/*
 * Lets the player try skins on one item and then keep or drop the choice. Creation lists the
 * item's skins on a tablet of its own; a pick replaces the previous preview with a new one and
 * hides the real item. When the tablet starts to close, the preview either takes the item's place
 * for good or is destroyed and the item shown again. The icon counts follow the preview at once,
 * while the stored counts are swapped only on acceptance.
 */
#include "hotel/tablet/skin_changer.hpp"

#include "framework/helpers/log.hpp"
#include "framework/persistent/dust.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/paint.hpp"
#include "items/decorating/skins.hpp"
#include "items/kinds/furniture.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/spawning.hpp"
#include "items/tutorial_steps.hpp"

namespace {

void puff(const obj_item& item) {
    burst_dust(item.position(), item.box().size());
}

obj_room_controller* room_of(const obj_item& item) {
    return cast<obj_room_controller>(item.parent_room);
}

}  // namespace

void obj_skin_changer_controller::on_create() {
    object_to_change_skin = selected_skin_change_instance();
    tablet = instance_create<obj_planshet>({}, depth);
    tablet->spawner = this;
    update_planshet();
    // Has to follow `update_planshet`, which finds `own_ind_`.
    my_ind = own_ind_;
}

void obj_skin_changer_controller::update_planshet() {
    list = List();
    if (const obj_item* item = object_to_change_skin) {
        for (const Record& entry : get_avaiable_skins(*item).entries) {
            // The size before the push is the index that this entry is about to get: with two
            // entries already listed, it is 2.
            if (entry.text("_path") == item->data.path()) own_ind_ = list.size();
            list.push_back(entry);
        }
    }
    tablet->show_entries(list);
}

// New icons carry plain stored counts, so the selection has to be applied again. `my_ind` is first
// set back to the own skin, then moved to the one that showed: with own 1 and shown 4, icon 1
// gains a copy and icon 4 loses one. If both are the same, the two changes cancel out.
void obj_skin_changer_controller::icons_rebuilt() {
    if (obj_planshet_icon* own = tablet->icon(own_ind_)) own->visual_selected = true;
    mark_selected(std::exchange(my_ind, own_ind_));
}

/// The icons show the stock as it would be if this skin were kept.
void obj_skin_changer_controller::mark_selected(int index) {
    if (obj_planshet_icon* taken_off = tablet->icon(my_ind)) {
        taken_off->visual_selected = false;
        taken_off->count += 1;
    }
    my_ind = index;
    if (obj_planshet_icon* put_on = tablet->icon(my_ind)) {
        put_on->visual_selected = true;
        put_on->count -= 1;
    }
}

void obj_skin_changer_controller::reward_skin(int index) const {
    if (path_of(index).empty()) return sd("reward_skin_fail");
    _SkinChangeCount(path_of(index), 1);
}

void obj_skin_changer_controller::change_skin(int index) {
    obj_item* item = object_to_change_skin;
    if (!item) return;

    puff(*item);
    // The old preview goes before the new one is made, so two never stand in the same spot.
    instance_destroy(object_to_show_change_skin);
    object_to_show_change_skin = create_preview(index);
    // If no preview could be made, the item itself shows again and the selection falls back to its
    // own entry.
    item->visible = !object_to_show_change_skin;
    mark_selected(object_to_show_change_skin ? index : own_ind_);

    if (in_lesson(Tutorial::skin)) {
        // The expected skin moves the lesson on by one step; any other sends it back to picking.
        go_to_tutorial_step(my_ind == tutorial_skin_entry ? tutorial_step() + 1 : int{skin_step::pick_skin});
    }
}

obj_item* obj_skin_changer_controller::create_preview(int index) const {
    const obj_item& item = *object_to_change_skin;
    // Works on a clone, so the item keeps its own picture and paint in case the change is dropped.
    Record overrides = item.overrided_data.clone();
    overrides.erase("sprite");
    overrides.erase("paint_info");
    obj_item* preview = spawn_item(path_of(index), item.contact_point(), overrides);
    if (!preview) return nullptr;

    // Lines the preview up by where it touches the ground, so skins of different shapes stand on
    // the same spot. With contact at (200, 300) and a collision point of (0, 40), it starts at
    // (200, 260).
    preview->start_position = item.contact_point() - preview->furniture_collision_point();
    preview->set_position(preview->start_position);
    preview->alarm[obj_item::placement_alarm] = Alarm::off;
    preview->parent = item.parent;
    preview->parent_slot = item.parent_slot;
    preview->update_zone();
    if (obj_room_controller* room = room_of(item)) {
        preview->parent_room = room;
        room->_add_instance_to_objs(*preview);
        // Must come before the slot is filled below, or that save would write the preview into the
        // room's file.
        room->set_saved(preview, false);
        room->deactivate_objects_in_room(preview);
    }
    // Last, since settling in a slot saves the room.
    if (item.parent) item.parent->item_add(*preview);
    return preview;
}

void obj_skin_changer_controller::closing(bool commit) {
    send_event("other", "furnitures_actions", "skin_change", commit ? "tap_done" : "tap_close");
    // At once, or the next hand would point into the tablet that is sliding away.
    if (!tutorial_over() && tutorial_step() != skin_step::hearts) {
        help_hide();
        go_to_tutorial_step(first_lesson_step);
    }
    // The tablet destroys itself once its slide has ended, and this controller with it.
    tablet->to_destroy = true;
    if (commit && object_to_change_skin && object_to_show_change_skin) {
        commit_change();
    } else {
        destroy_that();
    }
    // From here on `change_skin` returns at once, so a late call during the slide cannot make
    // another preview.
    object_to_change_skin = nullptr;
}

void obj_skin_changer_controller::commit_change() {
    obj_item& item = *object_to_change_skin;
    obj_item& successor = *object_to_show_change_skin;

    if (obj_room_controller* room = room_of(successor)) {
        room->set_saved(&successor, true);
        room->activate_objects_in_room(&successor);
    }
    item.upd_childs();
    item.destroy_now();

    // One copy of the old skin goes back and one of the new is taken, which the icons have shown
    // since the preview was made.
    SkinUnUseSkin(path_of(own_ind_));
    SkinUseSkin(path_of(my_ind));
    updateChangeSkinInfo(&successor, item.data.path());
    delete_painted_files(item.overrided_data);
}

void obj_skin_changer_controller::destroy_that() {
    instance_destroy(object_to_show_change_skin);
    obj_item* item = object_to_change_skin;
    if (!item) return;
    // The item is hidden only while a preview stands in for it, so closing without having tried a
    // skin raises no dust.
    if (!std::exchange(item->visible, true)) puff(*item);
    if (item->parent_room) item->parent_room->activate_objects_in_room(item);
}

void obj_skin_changer_controller::closed() {
    obj_planshet* catalogue = decor_tablet();
    if (!catalogue) return;
    catalogue->turn_followers(true);

    if (is_tutorial_at(Tutorial::skin, skin_step::hearts)) set_touch_of_all<obj_item_furniture>(false);
}
