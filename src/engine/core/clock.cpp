/*
 * Converts dates to and from day counts and runs the game's clock. With a start time, the date and
 * the run time both follow the counted frames, so a run can be repeated; without one, they come
 * from the device. Skipped seconds are added to the date in both cases.
 */
#include "engine/core/clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/math.hpp"

namespace {

constexpr double days_before_1970 = 25569;

double steady_milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime::Parts parts_of(const std::tm& time) {
    // The C structure counts years from 1900 and months from 0.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

DateTime device_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::of(parts_of(local));
}

}  // namespace

DateTime DateTime::of(const Parts& parts) {
    using namespace std::chrono;
    const sys_days date = year(parts.year) / parts.month / parts.day;
    const DateTime midnight{days_before_1970 + static_cast<double>(date.time_since_epoch().count())};
    // Noon on 1 January 1970 becomes 25569.5.
    return midnight.plus_seconds(parts.hour * 3600.0 + parts.minute * 60.0 + parts.second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Parts p{};
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &p.year, &p.month, &p.day,
                                 &p.hour, &p.minute, &p.second);
    // All six fields must be read, and the calendar check turns away dates such as 30 February.
    if (read != 6 || !(std::chrono::year(p.year) / p.month / p.day).ok()) return std::nullopt;
    return of(p);
}

DateTime::Parts DateTime::parts() const {
    // The millisecond keeps a whole second from rounding down to the one before.
    const double since_1970 = (clamp(days, 0, 3e6) - days_before_1970) * seconds_per_day + 0.001;
    // Rounds down rather than towards zero, which matters before 1970, where the count is
    // negative.
    const auto whole = static_cast<std::time_t>(std::floor(since_1970));
    std::tm time{};
    // The day count is local time already, so a conversion to the local zone would shift it twice.
    gmtime_r(&whole, &time);
    return parts_of(time);
}

Clock::Clock(std::optional<DateTime> start) : start_(start), started_at_(steady_milliseconds()) {}

DateTime Clock::now() const {
    const DateTime unskipped = start_ ? start_->plus_seconds(frames_ / frames_per_second) : device_time();
    return unskipped.plus_seconds(skipped_);
}

double Clock::milliseconds() const {
    return start_ ? frames_ * 1000 / frames_per_second : steady_milliseconds() - started_at_;
}
