#include "bake/job.hpp"

#include "bake/files.hpp"

void Plan::add_folder(const std::string& folder, const Planner& planner) {
    for (const std::string& name : files_under(project / folder)) {
        const std::string source = folder + "/" + name;
        try {
            for (Job& job : planner(project / source, name)) {
                job.source = source;
                jobs.push_back(std::move(job));
            }
        } catch (const std::exception& error) {
            faults.push_back({source, error.what()});
        }
    }
}
