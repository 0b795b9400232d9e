/*
 * Makes one instance for each puff, gives it 200 particles at once and lets it destroy itself when
 * none are left.
 */
#include "framework/persistent/dust.hpp"

void obj_dust::on_step() {
    dust_ps.step();
    if (dust_ps.count() == 0) destroy_now();
}

void burst_dust(Vec2 centre, Vec2 size) {
    ParticleType dust_ptype1;
    dust_ptype1.speed = {1, 5};
    dust_ptype1.orientation = {0, 360};
    dust_ptype1.life = {10, 30};
    dust_ptype1.alpha = {1, 1, 0};

    ParticleSystem& dust = instance_create<obj_dust>(centre, -15000).dust_ps;
    // The system carries the centre, so the burst's area is laid around zero.
    dust.position = centre;
    dust.burst(dust_ptype1, Rect::centred({}, size), 200);
}
