#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

/// The game's one source of chance. The same seed gives the same numbers with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// Both ends are included, and may come in either order.
    int integer(int low, int high);
    double real(double low, double high);
    bool chance(double probability) { return real(0, 1) < probability; }

    /// One element of a container that is not empty.
    template <class Range>
    auto pick(const Range& range) {
        return std::begin(range)[integer(0, static_cast<int>(std::size(range)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

    template <class Range>
    void shuffle(Range& range) {
        for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) std::swap(range[i], range[integer(0, i)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The running game's source.
Random& dice();
