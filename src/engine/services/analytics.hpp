#pragma once

#include <cstddef>
#include <string_view>

/// Play events and crash-report lines. There are no answers.
///
/// The stand-in adds them to "logs/analytics.log" and "logs/crash.log" in the save area. Nothing leaves the machine.
class Analytics {
public:
    /// A log that reaches this size becomes "NAME.old", in place of the one before.
    static constexpr std::size_t largest_log = 256 << 10;

    virtual ~Analytics() = default;

    virtual void start();
    /// `params` is JSON text, or "" for none.
    virtual void report(std::string_view name, std::string_view params = "");
    virtual void add_to_crash_log(std::string_view line);
};
