#pragma once

#include <gtest/gtest.h>

#include <array>

#include "bake/baker.hpp"
#include "bake/files.hpp"
#include "engine/graphics/bitmap.hpp"
#include "support/scratch_folder.hpp"

/// A project in a scratch folder, with the colour families `red` and `blue`.
struct ArtProject : ScratchFolder {
    ArtProject() { write("content/style.css", ".red { fill: #f00; } .blue { fill: #00f; }"); }

    /// A drawing of 40 x 20 units, centred on (0, 0).
    void draw(const std::string& name, const std::string& body, const std::string& attributes = "") const {
        write("content/" + name, R"(<svg viewBox="-20 -10 40 20" )" + attributes + ">" + body + "</svg>");
    }

    std::filesystem::path out() const { return *this / "out"; }
    BakeReport bake() const { return ::bake(plan_project(path()), out()); }
    Bitmap picture(const std::string& name) const { return decode_png(read_whole(out() / name)).value(); }
};

using Rgba = std::array<int, 4>;

/// Whether the texel at that point, in units from the origin, is about that.
inline testing::AssertionResult shows(const Bitmap& bitmap, Vec2 point, Rgba expected) {
    const Vec2 spot = (point + bitmap.origin) * bitmap.density;
    const std::uint8_t* texel = bitmap.at(to_int(spot.x), to_int(spot.y));
    const Rgba found{texel[0], texel[1], texel[2], texel[3]};
    for (size_t i = 0; i < found.size(); ++i) {
        if (std::abs(found[i] - expected[i]) > 3) return testing::AssertionFailure() << testing::PrintToString(found);
    }
    return testing::AssertionSuccess();
}
