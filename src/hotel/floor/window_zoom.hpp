#pragma once

#include "engine/graphics/image.hpp"
#include "engine/world/instances.hpp"

class obj_screen_locker;

/// A suite's window in the facade, and the part of the suite that it shows.
inline constexpr Vec2 suite_window_size{247, 120};

/// The menu as it stood when a window was tapped, with that window cut out and the origin in its middle.
struct ZoomPictures {
    Image menu_trans_spr_0;
};

enum class Zoom { into_suite = 1, out_to_menu = -1 };

/// The flight through a suite's window. It outlives the room change and blocks every touch. The way in is started
/// along with that change; the way out ends by making it.
class obj_menu_transition : public Instance {
public:
    explicit obj_menu_transition(Zoom direction = Zoom::into_suite);

    void on_create() override;
    void on_step() override;
    void on_post_draw() override;
};
