/*
 * Builds the doors and drawers of a holder and runs their swings. A tap flips the state and starts
 * a swing, in which doors that share a slot join. The animation handlers turn the swing into
 * `offset`, from 1 when shut to 0 when open, and settle the door in an idle pose. Each end step
 * puts the door back on its owner, and drawing uses `offset` to show what lies in deep slots.
 */
#include "items/kinds/door.hpp"

#include <algorithm>
#include <utility>

#include "framework/helpers/arrays.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/depth_layers.hpp"
#include "items/kinds/furniture.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr std::string_view anim_opening = "open";
constexpr std::string_view anim_closing = "close";
constexpr std::string_view anim_open = "idle_open";
constexpr std::string_view anim_close = "idle_close";

/// The frames of the two swings that show the same half-open pose.
constexpr double open_stop_cadr = 9;
constexpr double close_stop_cadr = 5;

constexpr double cancel_luft = 25;
constexpr Vec2 neighbour_reach{135, 140};

std::optional<Sound> door_sound(const obj_item& owner, int entry) {
    // Sounds lie in pairs, opening first, so door 2 uses entries 4 and 5. A door beyond the end of
    // the list is silent.
    if (entry < 0 || entry >= std::ssize(owner.doors_sfxs)) return std::nullopt;
    return owner.doors_sfxs[entry];
}

obj_item_door& create_door(obj_item& owner, const DoorData& record) {
    auto& door = instance_create<obj_item_door>(owner.position() + record.offset, owner.depth - 800 + record.index);
    door.parent = owner;
    door.index = record.index;
    door.slots = record.slots;
    door.off = record.offset;
    door.scale.x = door.direct = record.direct;
    door.need_search_neigbor = !record.is_drawer;
    door.need_close_other_drawer = record.is_drawer;
    door.sfx_open = door_sound(owner, 2 * record.index);
    door.sfx_close = door_sound(owner, 2 * record.index + 1);
    door.set_image(loadSprite(record.sprite));
    door.skeleton().set_skin(record.skin);
    // Comes last, as it plays an animation of the picture just set and reads
    // `need_search_neigbor`.
    door.set_state(true);
    return door;
}

}  // namespace

void CreateDoors(obj_item& owner, const std::vector<DoorData>& doors) {
    // The list is emptied before the old doors are destroyed, so it never holds a door on its way
    // out.
    for (obj_item_door* old : std::exchange(owner.list_doors, {})) instance_destroy(old);
    for (const DoorData& record : doors) {
        obj_item_door& door = create_door(owner, record);
        owner.created_items.push_back(door);
        owner.list_doors.push_back(door);
    }
}

bool obj_item_door::covers(int slot) const {
    return array_contains(slots, slot);
}

int obj_item_door::facing() const {
    // A mirrored owner turns its doors round: direct 1 with scale.x -1 gives -1. A door without an
    // owner gives 0 and so matches no neighbour.
    return parent ? direct * sign(parent->scale.x) : 0;
}

obj_item_door* obj_item_door::search_neigbor() const {
    // Neighbours face each other: one to the right must face left while this one faces right,
    // within reach. A side of 0 rules out the door itself and any at the same x.
    return each<obj_item_door>().first_where([&](const obj_item_door& other) {
        const int side = sign(other.x - x);
        return side != 0 && facing() == side && other.facing() == -side &&
               Rect().grown(neighbour_reach).contains(other.position() - position());
    });
}

// Jumps straight to the idle pose, with no swing or sound and without moving partners.
void obj_item_door::set_state(bool shut) {
    closed = shut;
    offset = shut ? 1 : 0;
    skeleton().play(shut ? anim_close : anim_open);
    finish_change();
}

void obj_item_door::change_state(bool propagate) {
    // Must run before `start_swing`, because `closed` still holds the old state here; after it,
    // `closed` means the new one.
    if (closed && need_close_other_drawer) close_other_drawers();
    start_swing(!closed);
    if (!closed && on_open_callback) on_open_callback();
    finish_change();

    const obj_item* owner = parent;
    if (!propagate || !owner) return;
    // Partners are changed without propagating, or two doors sharing a slot would swing each other
    // for ever.
    const int paired_index = swing_partners();
    if (!closed && owner->parent_room && !in_room(rm_room_editor)) {
        check_doors_heart(owner->parent_room->path_to_file, *owner, index, paired_index);
    }
}

void obj_item_door::start_swing(bool shut) {
    const std::string_view swing = shut ? anim_closing : anim_opening;
    skeleton().play(swing);
    closed = shut;
    // A door whose picture is broken has no swing to wait for, and must not stay deaf for ever.
    busy = skeleton().is_playing(swing);
    if (const std::optional<Sound> sound = shut ? sfx_close : sfx_open) snd(*sound);
}

void obj_item_door::close_other_drawers() const {
    if (!parent) return;
    for (obj_item_door* other : parent->list_doors) {
        if (!other || other == this || !other->need_close_other_drawer || other->closed) continue;
        Skeleton& pose = other->skeleton();
        // A drawer caught while opening turns back from about where it is: frame 12 of 30 starts
        // the closing at 18. The frame is read before `start_swing` changes the animation and set
        // after it.
        const double frame = pose.is_playing(anim_opening) ? pose.length() - pose.frame() : 0;
        other->start_swing(true);
        pose.set_frame(frame);
    }
}

void obj_item_door::finish_change() {
    // A door facing a neighbour opens only halfway, so its closing also begins at the half-open
    // frame instead of the fully open one.
    if (need_search_neigbor && search_neigbor()) {
        need_stop_cadr = !closed;
        if (skeleton().is_playing(anim_closing)) skeleton().set_frame(close_stop_cadr);
    }
    // A door held half open was stopped at speed 0 and has to run again.
    animation_speed = 1;
    if (in_lesson(Tutorial::eggs)) advance_tutorial();
}

void obj_item_door::advance_tutorial() {
    // `closed` is already the new state: opening counts only at the fridge step and leads on to
    // the egg, and shutting counts only at the egg step and leads back.
    if (tutorial_step() != (closed ? egg_step::crack_egg : egg_step::open_fridge)) return;
    go_to_tutorial_step(closed ? egg_step::open_fridge : egg_step::crack_egg);
    if (!closed) mt_enable = false;
}

/// Gives the index of the last door that swung along, or -1.
int obj_item_door::swing_partners() const {
    int paired_index = -1;
    for (obj_item_door* other : parent->list_doors) {
        // Sharing one slot is enough. Each partner flips its own state rather than copying this
        // door's.
        if (!other || other == this || std::ranges::find_first_of(slots, other->slots) == slots.end()) continue;
        other->change_state(false);
        paired_index = other->index;
    }
    return paired_index;
}

void obj_item_door::on_animation_update() {
    Skeleton& pose = skeleton();
    // Half a frame of slack catches the pose from 8.5 on. The door then switches to the matching
    // frame of the closing swing and freezes there, and `busy` is cleared here because a frozen
    // swing does not reach its end.
    if (need_stop_cadr && pose.is_playing(anim_opening) && pose.frame() >= open_stop_cadr - 0.5) {
        pose.play(anim_closing);
        pose.set_frame(close_stop_cadr);
        animation_speed = 0;
        need_stop_cadr = busy = false;
    }
    // At frame 6 of 24 an opening door has offset 0.75 and a closing one 0.25. An empty animation
    // counts as finished.
    const double progress = pose.length() > 0 ? pose.frame() / pose.length() : 1;
    if (pose.is_playing(anim_opening)) offset = 1 - progress;
    if (pose.is_playing(anim_closing)) offset = progress;
}

void obj_item_door::on_animation_end() {
    busy = false;
    if (skeleton().is_playing(anim_closing)) {
        skeleton().play(anim_close);
        offset = 1;
        if (on_close_callback) on_close_callback();
    } else if (skeleton().is_playing(anim_opening)) {
        skeleton().play(anim_open);
        offset = 0;
    }
}

void obj_item_door::on_press() {
    if (press_point_) return;
    cleanAvailableButtons();
    press_point_ = mt_mouse();
}

bool obj_item_door::has_strayed() const {
    return press_point_ && at_least(distance(mt_mouse(), *press_point_), cancel_luft);
}

void obj_item_door::on_step() {
    if (!has_strayed()) return;
    press_point_.reset();
    // A press that strays becomes a camera scroll. The door gives up its pointer, and with the
    // press point gone the release is no tap.
    start_camera_scroll(std::exchange(mt_devId_p, no_pointer));
}

void obj_item_door::on_global_release() {
    // Worked out before the press point is cleared. A tap during a swing is dropped.
    const bool is_tap = press_point_ && !has_strayed() && !busy;
    press_point_.reset();
    if (!is_tap) return;
    // A callback replaces the swing, so it has to change the door itself if it should move.
    if (onTapCallback) {
        onTapCallback();
    } else {
        change_state();
    }
}

void obj_item_door::on_end_step() {
    const obj_item* owner = parent;
    if (!owner) return;
    set_position(owner->position() + Vec2{off.x * owner->scale_dir, off.y});
    scale.x = owner->scale.x * direct;
    visible = owner->visible;
    // Needs the owner check above, since `is_cupboard_leaf` reads `parent` unchecked.
    if (is_cupboard_leaf()) keep_clear_of_neighbours(*owner);
}

bool obj_item_door::is_cupboard_leaf() const {
    return !need_close_other_drawer && parent->is_exactly<obj_item_furniture>();
}

/// Cupboards in a row share one depth, and a leaf that swung behind the next one's door could hardly be shut again.
void obj_item_door::keep_clear_of_neighbours(const obj_item& owner) {
    const double front = owner.depth - depth_step;
    // Smaller depths lie in front. With `front` at 500, an open or moving leaf goes to 499 and a
    // shut door 2 returns to 502; a shut one already at 500 or behind stays put.
    if (!closed || busy) {
        depth = front - 1;
    } else if (depth < front) {
        depth = front + index;
    }
}

void obj_item_door::on_draw() {
    draw_self();
    obj_item* owner = parent;
    if (!owner || !owner->data.deep()) return;
    for (const DeepSlot& slot : owner->deep_slots) {
        if (covers(slot.index)) draw_contents(*owner, slot);
    }
}

void obj_item_door::draw_contents(obj_item& owner, const DeepSlot& slot) const {
    const std::vector<obj_item*> contents = owner.items_in_slot(slot.index);
    // Asks for the idle pose rather than `closed`, which flips as soon as the swing starts, while
    // the contents must stay visible until it ends.
    const bool is_shut = skeleton().is_playing(anim_close);
    // The contents draw nothing themselves: their depth decides whether they or the drawer's front get a touch.
    for (obj_item* item : contents) item->depth = depth + (is_shut ? 1 : -1);
    if (is_shut || contents.empty()) return;

    // Only an open or moving door with contents gets this far, so the surface is made on first
    // need and refreshed with the current `offset` before it is drawn.
    if (!slot.deep_surface) owner.surface_init();
    owner.surface_refresh(offset);
    draw_surface(slot.deep_surface, {.at = owner.position() + slot.area.corner()});
}
