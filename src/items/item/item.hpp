#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/sound.hpp"
#include "engine/graphics/surface.hpp"
#include "framework/motion/animation_curve.hpp"
#include "framework/touch/touch_target.hpp"
#include "items/item/item_list.hpp"
#include "items/item_room.hpp"
#include "items/placement/slot_rules.hpp"
#include "items/records/item_data.hpp"

class obj_item_door;
class obj_item_kitchen_interactor;
class obj_item_shadow;

/// A held item is drawn a second time, on the interface layer, so that it shows over the catalogue.
enum class DrawMode { room, interface_copy };

/// A drawer or a basin, whose contents are seen only through a picture that can be cut.
struct DeepSlot {
    int index = 0;
    /// From the item's origin. Like the surface, it is made by `surface_init`.
    Rect area;
    Surface deep_surface;
};

/// Everything in a room, from the floor to a slice of bread. An item lies in at most one slot of one other item, its
/// `parent`, and moves with it. Items are made by `World_SpawnItem`: a kind sets its fields in its constructor, and
/// does in `init` whatever needs the record or the image.
class obj_item : public MovesByCurve<obj_drag_callback> {
public:
    /// When this alarm fires, `place_at_load` runs.
    static constexpr int placement_alarm = 0;
    static constexpr double default_speed = 7;
    /// How far a finger may stray and still tap.
    double cancel_luft = 15;

    // Record and life (item.cpp)

    ItemData data;
    /// What the room file keeps of this very item. It shares its nested records with `data`.
    Record overrided_data;
    Ref<ItemRoom> parent_room;
    /// -1 when it is mirrored.
    int scale_dir = 1;
    /// A skeleton's box, from the position and never scaled.
    std::optional<Rect> anim_bbox_data;
    /// These are destroyed with it.
    std::vector<Ref<Instance>> created_items;
    std::vector<Ref<obj_item_shadow>> shadows;
    std::vector<Ref<obj_item_door>> list_doors;
    /// Door i opens with entry 2i and shuts with the next. Fill it before `init`.
    std::vector<Sound> doors_sfxs;
    /// Set it, and the item goes at its next step.
    bool destroy = false;
    /// It is going because the room is, and so leaves the room's file alone.
    bool is_room_end = false;

    /// Applies `data`. It may run again after the record was edited.
    virtual void init();
    /// The point that must lie in a slot, from the position and mirrored with the item.
    Vec2 furniture_collision_point() const;
    Vec2 contact_point() const { return position() + furniture_collision_point(); }
    /// What items overlap each other by: the skeleton's box if there is one.
    Rect item_box() const { return anim_bbox_data ? anim_bbox_data->moved(position()) : box(); }
    /// Writes a key to both `data` and `overrided_data`, so that it is saved.
    void set_override(std::string_view key, const Value& value);
    void set_date_to_spawn(double date);
    /// Its entry in the file of a room that stands at `origin`.
    Record room_entry(Vec2 origin = {}) const;
    void save_room(const obj_item* exclude = nullptr) const;
    /// Plays a sound that stops when the item goes.
    Voice play_own_sound(Sound sound, bool loop = false);
    std::vector<Voice> sfx_instances;

    // Tree and slots (tree.cpp)

    /// While the item is held or flying this still names the last holder, though it is in none of its lists.
    Ref<obj_item> parent;
    int parent_slot = -1;
    ItemList childs;
    /// Its slots, where they lie in the room.
    std::vector<SlotZone> polygons;
    SlotRules slot_rules;
    /// Where it is carried, from its holder.
    Vec2 offs;
    double offs_depth = -1;
    bool hold_by_pers = false;
    bool is_taked_from_pers = false;
    /// A plate or a pan that has something on it.
    bool is_hold_some = false;

    std::vector<obj_item*> items_in_slot(int slot) const;
    std::vector<obj_item*> children() const;
    /// Depth first.
    std::vector<obj_item*> descendants() const;
    /// Whether `holder` is anywhere up its chain of parents.
    bool lies_within(const obj_item& holder) const;
    /// It lies on its holder: it is neither in a hand nor on its way there.
    bool is_at_rest() const;
    /// The first of its doors that covers the slot.
    obj_item_door* door_over(int slot) const;

    /// Adopts the child into the slot that the child's `parent_slot` names.
    void item_add(obj_item& child);
    /// Takes the child out of its slot, but not out of `childs`.
    void item_remove(obj_item& child);
    /// A child has flown back to where it started.
    virtual void item_return(obj_item& /*child*/) {}
    /// Joins the `childs` and the room of `parent`, and saves the room.
    virtual void on_item_add();
    /// Leaves the `childs` of `parent`.
    void on_item_remove();
    /// Leaves both lists of `parent`, which stays set.
    void leave_holder();
    /// Lays `polygons` out again where the item now stands.
    virtual void update_zone();

    void move_childs();
    /// Has every descendant placed afresh in the next frame.
    void upd_childs();
    void update_childs_hiden();
    void set_hold_by_pers(bool held = true);
    int get_childs_subchilds_count() const;
    /// The front-most depth of the item and its descendants.
    double get_childs_subchilds_max_depth() const;
    bool check_parent_doors_closed() const;

    // Flight (item.cpp). `start_position` is where it was last placed.

    double spd = default_speed;
    int chanel_x = move_channel::glide;
    int chanel_y = move_channel::glide;
    /// The next placement flight is timed by its distance.
    bool stable_curve = false;
    /// Arrival puts the four fields above back.
    bool is_need_reset_chanels = false;
    bool move_to_start = false;
    bool move_to_new_place = false;
    /// The channels' values in the last step of a flight.
    Vec2 curve_info;
    /// Taken back on arrival.
    double start_depth = 0;

    void move_end() override;
    /// Ends a flight before it began: the item is there, and `move_end` has run.
    void arrive_at(Vec2 target);
    /// Stops any flight and leaves its slot.
    void cancel_return();
    /// Jumps into the nearest slot, as when the room is built.
    virtual void place_at_load();

    // Gestures (gestures.cpp, release.cpp)

    /// It cannot be dragged.
    bool is_ignor_moving = false;
    bool can_scroll_room = true;
    bool can_be_added_to_planshet = true;
    /// It is pressed, and the press may yet become a tap, a scroll or a drag.
    bool is_check_draging = false;
    bool taped = false;
    Vec2 press_point;
    /// Frames from a press to the drag, and what is left of them.
    int cancel_time_default = 5;
    int cancel_time = 5;
    /// Picked up at the screen's edge or under the return box, it must leave there before either takes notice.
    bool pickuped_in_scroll_zone = false;
    bool pickuped_in_planshet_indicator_zone = false;

    /// The press.
    virtual void item_tap();
    /// The start of a drag.
    virtual void leftPressedEvent();
    virtual void onTapCallback();
    /// The drop, when neither the catalogue nor the guest takes the item: it flies to a slot.
    void callback_OnDragEnd() override;
    /// Starts this item's drag with the finger that `giver` has.
    void take_finger_from(mtObj& giver);
    /// Ends a press or a drag, and leaves the item where it is.
    void let_go();

    // Acting on each other (interacting.cpp). Any item can be the target of either protocol.

    /// What it can be dropped onto, descendants included.
    std::vector<Kind> objects_allowed_for_action;
    /// The exact kinds of holder whose slots take it.
    std::vector<Kind> objects_allowed_for_holders;
    bool is_busy_variable = false;
    /// It is flying to `action_target`.
    bool move_to_action = false;
    Ref<obj_item> action_target;
    /// Its contact point, not its origin, goes to a target's `get_coords`.
    bool positionate_by_collision_point = true;

    /// Whether this item, being dropped, accepts that target or holder. A plain item accepts none.
    virtual bool is_can_interact(const obj_item& /*target*/) const { return false; }
    /// Whether the dragged item could act on this one or go into it, which earns this one an outline.
    virtual bool check_can_interact(const obj_item& dragged) const;
    /// Held by the guest, shut behind a door, or flagged.
    virtual bool is_busy() const;
    virtual void set_busy(bool busy) { is_busy_variable = busy; }
    virtual void clean() { set_busy(false); }
    /// Where an item that is dropped onto this one lands.
    virtual Vec2 get_coords(const obj_item& /*dropped*/) const { return position(); }
    /// A `DefaultItem_INERACT` item has landed on this one.
    virtual void _he_is_interat_with_me(obj_item& /*dropped*/) {}
    /// A kitchen interactor has landed on this one, and waits for its `action_target_callback`.
    virtual void interact(obj_item_kitchen_interactor& /*source*/) {}
    /// It is about to be thrown away or eaten.
    virtual void on_trash_can_interact() {}
    /// Leaves its slot, reserves the target and flies there; `move_end` sees `move_to_action`.
    void send_to_target(obj_item& target, bool at_once = false);

    // Depth (depth.cpp)

    /// Takes its prefab's level, or its place within its holder; its shadows and doors follow.
    void _get_depth(bool in_holder = false);
    /// Its holder has given it a new depth among its neighbours.
    void depth_updated();

    // Drawing (drawing.cpp, deep_slots.cpp)

    /// False while only its holder's deep slot shows it.
    bool draw = true;
    /// Its action buttons are up.
    bool is_need_overlay = false;
    /// Cleared when the placement marks have drawn its slots, so that the developers' overlay need not.
    bool debug_draw = true;
    /// Slot 0 when the record marks none; they count only when the record is "deep".
    std::vector<DeepSlot> deep_slots;

    void draw_event(DrawMode mode = DrawMode::room);
    /// Right after it has drawn itself, with the position and scale that it was drawn at.
    virtual void onMeDrawed(DrawMode /*mode*/) {}
    /// The outline that marks a possible target, at scale 1. The item keeps it and frees it.
    virtual Image create_outline_spr();
    bool is_deep_slot(int slot) const;
    virtual void surface_init();
    /// Redraws the deep slots, pushed up and cut off by that fraction of their height.
    virtual void surface_refresh(double shut = 0);

    /// Groups of other items that are painted in one sitting with this one.
    virtual std::vector<std::vector<Ref<obj_item>>> etap_painting_instances() const { return {}; }

    void on_press() override { item_tap(); }
    void on_global_release() override;
    void on_alarm(int index) override;
    void on_key_pressed(Key key) override;
    void on_step() override;
    void on_draw() override { draw_event(); }
    void on_draw_end() override;
    void on_draw_gui() override;
    void on_room_end() override;
    void on_destroy() override;

protected:
    virtual Color draw_tint() const { return colors::white; }
    /// The pose that a skeleton's outline is made from.
    virtual std::string_view outline_animation() const { return skeleton().animation(); }
    /// Opens the time in which a press decides what it is.
    void begin_hold();

private:
    void load_image();
    void measure_skeleton();
    void create_slots();
    void create_shadows();
    void sort_contents(const obj_item& newcomer);

    void watch_hold();
    void follow_finger();
    void come_out_of_hiding();
    void finish_tap();
    void drop();
    bool is_over_catalogue() const;
    void watch_return_box();
    void go_into_catalogue();
    bool offer_to_guest();

    void draw_as(DrawMode mode);
    void draw_outline();
    void draw_debug_marks();
    void draw_hold_ring() const;
    void draw_gui_childs();

    std::map<int, ItemList> item_list;
    Image outline_spr;
};

/// The item that the player is dragging, if any.
obj_item* drag_id();

/// Whether a finger is on any item that can be dragged.
bool is_any_item_touched();
