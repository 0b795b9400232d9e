#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/storage/record.hpp"
#include "engine/world/kind_registry.hpp"
#include "engine/world/population.hpp"
#include "engine/world/room.hpp"
#include "engine/world/view.hpp"

/// The instances, the room that they stand in, and the order of a frame.
/// Kinds use "instances.hpp" and "room.hpp"; this is for the engine and for each subsystem's registration.
class World {
public:
    explicit World(Vec2 window_size);

    KindRegistry kinds;
    Population population;
    View view;

    /// `build` makes what stands in the room. A room that was never added is empty.
    void add_room(Room room, std::function<void()> build, Color background = colors::black);
    std::vector<Room> rooms() const;

    Room room() const { return room_; }
    void request_room(Room room) { next_room_ = room; }
    bool room_is_persistent = false;

    /// The number of the frame that is running, or that ran last.
    std::int64_t frame() const { return frame_; }
    void set_window_size(Vec2 size);

    /// Everything in a frame up to the drawing.
    void step(const std::vector<Record>& service_answers);
    void draw();
    /// Changes the room if that was asked for, and frees what has gone.
    void end_frame();

private:
    struct RoomPlan {
        Room room;
        std::function<void()> build;
        Color background;
    };
    struct SuspendedRoom {
        std::vector<Instance*> instances;
        Rect camera;
        Vec2 interface_size;
        std::int64_t since;
    };

    void ring_alarms();
    void raise_key_events();
    void leave_room();
    void enter_room(Room room);
    void resume(const SuspendedRoom& room);

    std::vector<RoomPlan> plans_;
    std::map<std::string_view, SuspendedRoom> suspended_;
    Room room_;
    std::optional<Room> next_room_;
    Color background_ = colors::black;
    std::int64_t frame_ = 0;
};

World& world();
