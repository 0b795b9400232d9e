#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.hpp"
#include "engine/world/instance.hpp"
#include "framework/upcalls.hpp"

class obj_item;

// What items need of later subsystems, which define it. Each does nothing when what it speaks to is not in the room.

// Hotel

/// Hands a pointer to the floor camera's `start_scroll`.
void start_camera_scroll(int pointer);
/// The floor camera's `check_scroll_room`, for something held that spans from `left` to `right`.
void scroll_camera_at_edges(double left, double right, bool& pickuped_in_scroll_zone);
/// Stops the camera's drag, and glides it until `x` stands at four fifths of the view's width.
void glide_camera_beside_tablet(double x);
/// A door was opened: its first time earns a heart. `paired_index` is the door that swung with it, or -1.
void check_doors_heart(std::string_view room_path, const obj_item& owner, int index, int paired_index);

/// The return box, and the decor tablet while it rests open. Empty without a decor tablet.
std::vector<Instance*> catalogue_drop_targets();
/// On the interface layer: 150 to each side of the return box's start, from the top to 25 below where it slides to.
std::optional<Rect> return_box_zone();
/// The return box comes down, and goes back up.
void start_return_box_signal();
void end_return_box_signal();
/// The decor spawner's `update_planshet`.
void rebuild_catalogue();
/// Closes the decor tablet if it rests open, and turns it back if it is sliding open.
void put_decor_tablet_away();
/// Creates the painting game or the skin changer: now, or once a closing decor tablet has closed.
void open_decorating_tool(Kind tool, double depth);

/// The skin changer's `reward_skin` and then its `change_skin`. Gives that skin's prefab path.
std::string grant_skin(Instance& skin_changer, int index);
/// The entry of the decor spawner's list itself; null outside the list.
Value catalogue_entry(Instance& decor_spawner, int index);
/// The decor spawner's `spawn`, at a point of the interface layer.
void spawn_catalogue_entry(Instance& decor_spawner, int index, Vec2 at);
/// Adds one to a catalogue icon's count and redraws its badge.
void raise_icon_count(Instance& icon);
/// The tablet that the icon lies on, and that tablet's ribbon.
std::vector<Instance*> tablet_parts_of(Instance& icon);

// Household

/// Has every fridge look again, in the next frame, whether it should offer a restock.
void recheck_fridges();
/// Calls `destroyed` on every food spawner.
void tell_spawners_item_is_gone(obj_item& item);

// Guests

/// Whether the guest is pressed or dragged.
bool is_guest_touched();
/// Whether the guest is in the posture of being carried.
bool is_guest_carried();
/// The guest's `give_item`. A guest who refuses has put the item down already.
bool give_item_to_guest(obj_item& item);
/// The guest's `spawn_hearts`, with no lift.
void spawn_hearts_at(int count, Vec2 at);
/// Does not save.
void add_coins(int count);
/// Changes the first entry for that prefab that is not marked so yet, and rewards the player for one done.
void set_wish_list_done(int suite, std::string_view prefab_path, bool done);
/// The scenario controller's `change_wish`.
void change_guest_wish();

/// The scenario controller's `check_scen`, for these three kinds of wish.
void judge_activity_wish(std::string_view activity);
void judge_skin_wish(std::string_view sprite_path);
void judge_paint_wish(std::string_view paint_set, int color);

/// The scenario controller's `stage_ftue`; -1 without a controller.
int tutorial_step();
void set_tutorial_step(int step);
/// Sets its hint timer, which `Alarm::off` stops.
void set_tutorial_hint_timer(int frames);
bool is_tutorial_hint_timer_set();
/// Fades out every pointing hand.
void help_hide();
