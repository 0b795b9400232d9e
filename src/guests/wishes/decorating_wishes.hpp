#pragma once

#include "guests/wishes/wishes.hpp"

/// The name of the skin with that picture: "soft_furniture\sofa_6" for "sprites\items\soft_furniture\sofa_6.png".
std::string get_spr_name(std::string_view sprite_path);

// These pick among the paintable furniture on screen, and give none when nothing suits.

/// Another skin for one piece. `other_skins` is set to all that the piece could change to.
std::optional<Wish> choose_skin_wish(std::vector<std::string>& other_skins);
/// A colour that the piece does not have now.
std::optional<Wish> choose_paint_wish();
