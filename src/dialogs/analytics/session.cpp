/*
 * Sends the events that follow one launch through its rooms. Creation reports the launch and sets
 * an alarm that sets itself again whenever it goes off. Entering a room reports it and, the first
 * time, saves it as discovered; leaving reports the length of the stay. `time_in_room` grows with
 * the steps, so leaving has to read it before clearing it. The free room is skipped on both sides.
 */
#include "dialogs/analytics/session.hpp"

#include "engine/core/clock.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/upcalls.hpp"
#include "hotel/floor/floor_scene.hpp"

namespace {

constexpr std::string_view discovered_rooms_file = "misc/discovered_rooms.map";
constexpr int heartbeat_alarm = 0;
constexpr int heartbeat = seconds(10);

void report_funnel(const std::string& room, std::string_view moment) {
    send_event("funnel", room, moment, std::ceil(game_clock().milliseconds() / 60'000));
}

}  // namespace

void DiscoveredRooms::load() {
    const Record saved = load_struct(discovered_rooms_file).value_or(Record());
    // Only a save that holds a "rooms" record is taken over; otherwise `data` stays as it was.
    if (saved["rooms"].is_record()) data = saved;
    data.set("file_name", discovered_rooms_file);
}

void DiscoveredRooms::discover_room(const std::string& name) {
    data.ensure_record("rooms").set(name, 1);
    save_struct(data, discovered_rooms_file);
    send_event("discovered", name);
}

void obj_metrica_controller::on_create() {
    persistent = true;
    alarm[heartbeat_alarm] = heartbeat;
    send_event("new_session");
    send_event("session_numb", global().run_count);
    discovered_struct.load();
}

void obj_metrica_controller::on_alarm(int) {
    send_event("session");
    send_event("10_counter", room_get_name_ext(current_room()));
    alarm[heartbeat_alarm] = heartbeat;
}

void obj_metrica_controller::on_room_start() {
    if (in_room(rm_free_res)) return;
    const std::string room = room_get_name_ext(current_room());
    report_funnel(room, "enter");
    ++visited_room_counter;
    if (!discovered_struct.check_discover(room)) discovered_struct.discover_room(room);
}

void obj_metrica_controller::on_room_end() {
    if (in_room(rm_free_res)) return;
    const std::string room = room_get_name_ext(current_room());
    // Rounds up, so a heartbeat that has only begun counts. If a heartbeat were 600 steps, 600
    // would give 1 and 601 would give 2.
    const int heartbeats_begun = (time_in_room + heartbeat - 1) / heartbeat;
    send_event("user_flow", global().run_count, visited_room_counter, room, heartbeats_begun);
    time_in_room = 0;
    report_funnel(room, "end");
}

void obj_metrica_controller::no_fill(std::string_view kind) {
    send_event("ads_counter", "no_fill", kind);
}

// One moment sends two events: the first carries the running count, the second a constant "tick".
void obj_metrica_controller::report_ad(std::string_view moment, int count) {
    send_event("ads_counter", moment, count);
    send_event("ads_counter", moment, "tick");
}
