#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/config.hpp"

/// One of a program's own options. Without a `value_name` it is a switch.
struct Option {
    std::string name;
    std::string value_name;
    std::string help;
    /// False refuses the value.
    std::function<bool(const std::string& value)> take;
};

/// Reads the options that the game and the driving tool share into `config`, along with the program's own.
/// None when the program has only had to print its help or version; throws std::runtime_error for a bad option.
std::optional<EngineConfig> read_options(int argc, char** argv, const std::string& description, EngineConfig config,
                                         const std::vector<Option>& own_options);

/// Runs a program, turning what it throws into one line on standard error and an exit code.
int run_reporting_failure(const std::function<void()>& program);
