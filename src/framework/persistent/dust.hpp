#pragma once

#include "engine/graphics/particles.hpp"
#include "engine/world/instances.hpp"

/// One puff of dust. It goes with its last particle.
class obj_dust : public Instance {
public:
    ParticleSystem dust_ps;

    void on_step() override;
    void on_draw() override { dust_ps.draw(); }
};

/// Hides a change of looks behind white puffs, over an area of the room and in front of all furniture.
void burst_dust(Vec2 centre, Vec2 size);
