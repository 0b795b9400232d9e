#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/storage/record.hpp"

/// One numbered attempt to break the game. The number is also its seed.
struct Trial {
    int number = 0;
    /// Its own, empty at first, and kept if it fails.
    std::filesystem::path folder;
};

/// A trial fails by throwing, crashing or hanging. It gives its figures, which are added up by name.
using TrialBody = std::function<Record(const Trial&)>;

/// Runs trials side by side, each in a process of its own, so that a crash ends one trial and not the proof.
class Trials {
public:
    std::filesystem::path folder;
    int jobs = 1;
    /// Leaves out every trial but this one.
    std::optional<int> only;

    /// Runs those numbered 1 to `count`, and prints each failure and then the figures, which it also gives.
    Record run(const std::string& name, int count, const TrialBody& body);
    /// One trial that later ones build on; its folder is kept.
    Record prepare(const std::string& name, const TrialBody& body);
    /// A trial that must fail, and say `complaint`.
    void expect_failure(const std::string& name, std::string_view complaint, const TrialBody& body);

    bool all_passed() const { return all_passed_; }

private:
    Trial make_trial(const std::string& name, int number) const;
    Record judge(const Trial& trial, int status);

    bool all_passed_ = true;
};

/// Runs that in a process of its own, and gives the signal that ended it, or 0.
int signal_that_ends(const std::function<void()>& body);

/// Fails the trial unless the condition holds.
void ensure(bool condition, std::string_view complaint);

/// A trial that does not call this again in time counts as hung.
void note_progress(unsigned seconds_allowed = 60);
