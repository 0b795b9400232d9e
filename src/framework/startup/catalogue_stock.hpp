#pragma once

#include "engine/storage/record.hpp"

/// Gives each prefab of the catalogue and skin lists that has no count yet the count of the first list to name it.
void seed_catalogue_stock(Record counts);
