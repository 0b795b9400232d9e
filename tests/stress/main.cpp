/*
 * Runs the proofs named on the command line, in the order given, with one set of trials between
 * them. The same table serves to refuse unknown names and to find the function for each name.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <map>
#include <thread>

#include "app/options.hpp"
#include "stress/proofs.hpp"

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(Trials&, Length)> proofs{
        {"toddler", prove_against_toddler},
        {"power-cuts", prove_against_power_cuts},
        {"kills-after-moves", prove_against_kills_after_moves},
        {"damaged-files", prove_against_damaged_files},
        {"long-play", prove_against_long_play},
        {"first-day", prove_the_first_day},
        {"checks", prove_the_checks},
    };
    std::vector<std::string> chosen;
    bool is_full = false;
    Trials trials;
    trials.folder = std::filesystem::path(DATA_DIR).parent_path() / "stress";
    // The library may give 0 when it cannot tell the number of cores, and at least one job is
    // needed.
    trials.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));

    CLI::App parser("Tries to break Bramlecote.");
    parser.add_option("proofs", chosen, "What to run")->required()->check(CLI::IsMember(proofs));
    parser.add_flag("--full", is_full, "At full length");
    parser.add_option("--jobs", trials.jobs, "How many trials run at once")->check(CLI::PositiveNumber);
    parser.add_option("--trial", trials.only, "Only the trial with this number")->check(CLI::PositiveNumber);
    CLI11_PARSE(parser, argc, argv);

    // With line buffering, finished lines show at once even when the output goes to a pipe or a
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return run_reporting_failure([&] {
        // The lookup cannot miss, since the parser has let through only names from the table.
        for (const std::string& name : chosen) proofs.at(name)(trials, is_full ? Length::full : Length::brief);
        ensure(trials.all_passed(), "Some trials failed");
    });
}
