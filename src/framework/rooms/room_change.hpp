#pragma once

#include "engine/world/instances.hpp"
#include "framework/rooms/rooms.hpp"

/// The two fades look the same.
enum class Transition { none = -1, fade = 0, push = 1, settings_fade = 2 };

/// The one way to change rooms. With `free` it passes through `rm_free_res`, which releases every loaded image.
void room_goto_ext(Room target, Transition type, bool free);

/// The target of the latest change.
Room room_next_();

/// Carries a change through the free room, and shows the old picture meanwhile.
class obj_free_res : public Instance {
public:
    Room rmm;
    Transition type = Transition::none;

    ~obj_free_res() override;
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    void keep_picture();
};

/// Draws the first frames of a new room over, or beside, the last one of the old.
class obj_swap_room : public Instance {
public:
    Transition type = Transition::fade;
    double pos = 0;
    double anim_sped = 0.1;

    void start();
    void on_room_start() override { has_arrived_ = true; }
    void on_draw() override {}
    void on_post_draw() override;

private:
    void draw_push() const;
    void draw_fade() const;
    void finish();

    bool has_arrived_ = false;
};
