/*
 * Sends cars across the street from beyond the right edge of the view to the left, where they are
 * destroyed. New cars join the back of the list, so while step walks it from the front, the entry
 * before is the car to keep clear of.
 */
#include "hotel/menu/traffic.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "framework/globals.hpp"

namespace {

constexpr int top_speed = 6;
constexpr double safe_distance = 300;

obj_menu_car& create_car_obj(int car_t, int pers_t) {
    auto& car = instance_create<obj_menu_car>({global().view_x_2 + off_screen, street_y}, car_depth);
    car.car_init(car_t, pers_t);
    return car;
}

}  // namespace

int Traffic::add_car() {
    const double spd = new_res ? 5 : dice().integer(3, top_speed);
    const int pers_t = random_guest_type();
    cars.push_back({create_car_obj(random_car_type(), pers_t), spd});
    return pers_t;
}

void Traffic::add_pers() {
    new_res = true;
    steps_without_stopping_ = seconds(1);
}

void Traffic::clear() {
    for (const Entry& entry : cars) instance_destroy(entry.ids);
    cars.clear();
}

void Traffic::step() {
    if (steps_without_stopping_ > 0) --steps_without_stopping_;
    std::erase_if(cars, [](const Entry& entry) { return !entry.ids; });
    const Entry* ahead = nullptr;
    for (Entry& entry : cars) {
        obj_menu_car& car = *entry.ids;
        car.move(car.x - entry.spd);
        if (ahead && entry.spd > ahead->spd && car.x - ahead->ids->x < safe_distance) {
            // A car at 6 that comes within 300 of one at 4 loses 0.05 a step, and so matches it
            // after about 40 steps.
            entry.spd = std::max(entry.spd - 0.05, ahead->spd);
        }
        if (&entry == &cars.back() && car.x < braking_x && steps_without_stopping_ == 0) {
            // The clamp gives exactly 0, which the test below needs.
            entry.spd = std::max(entry.spd - 0.1, 0.0);
        }
        if (entry.spd == 0) car.out();
        car.animation_speed = entry.spd / top_speed;
        if (car.x < global().view_x - off_screen) car.destroy_now();
        // A car that was destroyed just now must not be followed by the next one.
        ahead = entry.ids ? &entry : nullptr;
    }
}
