#pragma once

#include <string>

// The older version kept the player's rooms under "rooms/". They are now "saved/rooms/", beside "default/rooms/".
// A file whose copying fails is never deleted.

/// Drops each of the older copies that hides a shipped file of the same name.
void drop_legacy_room_copies();

/// Fills "saved/rooms/" with the older copies where there are any, and else with the default layouts, which are
/// saved with the frame.
void make_player_room_copies();
/// Makes up for those that are not there, as after a first start on a full disk.
void make_missing_room_copies();
/// Makes the player's copy of one room afresh, as for a missing one. `file` is the name under "saved/".
bool restore_room_copy(const std::string& file);

/// Whether a room patch, by its number from 0, has been applied to the player's rooms or was never needed.
bool is_room_patch_applied(int patch);
void mark_rooms_patched(int patch_count);
