/*
 * Links the free functions for making and finding instances to the world's population and kind
 * registry.
 */
#include "engine/world/instances.hpp"

#include "engine/world/world.hpp"

bool InstanceHandle::is_alive() const {
    return world().population.find(*this) != nullptr;
}

void instance_adopt(std::unique_ptr<Instance> constructed, Vec2 at, double depth) {
    Instance& instance = world().population.add(std::move(constructed));
    instance.set_position(at);
    instance.start_position = at;
    instance.depth = depth;
    // Runs last, so that the handler sees the final place and depth.
    instance.on_create();
}

Instance* instance_create(Kind kind, Vec2 at, double depth) {
    std::unique_ptr<Instance> constructed = world().kinds.construct(kind);
    Instance* instance = constructed.get();
    if (instance) instance_adopt(std::move(constructed), at, depth);
    // Still points to an object if `on_create` destroyed it, since deletion waits for the sweep.
    return instance;
}

const std::vector<Instance*>& instances_listed_as(Kind kind) {
    return world().population.listed_as(kind);
}
