/*
 * Scatters particles with randomly picked values, moves them a step at a time and draws them with
 * an alpha that follows their age. Particles without an image share one cloud texture, which is
 * computed at the first burst that needs it and then kept by the system.
 */
#include "engine/graphics/particles.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/texels.hpp"

namespace {

constexpr int cloud_side = 64;

/// A round puff with five smaller ones about its rim.
Bitmap cloud_bitmap() {
    const auto puff = [](Vec2 point, Vec2 centre, double radius) {
        // Rises from 0 at the rim to 1 nine units further in, and the next line smooths both ends.
        // With radius 22, a distance of 17.5 gives a depth of 0.5 and a result of 0.5.
        const double depth = clamp((radius - distance(point, centre)) / 9, 0, 1);
        return depth * depth * (3 - 2 * depth);
    };
    Bitmap bitmap = blank_bitmap(cloud_side, cloud_side, 1);
    std::ranges::fill(bitmap.texels, 255);
    for (int y = 0; y < cloud_side; ++y) {
        for (int x = 0; x < cloud_side; ++x) {
            const Vec2 point = vec2(x, y) - both((cloud_side - 1) / 2.0);
            double clear = 1 - puff(point, {}, 22);
            // Multiplying what each puff lets through blends overlaps without a seam or a sum
            // above 1. The lobes' radii are 17, 16, 15, 17 and 16, so they reach at most 31 from
            // the centre and stay inside the bitmap.
            for (int lobe = 0; lobe < 5; ++lobe) clear *= 1 - puff(point, rotated({14, 0}, 72 * lobe), 17 - lobe % 3);
            bitmap.at(x, y)[3] = static_cast<std::uint8_t>((1 - clear) * 230);
        }
    }
    return bitmap;
}

double pick(ParticleType::Range range) {
    return dice().real(range.low, range.high);
}

double alpha_at(const std::array<double, 3>& alpha, double progress) {
    // Two straight runs that meet at the middle value: for {0, 1, 0}, a progress of 0.75 is
    // halfway through the second run and gives 0.5.
    return progress < 0.5 ? mix(alpha[0], alpha[1], progress * 2) : mix(alpha[1], alpha[2], progress * 2 - 1);
}

}  // namespace

void ParticleSystem::burst(const ParticleType& type, Rect region, int count) {
    if (!type.image && !cloud_) cloud_ = make_texture(cloud_bitmap());
    for (int i = 0; i < count; ++i) {
        const Vec2 at{pick({region.left, region.right}), pick({region.top, region.bottom})};
        const Stamp stamp{at, both(pick(type.size)), pick(type.orientation), type.color};
        const double speed = pick(type.speed);
        const Vec2 velocity = rotated({speed, 0}, pick(type.direction));
        // A life of at least 1 keeps the division in `draw` from being by zero.
        particles_.push_back({type.image, stamp, velocity, type.alpha, std::max(1, to_int(pick(type.life) + 0.5))});
    }
}

void ParticleSystem::step() {
    for (Particle& particle : particles_) {
        particle.stamp.at += particle.velocity;
        ++particle.age;
    }
    // Age stays below life for whatever is left, so the last alpha is approached but not reached:
    // with a life of 30, the last progress drawn is 29/30.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw() const {
    for (const Particle& particle : particles_) {
        Stamp stamp = particle.stamp;
        stamp.at += position;
        stamp.alpha = alpha_at(particle.alpha, static_cast<double>(particle.age) / particle.life);
        if (particle.image) {
            draw_image(particle.image, stamp);
        } else if (cloud_) {
            // Shifting by half the cloud's size first makes it turn and scale about its centre.
            const Transform map = stamp.transform() * Transform::of(-cloud_->size() / 2);
            graphics().painter().draw_texture(cloud_, cloud_->area(), map, stamp.tint, stamp.alpha);
        }
    }
}
