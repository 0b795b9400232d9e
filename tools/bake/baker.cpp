/*
 * Runs the jobs whose outputs are out of date and keeps a ledger in the data folder, so that the
 * next run can tell which those are. Stale jobs are marked unfinished on disk before the work
 * starts, shared out over threads, and given their real fingerprint once their files are written.
 * A full bake then reads the ledger back and deletes the files that no job of the plan makes any
 * longer.
 */
#include "bake/baker.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/files.hpp"
#include "engine/core/text.hpp"

namespace fs = std::filesystem;

namespace {

std::string fingerprint(const Job& job) {
    return std::to_string(std::hash<std::string>{}(job.inputs));
}

/// Remembers which inputs each file of a data folder was baked from.
class Ledger {
public:
    // Each line holds an output, a tab and a fingerprint. Lines of another shape are passed over,
    // such as the empty piece after the last line break.
    explicit Ledger(const fs::path& out) : out_(out), file_(out / ".baked") {
        if (!fs::exists(file_)) return;
        for (const std::string& line : split(read_whole(file_), '\n')) {
            if (const auto cells = split(line, '\t'); cells.size() == 2) fingerprints_[cells[0]] = cells[1];
        }
    }

    bool is_fresh(const Job& job) const {
        const std::string wanted = fingerprint(job);
        // One output that is missing or made from other inputs makes the whole job stale.
        return std::ranges::all_of(job.outputs, [&](const std::string& output) {
            const auto entry = fingerprints_.find(output);
            return entry != fingerprints_.end() && entry->second == wanted && fs::exists(out_ / output);
        });
    }

    void enter(const Job& job, const std::string& made_from) {
        for (const std::string& output : job.outputs) fingerprints_[output] = made_from;
    }

    void remove_all_but(const std::set<std::string>& wanted) {
        const auto removed = std::erase_if(fingerprints_, [&](const auto& entry) {
            if (wanted.contains(entry.first)) return false;
            remove_with_empty_folders(entry.first);
            return true;
        });
        if (removed > 0) save();
    }

    void save() const {
        std::string text;
        for (const auto& [output, made_from] : fingerprints_) text += output + "\t" + made_from + "\n";
        write_whole(file_, text);
    }

private:
    void remove_with_empty_folders(fs::path path) const {
        std::error_code not_empty;
        // Goes from the file up through its parents. Removing a folder that still holds something
        // fails and ends the loop. For "a/b.png" it tries the file, then "a", and stops at the
        // empty path, so the data folder itself stays.
        for (; path.has_relative_path() && !not_empty; path = path.parent_path()) fs::remove(out_ / path, not_empty);
    }

    fs::path out_;
    fs::path file_;
    std::map<std::string, std::string> fingerprints_;
};

std::optional<Fault> run(const Job& job, const fs::path& out) {
    // This runs on a worker thread, where an escaping exception would end the program.
    try {
        const std::vector<std::string> files = job.make();
        // With fewer results than outputs, `at` throws and the job becomes a fault.
        for (size_t i = 0; i < job.outputs.size(); ++i) write_whole(out / job.outputs[i], files.at(i));
        return std::nullopt;
    } catch (const std::exception& error) {
        return Fault{job.source, error.what()};
    }
}

void on_every_core(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // The core count may be given as 0, hence the lower bound. `count` must be at least 1, or the
    // bounds would be the wrong way round; the caller returns early when nothing is stale.
    std::vector<std::jthread> workers(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, count));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter hands each index to one worker. The threads join when `workers`
            // is destroyed, so the function returns only after all the work is done.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

BakeReport run_jobs(const std::vector<Job>& jobs, const fs::path& out, const Progress& progress) {
    Ledger ledger(out);
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        if (!ledger.is_fresh(job)) stale.push_back(&job);
    }
    if (stale.empty()) return {};

    // Should the bake be interrupted, nothing that it touched may pass for what was there before.
    for (const Job* job : stale) ledger.enter(*job, "unfinished");
    ledger.save();

    BakeReport report;
    std::mutex turn;
    on_every_core(stale.size(), [&](size_t index) {
        const Job& job = *stale[index];
        const std::optional<Fault> fault = run(job, out);
        // The baking above runs in parallel. From here on one thread at a time touches the report,
        // the ledger and the progress callback.
        const std::scoped_lock lock(turn);
        // A job at fault keeps its "unfinished" entry, which no fingerprint equals as those are
        // numbers, so the next run tries it again.
        if (fault) {
            report.faults.push_back(*fault);
        } else {
            ledger.enter(job, fingerprint(job));
            ++report.baked;
        }
        if (progress) progress(report.baked + std::ssize(report.faults), std::ssize(stale));
    });
    ledger.save();
    return report;
}

BakeReport bake(const Plan& plan, const fs::path& out, const Progress& progress) {
    BakeReport report = run_jobs(plan.jobs, out, progress);
    report.faults.insert(report.faults.begin(), plan.faults.begin(), plan.faults.end());
    // What a source that cannot be read would make is unknown, so nothing counts as left over.
    if (!plan.faults.empty()) return report;

    std::set<std::string> wanted;
    for (const Job& job : plan.jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
    // A new ledger reads what the run above has saved.
    Ledger(out).remove_all_but(wanted);
    return report;
}
