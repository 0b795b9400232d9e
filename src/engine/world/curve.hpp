#pragma once

#include <span>
#include <string_view>

/// A named set of numbered channels, each giving a value for a position from 0 to 1.
struct Curve {
    struct Channel {
        std::string_view name;
        double (*value_at)(double position);
    };

    std::string_view name;
    std::span<const Channel> channels;
};
