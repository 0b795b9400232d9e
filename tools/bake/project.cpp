#include <map>

#include "bake/art/pictures.hpp"
#include "bake/art/skeletons.hpp"
#include "bake/art/suite_pictures.hpp"
#include "bake/baker.hpp"
#include "bake/files.hpp"
#include "bake/sounds.hpp"

namespace {

void plan_copies(Plan& plan) {
    plan.add_folder("data", [](const std::filesystem::path& file, const std::string& name) {
        const std::string bytes = read_whole(file);
        return std::vector<Job>{{{name}, bytes, [bytes] { return std::vector{bytes}; }}};
    });
}

/// Of two jobs that would write the same file, the later one becomes a fault.
void refuse_clashes(Plan& plan) {
    std::map<std::string, std::string> makers;
    std::erase_if(plan.jobs, [&](const Job& job) {
        for (const std::string& output : job.outputs) {
            const auto [maker, is_first] = makers.emplace(output, job.source);
            if (is_first) continue;
            plan.faults.push_back({job.source, output + " is also made from " + maker->second});
            return true;
        }
        return false;
    });
}

}  // namespace

Plan plan_project(const std::filesystem::path& project) {
    Plan plan{project};
    const Studio studio(plan);
    plan_pictures(plan, studio);
    plan_skeletons(plan, studio);
    plan_copies(plan);
    plan_suite_pictures(plan);
    plan_sounds(plan);
    refuse_clashes(plan);
    return plan;
}
