/*
 * Keeps one instance alive across rooms to load the shared maps, watch the connection and count
 * the steps since a room began. That count tells other code whether a room is still settling. The
 * suite's menu picture is made here as well, from the present view.
 */
#include "framework/persistent/persistent_services.hpp"

#include <fmt/core.h>

#include "engine/core/system.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/images/screenshots.hpp"
#include "framework/saves/hotel_state.hpp"

namespace {

constexpr int network_alarm = 0;

Record load_small_map(std::string_view path) {
    // A map that cannot be read becomes an empty record, so the globals hold a record in either
    // case.
    return storage().read_map(path).value_or(Record());
}

}  // namespace

void obj_persistent_debug::on_create() {
    persistent = mt_global = mt_right = true;
    global().interact_map = load_small_map("misc/interact_map.json");
    global().door_open_map = load_small_map("misc/door_open_map.json");
    global().room_exit_coords_map = load_small_map("misc/room_exit_coords_map.json");
    // Called directly so that the connection is known from the start; the call also sets the alarm
    // that repeats the check.
    on_alarm(network_alarm);
    start_developer_tools();
}

void obj_persistent_debug::on_room_start() {
    // A persistent room does not restart the count, so coming back to it does not count as
    // settling.
    if (!is_room_persistent()) counter = 0;
    // The tutorial switches every target off, and this is the only one to outlive the room.
    mt_enable = true;
}

void obj_persistent_debug::on_alarm(int) {
    global().is_network_connected = services().device.online;
    alarm[network_alarm] = seconds(3.5);
}

void obj_persistent_debug::on_step() {
    // The count stops at one above `max_count`, the first value at which the room no longer counts
    // as settling.
    if (counter <= max_count) ++counter;
    if (on_desktop()) step_developer_tools();
}

bool is_room_settling() {
    const obj_persistent_debug* keeper = the<obj_persistent_debug>();
    return keeper && keeper->counter <= obj_persistent_debug::max_count;
}

void create_screanshot_current_position() {
    constexpr Vec2 area{1024, 498};
    constexpr double picture_width = 247;
    const Vec2 centre{global().view_x + global().game_width / 2 + 2, room_centre.y};
    // The scale is 247 / 1024, about 0.241, which makes the picture 247 by 120 after rounding.
    const Image picture = make_room_screenshot(area, picture_width / area.x, centre);
    picture.save_png(fmt::format("menu/screen_{}.png", current_suite()));
}
