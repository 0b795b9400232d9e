/*
 * Draws numbers from a seed with SplitMix64: each draw moves the state on by a fixed step and
 * scrambles a copy.
 */
#include "engine/core/random.hpp"

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::integer(int low, int high) {
    if (high < low) std::swap(low, high);
    // Taken in 64 bits, since the full range of int has 2^32 values.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::real(double low, double high) {
    // The top 53 bits, as many as a double holds exactly, become a fraction from 0 up to but not
    // including 1.
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}
