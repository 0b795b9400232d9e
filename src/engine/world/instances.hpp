#pragma once

#include <memory>
#include <utility>

#include "engine/world/room.hpp"
#include "engine/world/walk.hpp"

// Making and finding instances. Every query includes the kind's descendants; T may also be an interface.

/// Puts a constructed object into the world and runs its `on_create`.
void instance_adopt(std::unique_ptr<Instance> instance, Vec2 at, double depth);

/// The arguments go to the constructor. The result can be used until the frame's end, even if it has gone already.
template <class T, class... Arguments>
T& instance_create(Vec2 at = {}, double depth = -1, Arguments&&... arguments) {
    T* instance = new T(std::forward<Arguments>(arguments)...);
    instance_adopt(std::unique_ptr<Instance>(instance), at, depth);
    return *instance;
}

/// Null when the kind is not registered.
Instance* instance_create(Kind kind, Vec2 at = {}, double depth = -1);

const std::vector<Instance*>& instances_listed_as(Kind kind);

/// `for (obj_btn& button : each<obj_btn>()) ...`; a Walk also answers the other questions about a kind.
template <class T>
Walk<T> each() {
    return Walk<T>(instances_listed_as(Kind::of<T>()));
}
inline Walk<Instance> each(Kind kind) {
    return Walk<Instance>(instances_listed_as(kind));
}

/// The oldest one, or null: `if (auto* guest = the<obj_pers>()) ...`.
template <class T>
T* the() {
    return each<T>().first();
}
inline Instance* the(Kind kind) {
    return each(kind).first();
}

/// These accept null, and so a Ref whose instance has gone.
inline void instance_destroy(Instance* instance) {
    if (instance) instance->destroy_now();
}
inline void send_user_event(Instance* instance, int event) {
    if (instance) instance->on_user_event(event);
}
template <class T>
T* cast(Instance* instance) {
    return dynamic_cast<T*>(instance);
}
