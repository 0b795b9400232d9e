/*
 * The due frame is stored, so nothing counts down: 180 set at frame 1000 reads 80 at frame 1100.
 */
#include "engine/world/alarm.hpp"

#include "engine/world/world.hpp"

Alarm& Alarm::operator=(int frames) {
    due_ = frames < 1 ? never : world().frame() + frames;
    return *this;
}

Alarm::operator int() const {
    return is_set() ? static_cast<int>(due_ - world().frame()) : off;
}
