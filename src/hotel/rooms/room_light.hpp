#pragma once

#include "engine/world/instance.hpp"

/// What a room's curtains and lamps add up to.
struct LightSources {
    int curtains = 0;
    int closed_curtains = 0;
    /// The sum of the lit lamps' `light_coef`; 1 makes up for one closed curtain.
    double lamplight = 0;
};

/// The shade over a room whose curtains are drawn.
class obj_room_light : public Instance {
public:
    static constexpr double max_light_str = 0.25;

    Rect area;
    /// The shade's opacity now, and the one that it eases towards.
    double cur_light_str = 0;
    double next_light_str = 0;

    /// A room without curtains stays as it is.
    void set_str(const LightSources& sources);
    /// Dark enough to sleep.
    bool is_dark() const { return at_least(cur_light_str, max_light_str); }

    void on_step() override;
    void on_draw() override;
};
