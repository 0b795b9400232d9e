#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/math.hpp"

/// Fractions are equal within the tolerance, and all else as it compares itself.
template <class A, class B>
bool is_equal(const A& a, const B& b) {
    if constexpr (std::is_floating_point_v<A>) {
        return nearly(a, b);
    } else {
        return a == b;
    }
}

template <class T, class... Candidates>
bool equals_to_oneof(const T& value, const Candidates&... candidates) {
    return (is_equal(value, candidates) || ...);
}

/// The index of the first element that equals the value, or -1.
template <class Array, class T>
int array_find(const Array& array, const T& value) {
    int index = 0;
    for (const auto& element : array) {
        if (is_equal(element, value)) return index;
        ++index;
    }
    return -1;
}

template <class Array, class T>
bool array_contains(const Array& array, const T& value) {
    return array_find(array, value) >= 0;
}

/// Without the given values; none when that leaves nothing.
template <class T, class... Values>
std::optional<std::vector<T>> array_remVals(std::vector<T> array, const Values&... values) {
    if (sizeof...(values) == 0) return array;
    std::erase_if(array, [&](const T& element) { return equals_to_oneof(element, values...); });
    return array.empty() ? std::nullopt : std::optional(array);
}

/// None when there is no element at all.
template <class T, class... Arrays>
std::optional<std::vector<T>> array_merge(std::vector<T> merged, const Arrays&... arrays) {
    (merged.insert(merged.end(), arrays.begin(), arrays.end()), ...);
    return merged.empty() ? std::nullopt : std::optional(merged);
}

/// The index of the nearest element, the earlier one of two; -1 when there is none.
int array_near(double value, std::span<const double> array);

/// The blend at a fractional index; from the last index on, the last element.
double array_lval(std::span<const double> array, double position);

/// The blend at a fraction of the way along the array. With `loop` the way leads back to the first element.
double array_lerp(std::span<const double> array, double position, bool loop);
