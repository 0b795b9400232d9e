#pragma once

#include "engine/graphics/font.hpp"

inline constexpr Font fnt_default{64};
inline constexpr Font fnt_menu_lock{18};
inline constexpr Font fnt_tablet_price{18};
inline constexpr Font fnt_coin_indicator{22};
/// Developers' captions.
inline constexpr Font Font3{16};
/// The editors' lists.
inline constexpr Font font0{22, 26};
