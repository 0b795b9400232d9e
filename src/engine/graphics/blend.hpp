#pragma once

enum class BlendFactor { zero, one, source_alpha, inverse_source_alpha, inverse_source_color, target_alpha };

/// result = source x its factor + target x its factor, for colour and for alpha apart.
///
/// Tints, bitmaps and files have straight alpha, but colours reach the blender already weighted by theirs. That is
/// what keeps dark fringes off filtered edges and off whatever is drawn through a transparent surface.
struct BlendMode {
    BlendFactor source_color = BlendFactor::one;
    BlendFactor target_color = BlendFactor::inverse_source_alpha;
    BlendFactor source_alpha = BlendFactor::one;
    BlendFactor target_alpha = BlendFactor::inverse_source_alpha;

    bool operator==(const BlendMode&) const = default;
};

namespace blends {
using enum BlendFactor;
inline constexpr BlendMode normal;
/// Colour and alpha are copied, transparent texels too.
inline constexpr BlendMode off{one, zero, one, zero};
inline constexpr BlendMode add{one, one, one, one};
/// Drawing in white erases.
inline constexpr BlendMode subtract{zero, inverse_source_color, zero, inverse_source_alpha};
/// Colour as normal, while the opacities add up.
inline constexpr BlendMode alpha_added{one, inverse_source_alpha, one, one};
/// Colour is copied and the opacities are multiplied, so paint stays inside the shape that is there.
inline constexpr BlendMode inside{target_alpha, zero, target_alpha, zero};
/// Colour as normal, while the opacity stays as it is: a brush with a soft edge that keeps inside the shape.
inline constexpr BlendMode atop{target_alpha, inverse_source_alpha, zero, one};
}  // namespace blends

/// The channels that drawing may change.
enum class Channels { all, color, alpha };
