#pragma once

#include <vector>

#include "hotel/menu/arrivals.hpp"

/// Passing cars, which keep their distance. The last in the line stops at the hotel and lets its rider out.
class Traffic {
public:
    /// Gives the rider's type.
    int add_car();
    /// Keeps the last car from braking for a second, and has all later ones come at one speed.
    void add_pers();
    void clear();
    void step();

private:
    struct Entry {
        /// The car itself.
        Ref<obj_menu_car> ids;
        double spd;
    };

    std::vector<Entry> cars;
    /// New cars all come at one speed.
    bool new_res = false;
    int steps_without_stopping_ = 0;
};
