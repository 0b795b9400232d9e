/*
 * Names the rooms as compile-time constants, each with a text equal to its identifier, and tests
 * which one is current. Registration and room changes share these constants, so both sides use the
 * same text.
 */
#pragma once

#include "engine/world/room.hpp"

inline constexpr Room rm_start{"rm_start"};
inline constexpr Room rm_free_res{"rm_free_res"};
inline constexpr Room rm_langSel{"rm_langSel"};
inline constexpr Room rm_menu{"rm_menu"};
inline constexpr Room rm_settings_shop{"rm_settings_shop"};
/// The floor scene, where a suite is played.
inline constexpr Room rm_debug_house_loading{"rm_debug_house_loading"};

// The desktop's editors and debug scenes.
inline constexpr Room rm_room_editor{"rm_room_editor"};
inline constexpr Room rm_editor_objects{"rm_editor_objects"};
inline constexpr Room rm_editor_object_in_room{"rm_editor_object_in_room"};
inline constexpr Room rm_editor_hotel{"rm_editor_hotel"};
inline constexpr Room rm_skin_editor{"rm_skin_editor"};
inline constexpr Room rm_skin_editor_old{"rm_skin_editor_old"};
inline constexpr Room rm_planshet_decor_editor{"rm_planshet_decor_editor"};
inline constexpr Room rm_gift_editor{"rm_gift_editor"};
inline constexpr Room rm_debug{"rm_debug"};
inline constexpr Room rm_debug_room_loading{"rm_debug_room_loading"};
inline constexpr Room rm_debug_polygon_substract{"rm_debug_polygon_substract"};
inline constexpr Room rm_test_room{"rm_test_room"};

// While on_room_end runs this still answers for the room being left; obj_free_res relies on that
// to tell its two departures apart.
inline bool in_room(Room room) {
    return current_room() == room;
}
