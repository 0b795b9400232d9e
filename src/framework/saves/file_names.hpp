#pragma once

#include <string_view>

/// Protected maps in the save folder.
inline constexpr std::string_view hotel_file = "hotel_data.json";
inline constexpr std::string_view settings_file = "setting.json";
inline constexpr std::string_view update_file = "upd.map";

/// The lists that the tablets show.
inline constexpr std::string_view default_catalogue_file = "default/planshet_data.json";
inline constexpr std::string_view default_skins_file = "default/all_skins.json";
