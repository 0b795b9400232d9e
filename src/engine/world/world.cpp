/*
 * Runs the world frame by frame: step raises the events, draw shows the result, and end_frame
 * changes the room. A room asked for during a frame waits in next_room_ until end_frame, so no
 * event is cut short by the change. Leaving a room either removes its non-persistent instances or
 * sets them aside under the room's name, to be resumed on return. Alarms are due at numbers of
 * frame_, which step advances.
 */
#include "engine/world/world.hpp"

#include <algorithm>
#include <utility>

#include "engine/graphics/graphics.hpp"
#include "engine/input/desktop.hpp"

namespace {

void raise_drawing(const Walk<Instance>& instances, void (Instance::*handler)()) {
    for (Instance& instance : instances) {
        if (instance.visible) (instance.*handler)();
    }
}

}  // namespace

World::World(Vec2 window_size) : view{Rect::at({}, room_size), room_size, room_size, window_size} {
    // The port starts at the room's size only to give it that shape; this scales it to the window.
    view.fit_port();
}

void World::add_room(Room room, std::function<void()> build, Color background) {
    // Adding a room again replaces its plan, so no room is listed twice.
    std::erase_if(plans_, [&](const RoomPlan& plan) { return plan.room == room; });
    plans_.push_back({room, std::move(build), background});
}

std::vector<Room> World::rooms() const {
    std::vector<Room> rooms;
    for (const RoomPlan& plan : plans_) rooms.push_back(plan.room);
    return rooms;
}

void World::set_window_size(Vec2 size) {
    // A side of 0 would shrink the port to nothing, and the next fit_port would divide by that.
    if (size == view.window_size || size.x < 1 || size.y < 1) return;
    view.window_size = size;
    view.fit_port();
    for (Instance& instance : population.everyone()) instance.on_window_resize();
}

void World::step(const std::vector<Record>& service_answers) {
    // Counted first, so an alarm due at the new number rings within this step.
    ++frame_;
    for (const Record& answer : service_answers) {
        for (Instance& instance : population.everyone()) instance.on_service_answer(answer);
    }
    for (Instance& instance : population.everyone()) instance.on_begin_step();
    ring_alarms();
    raise_key_events();
    for (Instance& instance : population.everyone()) instance.on_step();
    for (Instance& instance : population.everyone()) instance.advance_motion();
    for (Instance& instance : population.everyone()) instance.on_end_step();
}

void World::ring_alarms() {
    for (Instance& instance : population.everyone()) {
        for (int index = 0; index < std::ssize(instance.alarm); ++index) {
            // Whether the instance is alive is asked for each alarm, since the handler of an
            // earlier one may have destroyed it.
            if (instance.alarm[index].due_ > frame_ || !instance.is_alive()) continue;
            // Switched off before the handler runs, so that the handler can set the same alarm
            // again.
            instance.alarm[index] = Alarm::off;
            instance.on_alarm(index);
        }
    }
}

void World::raise_key_events() {
    // A copy, since a handler that opens a blocking prompt lets the input move on.
    for (const Key key : std::vector(input().changed_keys())) {
        for (Instance& instance : population.everyone()) {
            if (key_pressed(key)) instance.on_key_pressed(key);
            if (key_released(key)) instance.on_key_released(key);
        }
    }
}

void World::draw() {
    const Walk<Instance> instances = population.sorted_by_depth();
    graphics().set_window_size(view.window_size);
    graphics().set_port_size(view.port_size);
    raise_drawing(instances, &Instance::on_pre_draw);

    graphics().begin_room_pass(view.camera, background_);
    raise_drawing(instances, &Instance::on_draw);
    // A second walk, so that this lies over everything that on_draw drew.
    raise_drawing(instances, &Instance::on_draw_end);

    graphics().begin_window_pass();
    raise_drawing(instances, &Instance::on_post_draw);

    graphics().begin_interface_pass(view.interface_size);
    raise_drawing(instances, &Instance::on_draw_gui);
}

void World::end_frame() {
    // The request is cleared before the change, so a room asked for while leaving or entering is
    // kept for the next end_frame.
    if (const std::optional<Room> next = std::exchange(next_room_, std::nullopt)) {
        leave_room();
        population.sweep();
        enter_room(*next);
    }
    population.sweep();
}

void World::leave_room() {
    for (Instance& instance : population.everyone()) instance.on_room_end();

    // Gathered after on_room_end, so what those handlers did to the instances or their persistence
    // counts.
    const auto staying_behind = population.everyone().where([](const Instance& each) { return !each.persistent; });
    if (room_is_persistent) {
        for (Instance* instance : staying_behind) instance->state_ = Instance::State::suspended;
        suspended_[room_.name] = {staying_behind, view.camera, view.interface_size, frame_};
    } else {
        for (Instance* instance : staying_behind) population.remove(*instance);
    }
}

void World::enter_room(Room room) {
    room_ = room;
    graphics().begin_room();
    const auto plan = std::ranges::find(plans_, room, &RoomPlan::room);
    background_ = plan == plans_.end() ? colors::black : plan->background;

    const auto kept = suspended_.extract(room.name);
    // Set before the builder runs, so that the builder can make a new room persistent. A resumed
    // room stays so.
    room_is_persistent = !kept.empty();
    if (room_is_persistent) {
        resume(kept.mapped());
    } else if (plan != plans_.end()) {
        // The builder must not add rooms, since that could move or erase the plan that is being
        // run.
        plan->build();
    }
    for (Instance& instance : population.everyone()) instance.on_room_start();
}

void World::resume(const SuspendedRoom& room) {
    view.camera = room.camera;
    view.interface_size = room.interface_size;
    for (Instance* instance : room.instances) {
        instance->state_ = Instance::State::alive;
        for (Alarm& alarm : instance->alarm) {
            // Time away does not count: an alarm due at frame 130, in a room left at 100 and
            // resumed at 500, becomes due at 530.
            if (alarm.is_set()) alarm.due_ += frame_ - room.since;
        }
    }
}
