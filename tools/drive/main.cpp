/*
 * Reads commands from standard input and answers each with one line of JSON. The options make the
 * config for a single Driver, which keeps the game's state from one command to the next until the
 * input ends.
 */
#include <iostream>

#include "app/options.hpp"
#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "engine/core/text.hpp"

namespace {

bool take_seed(const std::string& text, std::uint64_t& seed) {
    // Text that is not a number becomes -1 and is refused with the negatives. Up to 2 to the power
    // of 53, a double holds every whole number exactly, so the seed is the one that was typed.
    const double number = parse_number(text).value_or(-1);
    if (number < 0 || number > 0x1p53 || number != std::floor(number)) return false;
    seed = static_cast<std::uint64_t>(number);
    return true;
}

std::optional<EngineConfig> read_config(int argc, char** argv) {
    using Text = const std::string&;
    EngineConfig own{.pixels = true};
    // The handlers store into own, since config does not exist until read_options returns. Each
    // gives false to refuse its text. The last one uses the comma operator to turn pixels off and
    // still report success.
    auto config = read_options(
        argc, argv, "Plays Bramlecote by commands on standard input, with no window, sound or real time.", {},
        {{"--seed", "N", "The random seed", [&](Text text) { return take_seed(text, own.seed); }},
         {"--now", std::string(usual_start_time), "The clock at frame 0",
          [&](Text text) { return (own.start_time = DateTime::parse(text)).has_value(); }},
         {"--device-language", "xx", "The device's language",
          [&](Text text) { return !(own.device_language = text).empty(); }},
         {"--no-pixels", "", "Draw nothing, which is much faster", [&](Text) { return own.pixels = false, true; }}});
    if (config) {
        config->seed = own.seed;
        config->start_time = own.start_time;
        config->device_language = own.device_language;
        config->pixels = own.pixels;
    }
    return config;
}

}  // namespace

int main(int argc, char** argv) {
    return run_reporting_failure([&] {
        const std::optional<EngineConfig> config = read_config(argc, argv);
        if (!config) return;
        Driver driver(*config);
        for (std::string line; std::getline(std::cin, line);) {
            // Input with Windows line endings leaves this character, which would otherwise become
            // part of the last word.
            if (line.ends_with('\r')) line.pop_back();
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            // endl flushes, so that a program on the other end of a pipe can wait for this answer
            // before it sends more.
            std::cout << to_json(run_command(driver, line)) << std::endl;
        }
    });
}
