/*
 * Checks the painting of furniture, first the Coverage arithmetic alone and then the whole paint
 * screen played on the suite's sofa. A Painting test either chooses the action from the item, as a
 * player does, or calls begin_job() to put a list of parts straight before the controller; it then
 * picks a colour, scrubs and accepts or cancels. Accepting writes a picture file and changes the
 * sofa's data, so the tests look at both, at the numbering of the files and, after a restart, at
 * what was loaded again.
 */
#include <gmock/gmock.h>

#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/paint.hpp"
#include "support/decorating.hpp"

using testing::HasSubstr;

namespace {

constexpr int red = 2;
constexpr int green = 5;
constexpr Vec2 green_blob{155, 281};
constexpr Vec2 accept_button{635, 454};
constexpr Vec2 cancel_button{635, 118};
constexpr Vec2 part_middle{400, 287};

Bitmap read_png(std::string_view path) {
    return decode_png(storage().read(path).value()).value();
}

TEST(Coverage, FillsAtEightyFivePerCentOfOneColour) {
    const Play play;
    // An opaque white block whose origin is its middle, so x runs from -500 to 500. Coverage
    // splits it into 100 cells, as count_of() shows once it is full.
    const Image block = Image::from_bitmap({1000, 10, std::vector<std::uint8_t>(1000 * 10 * 4, 255), 1, {500, 5}});
    Coverage coverage(block.size(), block);
    // Starts left of the block and stops 25 units short of the end of the last cell wanted; the
    // brush's own width covers the rest. For 84 cells of 10 units the stroke ends at 315, while
    // the cells end at 340.
    const auto paint_cells = [&](int count, int color) {
        return coverage.stroke({-600, -5}, {-525.0 + 10 * count, -5}, color);
    };

    // An unpainted part counts as white, so white paint alters nothing.
    EXPECT_EQ(paint_cells(100, white_paint), Coverage::Stroke::changed_nothing);
    EXPECT_EQ(coverage.color(), white_paint);
    EXPECT_EQ(paint_cells(84, red), Coverage::Stroke::colored);
    // Green goes over the same 84 cells the red had, leaving 84 green and 16 white. That is one
    // cell short of a fill, so the part is mixed.
    EXPECT_EQ(paint_cells(84, green), Coverage::Stroke::colored);
    EXPECT_EQ(coverage.color(), mixed_paint);
    // At 85 cells the part fills, and the 15 left over turn green too. Painting it again still
    // answers filled, not changed_nothing.
    EXPECT_EQ(paint_cells(85, green), Coverage::Stroke::filled);
    EXPECT_EQ(coverage.color(), green);
    EXPECT_EQ(coverage.count_of(green), 100);
    EXPECT_EQ(paint_cells(100, green), Coverage::Stroke::filled);
}

TEST(Coverage, ADabOfTheColourMostOfThePartHasFillsIt) {
    const Play play;
    const Image block = Image::from_bitmap({1000, 10, std::vector<std::uint8_t>(1000 * 10 * 4, 255), 1, {500, 5}});
    Coverage coverage(block.size(), block);
    const auto dab = [&](double x, int color) { return coverage.stroke({x, -5}, {x, -5}, color); };

    // One red dab leaves nearly all cells white. The white dab lands far from it, on cells that
    // are white already, yet the share of white is past the limit, so the red is wiped out as
    // well.
    EXPECT_EQ(dab(-480, red), Coverage::Stroke::colored);
    EXPECT_EQ(dab(400, white_paint), Coverage::Stroke::filled);
    EXPECT_EQ(coverage.color(), white_paint);
    EXPECT_EQ(coverage.count_of(white_paint), 100);
}

class Painting : public testing::Test {
protected:
    // Drawing real pixels is left off unless a derived fixture asks for it.
    explicit Painting(bool pixels = false) : play({.pixels = pixels}) {
        play.plant_hotel();
        play.enter_suite();
    }

    // An ASSERT here leaves only this helper; the test itself runs on after a failure.
    void wait_for_tablet() {
        play.step(2);
        ASSERT_TRUE(play.wait_until([] { return !the<obj_paint_controller>()->path_run; }));
    }
    /// Opens the screen on one part for each set, all of them the sofa's.
    void begin_job(std::initializer_list<const char*> sets) {
        // The selection is global and would otherwise keep the sets of an earlier job, as when one
        // test begins several.
        selected_paint_info().clear();
        for (const char* set : sets) selected_paint_info().push_back({.item = set, ._inst = {sofa()}});
        instance_create<obj_paint_controller>({}, decorating_tool_depth);
        wait_for_tablet();
    }
    // Rubs over the part in one unbroken touch, in 13 rows 30 units apart from -190 to 170, coming
    // back slantwise between rows. This is enough to fill a part.
    void scrub() {
        play.press(part_middle);
        for (double y = -190; y <= 190; y += 30) {
            play.move(part_middle + Vec2{-195, y});
            play.move(part_middle + Vec2{195, y});
        }
        play.release();
    }
    // The 45 frames let the screen finish changing parts or closing.
    void click_and_wait(Vec2 button) {
        play.click(button);
        play.step(45);
    }
    static obj_item& sofa() { return find_item("item_sofa_1"); }

    Play play;
};

class PaintingWithPixels : public Painting {
protected:
    PaintingWithPixels() : Painting(true) {}
};

TEST_F(PaintingWithPixels, TheSofaTurnsGreenAndStaysSoAfterARestart) {
    const Vec2 size = sofa().image().size();
    choose_action(play, sofa(), callPaint);
    wait_for_tablet();
    const Instance& coins = *the(Kind::named("obj_coin_indicator"));
    // The coin indicator is lifted 128 units out of the way while painting and comes back to 48
    // afterwards.
    EXPECT_EQ(coins.y, 48 - 128);
    play.click(green_blob);
    scrub();
    click_and_wait(accept_button);
    EXPECT_FALSE(the<obj_paint_controller>() || is_screen_locked());
    EXPECT_EQ(coins.y, 48);
    EXPECT_THAT(play.events("other", R"("painting":)"),
                testing::ElementsAre(HasSubstr("enter"), HasSubstr("tap_done"),
                                     HasSubstr(R"("sofa_starter1":{"colored":"green"})")));

    const Bitmap mask = read_png("painting/sofa_1/sofa_1_mask.png");
    const Bitmap paint = read_png("painting/sofa_1/sofa_1_mask_custom0.png");
    // The loop below reads both bitmaps with one index, so their sizes must agree first.
    ASSERT_EQ(paint.texels.size(), mask.texels.size());
    int wrong = 0;
    for (size_t i = 0; i < mask.texels.size(); i += 4) {
        const std::uint8_t* texel = &paint.texels[i];
        // The painting must keep the mask's alpha everywhere. The exact colour is asked only of
        // opaque texels; half-clear ones on the rim are not compared.
        wrong += texel[3] != mask.texels[i + 3] ||
                 (texel[3] == 255 && Color{texel[0], texel[1], texel[2]} != palitra[green]);
    }
    EXPECT_EQ(wrong, 0);

    play.restart();
    play.enter_suite();
    // The first painting took number 0, so the next free number, 1, is what is kept.
    EXPECT_EQ(global().setting.integer("item_paint_ind"), 1);
    EXPECT_EQ(sofa().data.sprite(), "painting/sofa_1/sofa_1_mask_custom0_savesize.png");
    EXPECT_EQ(sofa().data.paint_info().color(), green);
    // The painted picture must not change the sofa's size in the room.
    EXPECT_EQ(sofa().image().size(), size);
    const Color seen = play.pixel(scroll_into_view(play, sofa()));
    EXPECT_GT(seen.green, 2 * seen.red);
}

TEST_F(Painting, PartsAreKeptOneByOneAndEachStartsAfresh) {
    begin_job({"sofa_1", "blanket", "pillow"});
    play.click(green_blob);
    scrub();
    // This scrub falls in the change to the second part and must leave no paint on it. The first
    // part is already kept by now, before the job as a whole is done.
    play.click(accept_button);
    scrub();
    EXPECT_EQ(sofa().data.paint_info().color(), green);

    play.step(20);
    play.tap(part_middle);
    click_and_wait(accept_button);
    EXPECT_EQ(sofa().data.paint_info().color(), mixed_paint) << "one dab is no fill, nor is scrubbing as parts change";
    EXPECT_EQ(play.count_events("other", R"("tap_next":"2")"), 1);

    // The third part is painted but cancelled, so the sofa keeps the look of the second and no
    // file for the pillow is written.
    scrub();
    click_and_wait(cancel_button);
    EXPECT_FALSE(the<obj_paint_controller>());
    EXPECT_EQ(sofa().data.sprite(), "painting/blanket/blanket_mask_custom1_savesize.png");
    EXPECT_FALSE(storage().exists("painting/pillow/pillow_mask_custom2.png"));
    // Numbers 0 and 1 were saved and the cancelled pillow used up 2, so numbers may be skipped but
    // are not given out twice.
    EXPECT_EQ(global().setting.integer("item_paint_ind"), 3);
}

TEST_F(Painting, ASetWhoseNameIsAPathIsNotSaved) {
    // The set's name becomes part of the file's path, so dots or either kind of slash could lead
    // to another folder. Such a job ends with a log line and the sofa keeps its look.
    for (const char* set : {"..", "a/b", "a\\b"}) {
        // Clears the log, or the message from the set before would satisfy the check.
        play.forget();
        begin_job({set});
        the<obj_paint_controller>()->accept();
        play.step(45);
        EXPECT_TRUE(play.has_logged("painting not saved")) << set;
        EXPECT_FALSE(sofa().overrided_data.has("sprite")) << set;
    }
}

TEST_F(Painting, TheCataloguesRibbonIsOutOfReach) {
    begin_job({"sofa_1"});
    play.tap({40, 545});
    EXPECT_FALSE(decor_tablet()->busy);
}

}  // namespace
