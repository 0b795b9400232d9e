#pragma once

#include "framework/touch/touch_target.hpp"

/// The music's volume. It stands at the left end of its track, is heard while it is dragged and saved when let go.
class obj_music_volume : public mtObj {
public:
    /// Where the knob stands at that volume.
    Vec2 knob_at(double volume) const { return {x + image().width() * volume, y}; }

    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_global_release() override;
    void on_draw() override;

private:
    /// A finger holds it.
    bool l_pr = false;
};
