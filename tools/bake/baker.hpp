#pragma once

#include "bake/job.hpp"

/// The jobs of every source in the project's `content` and `data`.
Plan plan_project(const std::filesystem::path& project);

struct BakeReport {
    int baked = 0;
    std::vector<Fault> faults;
};

using Progress = std::function<void(int done, int total)>;

/// Runs those of the jobs that are out of date, on every core.
BakeReport run_jobs(const std::vector<Job>& jobs, const std::filesystem::path& out, const Progress& progress = {});

/// Brings `out` up to date with the plan, and removes what was baked from sources that have gone.
BakeReport bake(const Plan& plan, const std::filesystem::path& out, const Progress& progress = {});
