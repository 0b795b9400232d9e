#pragma once

#include <string_view>

/// Every link goes through here. It does not look at the network.
void url_open_wrapper(std::string_view link);

/// The two answers to "Like our game?". Each closes the box, opens its link and saves that the player has answered.
void scr_rate();
void scr_feedback();
