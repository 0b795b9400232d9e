#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// One piece of baking. It is redone only when its inputs change or one of its outputs is missing.
struct Job {
    /// Paths in the data folder.
    std::vector<std::string> outputs;
    /// The content of everything that the outputs depend on.
    std::string inputs;
    /// Gives the bytes of each output, in order. Runs on any thread, and throws when the source is broken.
    std::function<std::vector<std::string>()> make;
    /// The file to blame. The plan fills it in.
    std::string source;
};

/// What is wrong with a source.
struct Fault {
    std::string source;
    std::string reason;
};

/// Everything that a project's sources ask to have baked.
struct Plan {
    std::filesystem::path project;
    std::vector<Job> jobs;
    std::vector<Fault> faults;

    using Planner = std::function<std::vector<Job>(const std::filesystem::path& file, const std::string& name)>;

    /// Asks `planner` for the jobs of each file under a folder of the project; `name` is the file's path from that
    /// folder. What the planner throws becomes that file's fault.
    void add_folder(const std::string& folder, const Planner& planner);
};
