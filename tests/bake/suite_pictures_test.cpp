/*
 * Bakes a tiny art project and looks at single points of the menu pictures that come out. The
 * fixture writes one house, one room and two items before each test; a test may then change a
 * file, and must call bake before it looks at a picture.
 */
#include <gmock/gmock.h>

#include "support/art_project.hpp"

namespace {

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba white{255, 255, 255, 255};

/// One room, upstairs on the right, with its centre in the middle of its window.
class SuitePictures : public testing::Test, protected ArtProject {
protected:
    SuitePictures() {
        draw_blocks("red");
        write("data/houses/test_house_0.json", R"({"rooms": [{"_x": 2052, "_y": -512.5, "_path": "room.json"}]})");
        write("data/blue.json", R"({"sprite": "blue.png"})");
        write("data/red.json", R"({"sprite": "red.png"})");
        // Red covers y from -10 to 10 and blue from -18 to 2. Blue comes later in the list, so
        // list order alone would put it in front where they overlap.
        write("data/default/room.json", R"({"items": [
            {"item_path": "red.json", "x": 0, "y": 0},
            {"item_path": "blue.json", "x": 0, "y": -8},
            {"item_path": "blue.json", "x": 200, "y": 0, "_overrided_data": {"hiden": true}}]})");
    }

    void draw_blocks(const std::string& family) const {
        draw("pictures/block.svg", R"(<variant name="red"/><variant name="blue" recolor="red:blue"/>
            <rect x="-20" y="-10" width="40" height="20" class=")" +
                                       family + R"("/>)");
    }
};

TEST_F(SuitePictures, ShowLowerThingsInFrontAndNothingHidden) {
    ASSERT_THAT(bake().faults, testing::IsEmpty());
    const Bitmap window = picture("menu/screen_4.png");
    EXPECT_TRUE(shows(window, {0, -1}, red));
    EXPECT_TRUE(shows(window, {0, -3.4}, blue));
    EXPECT_TRUE(shows(window, {48, 0}, white));
    EXPECT_TRUE(shows(picture("menu/screen_1.png"), {}, white));
}

TEST_F(SuitePictures, ShowAClockByItsIconWhichHasHands) {
    // The sprite stays red, so only the icon can turn the centre blue.
    write("data/red.json", R"({"path": "paks/clocks/red.json", "sprite": "red.png", "planshet_icon": "blue.png"})");
    bake();
    EXPECT_TRUE(shows(picture("menu/screen_4.png"), {}, blue));
}

TEST_F(SuitePictures, FollowTheArt) {
    bake();
    // Both variants now come out blue, red.png included.
    draw_blocks("blue");
    bake();
    EXPECT_TRUE(shows(picture("menu/screen_4.png"), {}, blue));
}

}  // namespace
