/*
 * Builds the project's plan by letting each kind of content add its jobs. The suite pictures come
 * after the pictures, skeletons and copied data because they draw on those jobs. Clashes are
 * refused and the baker's own sources mixed in at the end, since both steps have to see every job.
 */
#include <map>

#include "bake/art/pictures.hpp"
#include "bake/art/skeletons.hpp"
#include "bake/art/suite_pictures.hpp"
#include "bake/baker.hpp"
#include "bake/files.hpp"
#include "bake/sounds.hpp"
#include "engine/storage/disk.hpp"

namespace {

void plan_copies(Plan& plan) {
    plan.add_folder("data", [](const std::filesystem::path& file, const std::string& name) {
        // Read while planning: the same bytes are the job's inputs and its only output, so a copy
        // is redone when the content changes.
        const std::string bytes = read_whole(file);
        return std::vector<Job>{{{name}, bytes, [bytes] { return std::vector{bytes}; }}};
    });
}

/// A changed baker makes other files from the same content, so its own sources count among every job's inputs.
void depend_on_baker(Plan& plan) {
    std::string sources = read_whole_file(plan.project / "src/engine/graphics/bitmap.cpp").value_or("");
    for (const char* folder : {"tools/bake", "src/engine/skeleton"}) {
        for (const std::string& name : files_under(plan.project / folder)) {
            sources += read_whole(plan.project / folder / name);
        }
    }
    // Hashed, so that each job's inputs grow by a short number and not by all the sources.
    const std::string edition = std::to_string(std::hash<std::string>{}(sources));
    for (Job& job : plan.jobs) job.inputs += edition;
}

/// Of two jobs that would write the same file, the later one becomes a fault.
void refuse_clashes(Plan& plan) {
    std::map<std::string, std::string> makers;
    std::erase_if(plan.jobs, [&](const Job& job) {
        for (const std::string& output : job.outputs) {
            // An output that is already there keeps its first maker, which the fault then names.
            const auto [maker, is_first] = makers.emplace(output, job.source);
            if (is_first) continue;
            plan.faults.push_back({job.source, output + " is also made from " + maker->second});
            // The whole job goes, even if its other outputs clash with nothing. The fault also
            // keeps the bake from deleting leftovers.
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
    depend_on_baker(plan);
    return plan;
}
