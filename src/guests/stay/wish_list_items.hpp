#pragma once

#include <array>
#include <string>
#include <vector>

#include "guests/stay/suites.hpp"

/// Prefab paths.
using WishList = std::array<std::string, wish_list_length>;

/// What each entry of a list is drawn from: appliances, toys, plants and lamps, pictures, clocks and cushions.
std::array<std::vector<std::string>, wish_list_length> wish_list_categories();

WishList random_wish_list();
WishList tutorial_wish_list();
