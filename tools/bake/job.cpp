/*
 * Collects jobs from a planner for each file of a project folder, turning an exception into a
 * fault of that file so that the others are still planned.
 */
#include "bake/job.hpp"

#include "bake/files.hpp"

namespace {

void check_stays_inside(const std::filesystem::path& output) {
    // Normalising comes first, so "a/../b" passes as "b", while "a/../../b" becomes "../b" and is
    // refused.
    if (output.empty() || output.is_absolute() || *output.lexically_normal().begin() == "..") {
        throw std::runtime_error("\"" + output.string() + "\" lies outside the data folder");
    }
}

}  // namespace

void Plan::add_folder(const std::string& folder, const Planner& planner) {
    for (const std::string& name : files_under(project / folder)) {
        const std::string source = folder + "/" + name;
        try {
            for (Job& job : planner(project / source, name)) {
                for (const std::string& output : job.outputs) check_stays_inside(output);
                job.source = source;
                jobs.push_back(std::move(job));
            }
        } catch (const std::exception& error) {
            faults.push_back({source, error.what()});
        }
    }
}
