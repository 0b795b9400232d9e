#include "framework/persistent/dust.hpp"

void obj_dust::on_step() {
    dust_ps.step();
    if (dust_ps.count() == 0) destroy_now();
}

void burst_dust(Vec2 centre, Vec2 size) {
    ParticleType puff;
    puff.speed = {1, 5};
    puff.orientation = {0, 360};
    puff.life = {10, 30};
    puff.alpha = {1, 1, 0};

    ParticleSystem& dust = instance_create<obj_dust>(centre, -15000).dust_ps;
    dust.position = centre;
    dust.burst(puff, Rect::centred({}, size), 200);
}
