#pragma once

#include <string_view>

#include "engine/core/geometry.hpp"

/// Where one kind of a dialog box's elements stand: a file with a line "SLOT: X, Y" for each.
struct SlotTable {
    std::string_view name;

    /// The middle of the room for a slot that the file lacks.
    Vec2 operator()(int slot) const;
    /// Rewrites the slot's line in the project's sources, which the next build ships.
    void store(int slot, Vec2 at) const;
};

inline constexpr SlotTable get_btn_pos{"get_btn_pos"};
inline constexpr SlotTable get_text_pos{"get_text_pos"};
inline constexpr SlotTable get_pic_pos{"get_pic_pos"};
