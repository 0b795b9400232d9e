/*
 * Gives developers on desktop an overlay of live values, names of the instances under the pointer,
 * a help page and keys that jump between rooms. The shared editor mode flag decides whether the
 * overlay and the pointer's coordinates are drawn. Values are registered once as functions and
 * called again in every drawing of the overlay. Key presses act at once, while an inspection is
 * noted first and carried out in the next step.
 */
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/services/services.hpp"
#include "engine/world/view.hpp"
#include "framework/images/fonts.hpp"
#include "framework/persistent/debug_data.hpp"
#include "framework/persistent/help_text.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/touch/dispatcher.hpp"

namespace {

constexpr std::pair<Key, Room> scene_keys[] = {
    {Key::f1, rm_room_editor},
    {Key::f2, rm_editor_objects},
    {Key::f4, rm_debug_room_loading},
    {Key::f5, rm_debug_polygon_substract},
    {Key::f6, rm_debug},
};

void toggle_editor_mode() {
    debug_data().editor_mode = !in_editor_mode();
    // Runs after the flag has flipped, so that every present instance takes the new state.
    for (Instance& instance : each<Instance>()) instance.debug = in_editor_mode();
}

void name_instances_at(Vec2 point) {
    std::vector<Instance*> found = each<Instance>().where([&](const Instance& one) { return one.box_contains(point); });
    // The instance whose position is nearest to the point is named first; equal distances keep
    // their order.
    std::ranges::stable_sort(found, {}, [&](const Instance* one) { return distance(one->position(), point); });
    std::string names;
    for (const Instance* instance : found) names += (names.empty() ? "" : "\n") + instance->kind_name();
    prompts().message(names);
}

}  // namespace

void obj_persistent_debug::add_data_to_debug(std::string name, std::function<std::string()> value) {
    // A value added under a name already in use replaces the earlier one.
    debug_map[std::move(name)] = std::move(value);
}

void obj_persistent_debug::start_developer_tools() {
    debug_data().update();
    add_data_to_debug("debug_data Data", [] { return debug_data().toString(); });
    text_help = load_help_text();
}

void obj_persistent_debug::step_developer_tools() {
    depth = -5000;
    // The size is refreshed only while the overlay can show it.
    if (in_editor_mode()) debug_data().update();

    // The exchange comes first so that the request is used up even when a touch target has claimed
    // the press; such an inspection is dropped, not put off.
    if (std::exchange(is_inspection_due_, false) && !the<obj_mtPool>()->is_press_claimed()) {
        // With shift held the point is taken on the interface, otherwise in the room.
        name_instances_at(shift_held() ? pointer_on_interface() : pointer_in_room());
    }
}

void obj_persistent_debug::on_key_pressed(Key key) {
    if (key == Key::e) toggle_editor_mode();
    if (key == Key::digit8) resize_window({960, 640});

    // Only its own button takes the item that is being edited back to the room editor.
    if (in_room(rm_editor_object_in_room)) return;
    if (key == Key::r) restart_room();
    // While this flag is set, only F1 and Escape change to another room. Returning early also
    // keeps F1 from being looked up in the scene table as well.
    if (have_peristent) {
        if (key == Key::f1 || key == Key::escape) return_to_room_editor();
        return;
    }
    for (const auto& [scene_key, scene] : scene_keys) {
        if (key == scene_key) room_goto_ext(scene, Transition::fade, true);
    }
}

void obj_persistent_debug::return_to_room_editor() {
    // Cleared on the way back, so that the scene keys work again in the editor.
    have_peristent = false;
    // The waiting editor still shows its images.
    room_goto_ext(rm_room_editor, Transition::fade, false);
}

void obj_persistent_debug::on_draw_end() {
    if (!in_editor_mode()) return;
    // The room's coordinates serve both as the text and as its place, 25 units above the pointer.
    const Vec2 mouse = pointer_in_room();
    draw_text(Font3, fmt::format("[ {},{} ]", number_text(mouse.x), number_text(mouse.y)),
              {.at = mouse - Vec2{0, 25}, .tint = colors::black}, centred_text);
}

void obj_persistent_debug::on_draw_gui() {
    if (in_editor_mode()) draw_overlay();
    // The help needs no editor mode and comes after the overlay, so that it covers it.
    if (key_held(Key::tab)) {
        draw_rect(Rect::at({}, room_size), colors::grey, 0.99);
        draw_text(Font3, text_help, {.scale = both(0.8)});
    }
}

void obj_persistent_debug::draw_overlay() const {
    std::string text;
    // Calling each function here keeps the lines current; the line break goes before every entry
    // but the first.
    for (const auto& [name, value] : debug_map) text += (text.empty() ? "" : "\n") + name + " : " + value();
    // These two editors have their files and buttons in the corner.
    const Vec2 corner{in_room(rm_editor_objects) || in_room(rm_room_editor) ? 300.0 : 0.0, 0};
    // The backing is measured from the finished text, so it grows with the entries.
    draw_rect(Rect::at(corner, text_size(Font3, text)), colors::black, 0.75);
    draw_text(Font3, text, {.at = corner});
}
