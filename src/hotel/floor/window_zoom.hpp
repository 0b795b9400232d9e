#pragma once

#include "engine/graphics/image.hpp"
#include "engine/world/instances.hpp"

class obj_screen_locker;

inline constexpr Vec2 suite_window_size{247, 120};

/// Pictures of the menu, at the game's size. They outlast the room changes on the way to a suite and back.
struct ZoomPictures {
    /// As it stood when a window was tapped, until the flight sets off.
    Image appl_surf_spr;
    /// With that window cut out, and the origin in its middle: for the next flight, and for the one after it.
    Image menu_trans_spr_0;
    Image menu_trans_spr_1;
};

enum class Zoom { into_suite = 1, out_to_menu = -1 };

/// The flight through a suite's window. It outlives the room change and blocks every touch. The way in is started
/// along with that change; the way out ends by making it.
class obj_menu_transition : public Instance {
public:
    explicit obj_menu_transition(Zoom direction = Zoom::into_suite);

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_post_draw() override;

private:
    void arrive_in_suite();
    void arrive_in_menu();

    Zoom direc;
    /// 0 in the street, 1 when the suite fills the screen, and 1.5 when the facade has faded.
    double trans_count;
    double trans_spd;
    /// The progress that this frame shows.
    double shown_;
    /// Steps to rest in the street before the menu takes over.
    int delay = 2;
    /// Its sound has been played.
    bool _sound = false;
    Ref<obj_screen_locker> scr;
};
