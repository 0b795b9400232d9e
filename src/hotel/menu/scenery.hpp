#pragma once

#include <vector>

#include "engine/world/instances.hpp"

class obj_screen_locker;

/// Draws a wide picture, and mirrored copies side by side as far as the view reaches.
void draw_across_view(Image picture, Vec2 centre);

/// The day sky behind the menu. It lasts the whole run, and gets the back key when nobody else asks for it.
class obj_bg : public Instance {
public:
    void on_create() override;
    void on_room_start() override;
    void on_back_key() override;
    void on_draw() override;
};

/// The run's one set of clouds, which drifts only while the menu is shown.
class Clouds {
public:
    Clouds();
    void drift();
    void draw() const;

private:
    struct Cloud {
        Vec2 at;
        double spd;
        /// Which of the two pictures.
        int spr;
        /// -1 mirrors it.
        double scl;
    };

    std::vector<Cloud> clouds;
};

/// A wheel that turns about a point below the screen, with the night on one side and the sun on the other.
class obj_menu_night_sky : public Instance {
public:
    /// One full turn, during which nothing can be touched. Ignored while one is under way.
    void change_day();
    bool is_changing() const;

    void on_create() override;
    void on_key_pressed(Key key) override;
    void on_step() override;
    void on_draw() override;
    void on_draw_gui() override;

private:
    Image spr_sun;
    Ref<obj_screen_locker> scr_lock;
};

/// In front of the street and its cars.
class obj_menu_trees : public Instance {
public:
    void on_create() override;
    void on_draw() override { draw_across_view(image(), position()); }
};
