#pragma once

#include <functional>
#include <string_view>
#include <vector>

// The programs in bench/ print one figure a line, "NAME VALUE", which ./run-bench sets against the limits.
// Times are in milliseconds on the wall clock. With BENCH_CPU_TIME set they are the CPU time of all threads, which
// holds steadier on a busy machine.

/// How long `work` takes, with all the drawing that it asks for.
double time_of(const std::function<void()>& work);
/// The median over many frames, after a few in which the driver compiles its shaders.
double usual_time_of(const std::function<void()>& frame);
double median(std::vector<double> times);

void report(std::string_view name, double value);
/// The time since BENCH_STARTED_AT, which the caller sets to the seconds since 1970 as it starts the program.
void report_launch(std::string_view name);
/// In MiB.
void report_peak_memory(std::string_view name);
