/*
 * Finds the nearest number in an array, and blends between neighbouring elements.
 */
#include "framework/helpers/arrays.hpp"

#include <algorithm>

int array_near(double value, std::span<const double> array) {
    int nearest = -1;
    double least_gap = 4294967296;
    for (int i = 0; i < std::ssize(array); ++i) {
        const double gap = std::abs(array[i] - value);
        if (gap < least_gap) nearest = i;
        least_gap = std::min(least_gap, gap);
    }
    return nearest;
}

double array_lval(std::span<const double> array, double position) {
    const int index = std::max(to_int(position), 0);
    // Keeps index + 1 within the array for the blend below; an empty array gives 0.
    if (index + 1 >= std::ssize(array)) return array.empty() ? 0 : array.back();
    return mix(array[index], array[index + 1], position - index);
}

double array_lerp(std::span<const double> array, double position, bool loop) {
    std::vector<double> way(array.begin(), array.end());
    if (loop && !way.empty()) way.push_back(way.front());
    // With `loop`, {0, 10, 20} becomes {0, 10, 20, 0}, so 0.5 gives index 1.5 and the blend 15.
    return array_lval(way, (position - std::floor(position)) * static_cast<double>(std::ssize(way) - 1));
}
