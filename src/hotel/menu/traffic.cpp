#include "hotel/menu/traffic.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "framework/globals.hpp"

namespace {

constexpr int top_speed = 6;
constexpr double safe_distance = 300;

}  // namespace

int Traffic::add_car() {
    auto& car = instance_create<obj_menu_car>({global().view_x_2 + off_screen, street_y}, car_depth);
    cars_.push_back({car, new_res_ ? 5.0 : dice().integer(3, top_speed)});
    const int rider_type = random_guest_type();
    car.car_init(random_car_type(), rider_type);
    return rider_type;
}

void Traffic::add_pers() {
    new_res_ = true;
    steps_without_stopping_ = seconds(1);
}

void Traffic::clear() {
    for (const Entry& entry : cars_) instance_destroy(entry.car);
    cars_.clear();
}

void Traffic::step() {
    if (steps_without_stopping_ > 0) --steps_without_stopping_;
    std::erase_if(cars_, [](const Entry& entry) { return !entry.car; });
    const Entry* ahead = nullptr;
    for (Entry& entry : cars_) {
        obj_menu_car& car = *entry.car;
        car.move(car.x - entry.speed);
        if (ahead && entry.speed > ahead->speed && car.x - ahead->car->x < safe_distance) {
            entry.speed = std::max(entry.speed - 0.05, ahead->speed);
        }
        if (&entry == &cars_.back() && car.x < braking_x && steps_without_stopping_ == 0) {
            entry.speed = std::max(entry.speed - 0.1, 0.0);
        }
        if (entry.speed == 0) car.out();
        car.animation_speed = entry.speed / top_speed;
        if (car.x < global().view_x - off_screen) car.destroy_now();
        ahead = entry.car ? &entry : nullptr;
    }
}
