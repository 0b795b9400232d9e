#pragma once

#include <optional>
#include <string_view>

/// A local date and time, as days since the start of 30 December 1899: the form that saved files hold.
struct DateTime {
    double days = 0;

    struct Parts {
        int year, month, day, hour, minute, second;
    };

    static DateTime of(const Parts& parts);
    /// Reads "2026-01-31T09:00:00".
    static std::optional<DateTime> parse(std::string_view text);

    Parts parts() const;
    DateTime plus_seconds(double count) const { return {days + count / seconds_per_day}; }
    double seconds_since(DateTime earlier) const { return (days - earlier.days) * seconds_per_day; }

    static constexpr double seconds_per_day = 86400;
};

/// The device's time; or, given a start, a time that passes only with the frames.
class Clock {
public:
    explicit Clock(std::optional<DateTime> start = std::nullopt);

    DateTime now() const;
    /// Since the game started.
    double milliseconds() const;

    void tick() { ++frames_; }
    /// Moves the date on, but not the run time.
    void skip(double seconds) { skipped_ += seconds; }

private:
    std::optional<DateTime> start_;
    double started_at_;
    double frames_ = 0;
    double skipped_ = 0;
};

Clock& game_clock();
