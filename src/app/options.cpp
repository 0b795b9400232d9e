/*
 * Turns the command line into an engine configuration. Each option carries a function that stores
 * its value and says whether it was acceptable; the parser calls these, and folders still unnamed
 * afterwards get defaults. It also holds the wrapper that reports a program's failure.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/text.hpp"

namespace {

namespace fs = std::filesystem;

fs::path program_folder() {
    // Follows the link to the running program itself, so the result doesn't depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// Beside the program in a build folder, or under the prefix that it was installed to.
fs::path default_data_folder() {
    const fs::path installed = (program_folder() / INSTALLED_DATA_FROM_PROGRAM).lexically_normal();
    // Data beside the program wins. If neither folder exists, the answer is still the one beside
    // the program.
    return !fs::exists(program_folder() / "data") && fs::exists(installed) ? installed : program_folder() / "data";
}

fs::path default_save_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as is an empty one, and the home folder is used instead.
    if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "Bramlecote";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("There is no home folder to save in; name a folder with --save-dir");
    return fs::path(home) / ".local/share/Bramlecote";
}

/// The sources, when the program runs from a build folder inside them.
fs::path project_folder() {
    const fs::path above = program_folder().parent_path();
    return fs::exists(above / "src/app/options.cpp") ? above : fs::path();
}

bool take_size(const std::string& text, Vec2& size) {
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2) return false;
    // "800.9x600" becomes 800 by 600. A side that isn't a number becomes 0, which falls outside
    // the range below and is refused.
    size = {std::floor(parse_number(sides[0]).value_or(0)), std::floor(parse_number(sides[1]).value_or(0))};
    return Rect{1, 1, 8192, 8192}.contains(size);
}

bool take_system(const std::string& name, System& system) {
    const std::map<std::string, System> systems{
        {"desktop", System::desktop}, {"android", System::android}, {"ios", System::ios}};
    if (systems.contains(name)) system = systems.at(name);
    return systems.contains(name);
}

// The functions write straight into the given configuration, so it must outlive the parsing. Each
// returns true if it took the value; an empty folder name is refused.
std::vector<Option> shared_options(EngineConfig& config) {
    using Text = const std::string&;
    return {
        {"--size", "WxH", "The window's size", [&](Text text) { return take_size(text, config.window_size); }},
        {"--system", "desktop|android|ios", "The kind of device to behave as",
         [&](Text text) { return take_system(text, config.system); }},
        {"--save-dir", "DIR", "Where the hotel is saved", [&](Text text) { return !(config.save_dir = text).empty(); }},
        {"--data-dir", "DIR", "Where the shipped data lies",
         [&](Text text) { return !(config.data_dir = text).empty(); }},
        {"--offline", "", "Behave as if there were no network", [&](Text) { return config.online = false, true; }},
        {"--verbose", "", "Print the debug log", [&](Text) { return config.verbose = true; }},
    };
}

void add_to(CLI::App& parser, const Option& option) {
    // Holds its own copy of the option, because the list it comes from may be gone by the time the
    // parser runs.
    const auto take = [option](const std::string& value) {
        if (option.take(value)) return;
        // For example: --size takes WxH, not "big".
        throw std::runtime_error(fmt::format("{} takes {}, not \"{}\"", option.name, option.value_name, value));
    };
    // An option with no value name is a flag, and its function is called with an empty text.
    if (option.value_name.empty()) {
        parser.add_flag_callback(option.name, std::bind_front(take, ""), option.help);
    } else {
        parser.add_option_function<std::string>(option.name, take, option.help)->type_name(option.value_name);
    }
}

}  // namespace

std::optional<EngineConfig> read_options(int argc, char** argv, const std::string& description, EngineConfig config,
                                         const std::vector<Option>& own_options) {
    CLI::App parser(description);
    parser.set_version_flag("--version", "Bramlecote " GAME_VERSION);
    for (const Option& option : own_options) add_to(parser, option);
    for (const Option& option : shared_options(config)) add_to(parser, option);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& only_asked) {
        parser.exit(only_asked);
        return std::nullopt;
    }
    if (config.data_dir.empty()) config.data_dir = default_data_folder();
    // Looked up only if no folder was named, since finding the default throws when there is no
    // home folder.
    if (config.save_dir.empty()) config.save_dir = default_save_folder();
    config.project_dir = project_folder();
    return config;
}

// Runs the program and gives the exit code for main. A runtime error, which includes those of the
// parser and the file system, is printed to stderr.
int run_reporting_failure(const std::function<void()>& program) {
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "bramlecote: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
