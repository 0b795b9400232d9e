/*
 * Runs each trial in a forked child and judges it by how that process ends. The child sends its
 * errors to a log in the trial's folder and writes its figures last, so a status of zero means
 * that they are there to read. The parent keeps up to `jobs` children going, adds up their figures
 * and removes the folders of those that pass. An alarm in each child turns a hang into a death by
 * signal, which is reported like a crash.
 */
#include "stress/trials.hpp"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/core/text.hpp"
#include "engine/storage/disk.hpp"

namespace fs = std::filesystem;

namespace {

constexpr size_t longest_complaint = 3000;

pid_t spawn(const std::function<void()>& body) {
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    if (child > 0) return child;
    try {
        // A forked child does not inherit the parent's alarm, so it sets its own.
        note_progress();
        body();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        std::_Exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

pid_t start(const Trial& trial, const TrialBody& body) {
    return spawn([&] {
        ensure(std::freopen((trial.folder / "errors.txt").c_str(), "w", stderr), "Cannot write the trial's log");
        // Without a buffer, words printed just before a crash still reach the log.
        std::setbuf(stderr, nullptr);
        Disk().write(trial.folder / "figures.json", to_json(body(trial)));
    });
}

int wait_for(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::string complaint_of(const Trial& trial, int status) {
    const std::string said = read_whole_file(trial.folder / "errors.txt").value_or("").substr(0, longest_complaint);
    if (!WIFSIGNALED(status)) return said;
    return fmt::format("{}{}\n", said, WTERMSIG(status) == SIGALRM ? "The game hung" : strsignal(WTERMSIG(status)));
}

}  // namespace

Record Trials::run(const std::string& name, int count, const TrialBody& body) {
    const auto began = std::chrono::steady_clock::now();
    Record totals{{"trials", 0}, {"failed", 0}};
    std::map<pid_t, Trial> running;
    const auto finish_one = [&] {
        int status = 0;
        // Whichever child ends first is taken, so every child of this process must be in the map
        // while trials run.
        const Trial trial = running.extract(wait(&status)).mapped();
        Record figures = judge(trial, status);
        figures.merge({{"trials", 1}, {"failed", status == 0 ? 0 : 1}});
        // A failed trial has no figures of its own and adds only to the two counts.
        for (const auto& [key, value] : figures) totals.set(key, totals.number(key) + value.number());
        if (status == 0) fs::remove_all(trial.folder);
    };
    // If `only` is 7, just trial 7 runs, even when `count` is smaller.
    for (int number = only.value_or(1); number <= only.value_or(count); ++number) {
        if (std::ssize(running) == jobs) finish_one();
        const Trial trial = make_trial(name, number);
        running[start(trial, body)] = trial;
    }
    while (!running.empty()) finish_one();

    fmt::print("{}:", name);
    for (const auto& [key, value] : totals) fmt::print(" {} {},", key, to_text(value));
    fmt::print(" {:.0f} s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return totals;
}

Record Trials::prepare(const std::string& name, const TrialBody& body) {
    const Trial trial = make_trial(name, 1);
    const int status = wait_for(start(trial, body));
    const Record figures = judge(trial, status);
    ensure(status == 0, "The proof could not be prepared");
    return figures;
}

// Does not go through judge, which would report the wanted failure as a real one. Passing, or
// failing with other words, counts against the proofs and keeps the folder.
void Trials::expect_failure(const std::string& name, std::string_view complaint, const TrialBody& body) {
    const Trial trial = make_trial(name, 1);
    const int status = wait_for(start(trial, body));
    const std::string said = complaint_of(trial, status);
    const bool is_noticed = status != 0 && contains(said, complaint);
    fmt::print("{}: {}\n", name, is_noticed ? "noticed" : "NOT NOTICED\n" + said);
    all_passed_ &= is_noticed;
    if (is_noticed) fs::remove_all(trial.folder);
}

Trial Trials::make_trial(const std::string& name, int number) const {
    const Trial trial{number, folder / name / std::to_string(number)};
    // Results of an earlier run under the same name and number are cleared away.
    fs::remove_all(trial.folder);
    fs::create_directories(trial.folder);
    return trial;
}

Record Trials::judge(const Trial& trial, int status) {
    if (status == 0) return parse_json(read_whole_file(trial.folder / "figures.json").value()).value().record();
    all_passed_ = false;
    fmt::print("FAILED {0}\n{1}To see it again: sh {0}/replay.sh\n\n", trial.folder.string(),
               complaint_of(trial, status));
    return {};
}

// An ordinary exit gives 0, even one with a failure status.
int signal_that_ends(const std::function<void()>& body) {
    // The child keeps its own watch.
    note_progress(0);
    const int status = wait_for(spawn(body));
    note_progress();
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

void ensure(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

void note_progress(unsigned seconds_allowed) {
    // Each call replaces the alarm before it, and 0 cancels it.
    alarm(seconds_allowed);
}
