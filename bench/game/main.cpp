/*
 * Runs the one trial that the first argument names, and turns its failure into a message and an
 * exit code.
 */
#include <functional>
#include <map>
#include <stdexcept>

#include "app/options.hpp"
#include "game/trials.hpp"

int main(int argc, char** argv) {
    // A folder for "launch" and "plant", a number of toys for "crowded"; the other trials ignore
    // it.
    const std::string argument = argc > 2 ? argv[2] : "";
    const std::map<std::string, std::function<void()>> trials{
        {"scene", draw_bare_scene},
        {"launch", [&] { launch(argument); }},
        {"tour", tour_hotel},
        {"suite", play_fullest_suite},
        {"logic", step_fullest_suite},
        {"crowded", [&] { enter_crowded_suite(std::stoi(argument)); }},
        {"plant", [&] { plant_full_hotel(argument); }}};
    return run_reporting_failure([&] {
        if (argc < 2 || !trials.contains(argv[1])) throw std::runtime_error("Name a trial, or use ./run-bench");
        trials.at(argv[1])();
    });
}
