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

/// From now on that finger scrolls the floor.
void start_camera_scroll(int pointer);
/// Scrolls the floor while something held, which spans from `left` to `right`, is at an edge of the view. What was
/// picked up there has to leave the edge first.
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
/// Fills the decor tablet anew from the stock.
void rebuild_catalogue();
/// Closes the decor tablet if it rests open, and turns it back if it is sliding open.
void put_decor_tablet_away();
/// Creates the painting game or the skin changer: now, or once a closing decor tablet has closed.
void open_decorating_tool(Kind tool, double depth);

/// Adds one of that skin to the stock, and tries it on. Gives its prefab path.
std::string grant_skin(Instance& skin_changer, int index);
/// The entry of the decor spawner's list itself; null outside the list.
Value catalogue_entry(Instance& decor_spawner, int index);
/// Takes the entry's item out of stock, and puts it near that point of the interface layer.
void spawn_catalogue_entry(Instance& decor_spawner, int index, Vec2 at);
/// Adds one to a catalogue icon's count and redraws its badge.
void raise_icon_count(Instance& icon);
/// The tablet that the icon lies on, and that tablet's ribbon.
std::vector<Instance*> tablet_parts_of(Instance& icon);

/// Round each of the floor's fixed controls that shows, in the room: the catalogue's ribbon, the home and zoom buttons,
/// the coin counter, the day bar and the mood gauge.
std::vector<Rect> fixed_control_boxes();

// Household

/// Has every fridge look again, in the next frame, whether it should offer a restock.
void recheck_fridges();
/// Whatever stocks that food starts the wait for more.
void tell_spawners_item_is_gone(obj_item& item);

// Guests

/// Whether the guest is pressed or dragged.
bool is_guest_touched();
/// Whether the guest is in the posture of being carried.
bool is_guest_carried();
/// False when the guest refuses the item, and so has put it down already.
bool give_item_to_guest(obj_item& item);
/// Raises the guest's mood, with hearts that burst from that point.
void spawn_hearts_at(int count, Vec2 at);
/// Does not save.
void add_coins(int count);
/// Changes the first entry for that prefab that is not marked so yet, and rewards the player for one done.
void set_wish_list_done(int suite, std::string_view prefab_path, bool done);
/// Drops the present wish for another.
void change_guest_wish();

/// The player has done this: if it answers the present wish, the guest is pleased.
void judge_activity_wish(std::string_view activity);
void judge_skin_wish(std::string_view sprite_path);
void judge_paint_wish(std::string_view paint_set, int color);

/// The step within the present lesson (see tutorial_steps.hpp); -1 off the floor.
int tutorial_step();
void set_tutorial_step(int step);
/// The present step's hint comes after so many frames; `Alarm::off` holds it back.
void set_tutorial_hint_timer(int frames);
bool is_tutorial_hint_timer_set();
/// Fades out every pointing hand.
void help_hide();
