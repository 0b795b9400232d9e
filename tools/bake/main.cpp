/*
 * The command line of the baker. Without a subcommand it plans the whole project and brings the
 * data folder up to date. With "sheet" or "strip" it bakes only the jobs under one path and draws
 * a proof picture from their outputs. Faults go to the error stream, and the exit code is 1 when
 * there were any, even if a proof was still written.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bake/art/proofs.hpp"
#include "bake/baker.hpp"
#include "bake/files.hpp"

namespace {

// Filled in by the parser. The two default paths are relative to the working folder, and both
// subcommands write into the same fields.
struct Options {
    std::filesystem::path source = ".";
    std::filesystem::path out = "build/data";
    /// The folder of a sheet, or the skeleton of a strip.
    std::string subject;
    /// The animations of a strip, and last the picture to write.
    std::vector<std::string> words;
    ProofOptions proof;
};

void show_progress(int done, int total) {
    constexpr int logged_every = 100;
    const bool redraws = isatty(STDOUT_FILENO);
    // A terminal redraws one line for each job. Elsewhere only each hundredth job and the last are
    // printed: for 250 jobs, those are 100, 200 and 250.
    if (!redraws && done != total && done % logged_every != 0) return;
    fmt::print("Baked {} of {}{}", done, total, redraws && done != total ? '\r' : '\n');
    // A carriage return does not flush the line, so without this the count would lag behind.
    std::fflush(stdout);
}

/// True when there are none.
bool report(const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) fmt::print(stderr, "{}: {}\n", fault.source, fault.reason);
    return faults.empty();
}

/// Bakes only the subject, and shows as much of it as is not broken.
bool make_proof(const Options& options, bool is_strip) {
    const Plan plan = plan_project(options.source);
    // Faults anywhere in the project are printed here, but only those of the subject's own jobs
    // count towards the result.
    report(plan.faults);
    std::vector<Job> jobs = art_jobs_under(plan, options.subject);
    const std::vector<Fault> faults = run_jobs(jobs, options.out).faults;
    report(faults);
    // A broken source may have left no output or an old one, so all its jobs are left out of the
    // picture.
    for (const Fault& fault : faults) std::erase_if(jobs, [&](const Job& job) { return job.source == fault.source; });
    if (jobs.empty()) throw std::runtime_error("there is nothing to show of " + options.subject);

    // The last word is the picture: "walk run out.png" gives the animations "walk" and "run". The
    // parser requires at least one word, so there is a last one to leave out.
    const std::vector<std::string> animations(options.words.begin(), options.words.end() - 1);
    // A strip shows one skeleton, taken from the first output of the first job. A sheet takes all
    // the jobs that are left.
    const Bitmap proof = is_strip ? film_strip(options.out / jobs.front().outputs.front(), animations, options.proof)
                                  : contact_sheet(jobs, options.subject, options.out, options.proof);
    write_whole(options.words.back(), encode_png(proof));
    return faults.empty();
}

CLI::App* add_proof_command(CLI::App& app, const char* name, const char* description, Options& options) {
    // Falling through lets the main options, such as --out, also stand after the subcommand's
    // name.
    CLI::App* command = app.add_subcommand(name, description)->fallthrough();
    command->add_option("path", options.subject, "A path in the data folder, or the start of one")->required();
    command->add_option("--scale", options.proof.scale, "Pixels to a room unit")->check(CLI::Range(0.05, 8.0));
    command->add_option("--skin", options.proof.skin, "The skin to show");
    command->add_flag("--overlay", options.proof.overlay, "Mark the origin, the bounds and the bones");
    return command;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the game's content into its data folder.");
    // The plain help flag is dropped in favour of the one that prints the subcommands' options
    // too.
    app.set_help_flag();
    app.set_help_all_flag("-h,--help", "Show this help");
    app.add_option("--source", options.source, "The project's folder")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--out", options.out, "The data folder")->capture_default_str();

    CLI::App* sheet = add_proof_command(app, "sheet", "Show a folder's pictures and resting skeletons", options);
    sheet->add_option("picture", options.words, "The PNG file to write")->required()->expected(1);
    CLI::App* strip = add_proof_command(app, "strip", "Show a skeleton's animations, a row each", options);
    strip->add_option("animations-and-picture", options.words, "Animations (default: all), then the PNG file to write")
        ->required();
    strip->add_option("--poses", options.proof.poses, "Poses in a row")
        ->check(CLI::Range(1, 200))
        ->capture_default_str();
    // On a parse error, and also after showing the help, this macro returns from the function with
    // the parser's exit code.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true when it was given on the command line.
    if (*sheet || *strip) return make_proof(options, strip->parsed()) ? 0 : 1;
    return report(bake(plan_project(options.source), options.out, show_progress).faults) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // What ends up here stopped the whole run, such as a subject with nothing to show. Faults
        // of single sources are reported without reaching this.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
