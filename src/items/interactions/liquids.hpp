#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

class Skeleton;

/// One of the seven in `liquids`. They are passed round by pointer, and the same liquid is the same pointer.
struct LiquidData {
    static constexpr std::string_view slot_base_name = "slot_base";
    static constexpr std::string_view slot_base_rotate_name = "slot_base_rotate";
    static constexpr std::string_view slot_top_name = "slot_top";
    static constexpr std::string_view slot_top_rotate_name = "slot_top_rotate";
    static constexpr std::string_view slot_spill_name = "slot_spill";

    std::string_view type;
    /// The body, the surface and the poured stream.
    Color slot_base_color;
    Color slot_top_color;
    Color slot_spill_color;
    double alpha_base_spill = 1;
    double alpha_top = 1;

    /// Colours whichever of the five slots the skeleton has.
    void tint(Skeleton& skeleton) const;
};

namespace liquids {
inline constexpr LiquidData water{"water", {187, 228, 225}, {225, 243, 255}, {187, 228, 225}, 0.5, 0.8};
inline constexpr LiquidData milk{"milk", {210, 214, 225}, {255, 255, 255}, {210, 214, 225}};
inline constexpr LiquidData coffe{"coffe", {62, 21, 13}, {125, 57, 43}, {62, 21, 13}};
inline constexpr LiquidData tea{"tea", {234, 100, 7}, {241, 155, 90}, {234, 100, 7}, 0.8, 0.9};
inline constexpr LiquidData jucie_orange{"jucie_orange", {249, 154, 21}, {254, 194, 38}, {249, 154, 21}};
inline constexpr LiquidData jucie_apple{"jucie_apple", {254, 205, 57}, {255, 231, 139}, {254, 205, 57}};
inline constexpr LiquidData jucie_pear{"jucie_pear", {208, 217, 75}, {249, 253, 147}, {208, 217, 75}};
}  // namespace liquids

bool liquids_compare(const std::vector<const LiquidData*>& list, const LiquidData* liquid = &liquids::water);

/// What the guest drinks from. The glass and the cup derive from this, and no other container.
class DrinkingVessel {
public:
    virtual bool is_cup() const = 0;
    virtual bool holds_drink() const = 0;
    /// What it holds, or held last.
    virtual const LiquidData& drink() const = 0;
    /// It has been drunk from: it is empty and cold at once.
    virtual void drain() = 0;

protected:
    ~DrinkingVessel() = default;
};
