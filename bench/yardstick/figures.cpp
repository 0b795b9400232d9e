/*
 * Measures work in milliseconds and prints the figures. All times go through one clock function,
 * which picks wall or CPU time from the environment.
 */
#include "yardstick/figures.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

bool counts_cpu_time() {
    return std::getenv("BENCH_CPU_TIME") != nullptr;
}

/// Waits for the drawing first. Without a GL context there is none to wait for.
double now() {
    glFinish();
    timespec time{};
    clock_gettime(counts_cpu_time() ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_REALTIME, &time);
    // 2 s and 500000000 ns make 2500 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double time_of(const std::function<void()>& work) {
    const double start = now();
    work();
    return now() - start;
}

double usual_time_of(const std::function<void()>& frame) {
    // Five frames go untimed before the 45 that count.
    for (int i = 0; i < 5; ++i) frame();
    std::vector<double> times(45);
    for (double& time : times) time = time_of(frame);
    return median(times);
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    // Of 45 sorted times this is index 22, the middle one; of an even number it is the upper of
    // the two middle ones. An empty list throws.
    return times.at(times.size() / 2);
}

void report(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
}

void report_launch(std::string_view name) {
    if (counts_cpu_time()) {
        // The process's CPU clock starts at zero, so its reading is already the time since the
        // start. With neither variable set, nothing is printed.
        report(name, now());
    } else if (const char* started_at = std::getenv("BENCH_STARTED_AT")) {
        report(name, now() - std::strtod(started_at, nullptr) * 1e3);
    }
}

void report_peak_memory(std::string_view name) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB.
    report(name, static_cast<double>(usage.ru_maxrss) / 1024);
}
