#pragma once

#include <string_view>

#include "engine/storage/record.hpp"

class Driver;

/// Carries out one line of the command language (docs/driving.md) and gives its answer.
Record run_command(Driver& driver, std::string_view line);
