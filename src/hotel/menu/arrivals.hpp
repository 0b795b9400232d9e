#pragma once

#include "engine/world/instances.hpp"

/// Cars run from right to left along this line, in front of whoever walks to the door.
inline constexpr double street_y = 565;
inline constexpr double car_depth = -4;
/// Where a car that brings somebody starts to brake.
inline constexpr double braking_x = 782;
/// A car this far beyond an edge of the view is out of sight.
inline constexpr double off_screen = 200;

int random_car_type();
int random_guest_type();

/// The hotel's front door.
class obj_menu_door : public Instance {
public:
    /// Only a door that rests closed opens.
    void open();
    void close();

    void on_create() override;
    void on_animation_end() override;
    void on_draw() override;

private:
    Image porch_;
};

/// Somebody who comes by car and walks into the hotel. While aboard they are invisible, and the car draws them.
class MenuRider : public Instance {
public:
    int type = 0;

    void dress_as(int guest_type);
    void start_walking();
    virtual void get_out() { visible = true; }

    void on_step() override;

protected:
    virtual void on_reach_door() {}
    /// It has just been destroyed.
    virtual void on_inside() {}

private:
    double spd = 0;
    bool go_in = false;
};

/// A guest. The first to come opens the door; the last closes it and gives the screen back to the player.
class obj_menu_guest_pers : public MenuRider {
public:
    void get_out() override;

protected:
    void on_reach_door() override;
    void on_inside() override;
};

/// The rider of a passing car, who waits in the street until the door opens.
class obj_menu_driver : public MenuRider {};

/// A car with a rider. It has no motion of its own.
class obj_menu_car : public Instance {
public:
    /// Null once they are out.
    Ref<MenuRider> pers;

    void car_init(int car_t, int pers_t);
    void move(double new_x);
    void out();

    void on_destroy() override { instance_destroy(pers); }
    void on_step() override;
    void on_draw() override;

protected:
    virtual MenuRider& create_rider();
    virtual void draw_chauffeur() const {}
    Vec2 seat() const;

private:
    bool _sound_played = false;
};

/// Pulls up at the door, lets its guest out and drives on.
class obj_menu_guest_car : public obj_menu_car {
public:
    void on_create() override { chauffeur_type_ = random_guest_type(); }
    void on_step() override;

protected:
    MenuRider& create_rider() override;
    void draw_chauffeur() const override;

private:
    static constexpr double cruising_speed = 10;

    double cur_speed = cruising_speed;
    double targ_speed = cruising_speed;
    int chauffeur_type_ = 0;
};

/// Whether a guest of that type is in a car or on the way to the door.
bool is_guest_arriving(int guest_type);
