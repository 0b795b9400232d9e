#pragma once

#include <array>
#include <vector>

#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"

struct Texture;

/// Each particle takes its own value from every range.
struct ParticleType {
    struct Range {
        double low = 0;
        double high = 0;
    };

    /// None gives a soft cloud, 64 units across.
    Image image;
    Range size{1, 1};
    /// Units a frame.
    Range speed;
    Range direction{0, 360};
    Range orientation;
    /// Frames.
    Range life{30, 30};
    Color color = colors::white;
    /// At birth, in mid-life and at death.
    std::array<double, 3> alpha{1, 1, 1};
};

/// Its owner steps and draws it once a frame, and so gives it its depth.
class ParticleSystem {
public:
    /// Scatters `count` particles evenly over `region`, which is measured from `position`.
    void burst(const ParticleType& type, Rect region, int count);
    void step();
    /// The oldest first.
    void draw() const;
    void clear() { particles_.clear(); }
    int count() const { return static_cast<int>(particles_.size()); }

    /// Living particles move with it.
    Vec2 position;

private:
    struct Particle {
        Image image;
        Stamp stamp;
        Vec2 velocity;
        std::array<double, 3> alpha;
        int life = 1;
        int age = 0;
    };

    std::vector<Particle> particles_;
    std::shared_ptr<Texture> cloud_;
};
