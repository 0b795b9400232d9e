/*
 * Holds the shared fonts as compile-time constants; being inline, each is one object however many
 * sources include it.
 */
#pragma once

#include "engine/graphics/font.hpp"

inline constexpr Font fnt_default{64};
inline constexpr Font fnt_menu_lock{.size = 18, .thickening = 1.1};
inline constexpr Font fnt_tablet_price{.size = 21, .thickening = 1};
inline constexpr Font fnt_coin_indicator{.size = 25, .thickening = 1.1};
/// Developers' captions.
inline constexpr Font Font3{16};
/// The editors' lists.
inline constexpr Font font0{22, 26};
