/*
 * Checks the art baker from source files to finished pictures. A typical test writes small SVG,
 * JSON or text sources into a project, bakes it, and then looks at the files, their inked areas
 * and single texels. Many drawings use one 10 by 10 square centred on the origin, so expected
 * edges can be worked out by hand. The last two tests go round the full bake: one runs the jobs of
 * a single folder, the other calls the PNG functions directly.
 */
#include <gmock/gmock.h>

#include "bake/art/bitmaps.hpp"
#include "bake/art/proofs.hpp"
#include "support/art_project.hpp"

namespace {

using testing::HasSubstr;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

const std::string square = R"(<rect id="box" class="red" x="-5" y="-5" width="10" height="10"/>)";

// The test framework makes a new fixture for each test, so no test sees the sources or output of
// another.
class BakerTest : public testing::Test, protected ArtProject {};

TEST_F(BakerTest, VariantsRecolourAndLeaveOutSharedShapesToo) {
    draw("shapes/kit.svg", square + R"(<g id="kit"><use href="#box"/><use data-only="b" href="#box" x="15"/></g>)");
    draw("pictures/toys/kit.svg", R"(<variant name="a"/><variant name="b" recolor="red:blue blue:red"/>
        <use href="#kit"/><use data-except="b" href="#box" x="-15"/>)");
    ASSERT_THAT(bake().faults, testing::IsEmpty());

    EXPECT_THAT(files_under(out()), testing::ElementsAre("toys/a.png", "toys/b.png"));
    EXPECT_EQ(picture("toys/a.png").width, 80);
    // Variant a has the middle box, -5 to 5, and the one moved by -15, -20 to -10. The box marked
    // only for b is left out although it sits inside the shared kit shape.
    EXPECT_EQ(inked_area(picture("toys/a.png")), (Rect{-20, -5, 5, 5}));
    // Variant b swaps the side boxes: the one moved by 15 reaches from 10 to 20, and the left one
    // is gone.
    EXPECT_EQ(inked_area(picture("toys/b.png")), (Rect{-5, -5, 20, 5}));
    EXPECT_TRUE(shows(picture("toys/a.png"), {}, red));
    EXPECT_TRUE(shows(picture("toys/b.png"), {}, blue));
}

TEST_F(BakerTest, ClearTexelsTakeTheColourBesideThem) {
    draw("pictures/pair.svg", square + R"(<rect class="blue" x="15" y="-5" width="5" height="10"/>)");
    bake();
    // The gap runs from 5 to 15, so 6 and 14 are clear texels one unit from red and from blue.
    // They need the neighbour's colour despite zero alpha, or smooth scaling would blend a foreign
    // colour into the edges.
    EXPECT_TRUE(shows(picture("pair.png"), {6, 0}, {255, 0, 0, 0}));
    EXPECT_TRUE(shows(picture("pair.png"), {14, 0}, {0, 0, 255, 0}));
}

TEST_F(BakerTest, OnlyBuiltInImagesKeepTheirOrigin) {
    const std::string blinker = R"(<svg viewBox="-6 -8 20 20" data-frames="2" data-density="1">
        <variant name="1" recolor="red:blue"/>)" +
                                square + "</svg>";
    write("content/pictures/builtin/blinker.svg", blinker);
    write("content/pictures/plain.svg", R"(<svg viewBox="-6 -8 20 20"/>)");
    bake();

    const Bitmap frames = picture("builtin/blinker.png");
    EXPECT_EQ(frames.frames, 2);
    // Two frames of width 20 lie side by side from the view box's left edge: -6 + 40 = 34, and -8
    // + 20 = 12.
    EXPECT_EQ(area_of(frames), (Rect{-6, -8, 34, 12}));
    EXPECT_TRUE(shows(frames, {}, red));
    // One frame width to the right is the same spot in the second frame, which the variant
    // recolours.
    EXPECT_TRUE(shows(frames, {20, 0}, blue));
    // The same view box outside the builtin folder loses its corner, and the origin moves to the
    // middle of the 20 by 20 picture.
    EXPECT_EQ(picture("plain.png").origin, both(10));
}

TEST_F(BakerTest, LetteringFitsItsBoxInEachLanguage) {
    // Eight texts follow the key, one for each language. They include a short one, a phrase of
    // several words and a single long word that cannot be broken at a space.
    write("content/texts/lettering.tsv", "go\tGo\tfr\tПосмотри длинное видео\ttr\tes\tuk\tpt\tGeschirrspülmaschine\n");
    draw("pictures/go_{L}.svg", R"(<text data-text="go" data-box="30 16" font-size="12"/>)");
    EXPECT_EQ(bake().baked, 8);
    for (const std::string language : {"en", "ru", "de"}) {
        const Rect ink = inked_area(picture("go_" + language + ".png")).value();
        // The upper limits are the 30 by 16 box plus one unit. The lower one catches text that was
        // shrunk far more than it needed.
        EXPECT_THAT(ink.width(), testing::AllOf(testing::Gt(12), testing::Le(31))) << language;
        EXPECT_LE(ink.height(), 17) << language;
        EXPECT_LT(distance(ink.centre(), {}), 1) << language;
    }
    EXPECT_NE(picture("go_en.png").texels, picture("go_de.png").texels);
}

TEST_F(BakerTest, APaintSetPartsThePaintFromWhatLiesOnIt) {
    draw("pictures/sofa.svg", R"(<rect class="red paint" x="-20" y="-10" width="20" height="20"/>
        <rect class="red paint light" x="-20" y="5" width="20" height="5"/>
        <rect class="blue" x="-10" y="-10" width="20" height="5" opacity="0.5"/>)",
         R"(data-paint-set="sofa")");
    bake();

    const Bitmap mask = picture("painting/sofa/sofa_savesize_mask.png");
    const Bitmap base = picture("painting/sofa/sofa_savesize_base.png");
    EXPECT_EQ(area_of(mask).size(), (Vec2{80, 40}));
    EXPECT_EQ(area_of(picture("painting/sofa/sofa_mask.png")).size(), (Vec2{390, 195}));
    // Mask points are twice the drawing's coordinates. These three are plain paint, paint under
    // the blue strip, and paint with the light strip on it; all must be fully paintable.
    for (const Vec2 painted : {Vec2{-30, 0}, {-10, -15}, {-30, 15}}) {
        EXPECT_TRUE(shows(mask, painted, {255, 255, 255, 255}));
    }
    // Here the blue strip has no paint beneath it, so the mask is clear though still white.
    EXPECT_TRUE(shows(mask, {10, -15}, {255, 255, 255, 0}));
    EXPECT_EQ(base.at(20, 40)[3], 0);
    // Half opacity gives 0.5 * 255, rounded to 128. The strip comes out the same over paint and
    // beside it, so no red has been mixed in.
    EXPECT_TRUE(shows(base, {-10, -15}, {0, 0, 255, 128}));
    EXPECT_TRUE(shows(base, {10, -15}, {0, 0, 255, 128}));
    // The light strip stays in the base as translucent white, 102 being 0.4 * 255, so that it can
    // brighten whatever colour is painted below.
    EXPECT_TRUE(shows(base, {-30, 15}, {255, 255, 255, 102}));
}

TEST_F(BakerTest, AStillIsAPoseCroppedAndCentredEvenOutsideTheViewBox) {
    draw("skeletons/toy.svg", R"(<variant name="warm"/><variant name="cold" recolor="red:blue"/>
        <g id="far"><rect class="red" x="100" y="200" width="30" height="10"/></g>)");
    write("content/skeletons/toy.rig.json", R"({"bones": {"far": {"at": [100, 200]}}})");
    write("content/skeletons/toy.json", R"({"rig": "toy.rig.json",
        "animations": {"tip": {"frames": 10, "bones": {"far": {"turn": [[0, 0], [5, 90]]}}}},
        "stills": {"icons/toy.png": {"animation": "tip", "frame": 5, "skin": "cold"}}})");
    ASSERT_THAT(bake().faults, testing::IsEmpty());
    // Frame 5 has the full quarter turn, so the 30 by 10 bar stands 10 wide and 30 high. One unit
    // of margin on each side makes 12 by 32, centred on the origin although the bar was drawn near
    // (100, 200).
    EXPECT_EQ(area_of(picture("icons/toy.png")), Rect::centred({}, {12, 32}));
    EXPECT_TRUE(shows(picture("icons/toy.png"), {}, blue));
}

TEST_F(BakerTest, OnlyWhatChangedIsRedoneAndWhatLostItsSourceGoes) {
    draw("shapes/kit.svg", square + R"(<circle id="ball" r="4"/>)");
    draw("pictures/toys/box.svg", R"(<use href="#box"/>)");
    draw("pictures/ball.svg", R"(<use href="#ball"/>)");
    write("data/list.json", "[1]");
    write("out/foreign.txt", "not ours to remove");
    // Two pictures and the data file; the second run finds nothing to do.
    EXPECT_EQ(bake().baked, 3);
    EXPECT_EQ(bake().baked, 0);

    draw("shapes/kit.svg", square + R"(<circle id="ball" r="8"/>)");
    // Both shapes share a file, yet only the picture that uses the ball is redone.
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(inked_area(picture("ball.png"))->width(), 16);

    remove(out() / "list.json");
    remove(path() / "content/pictures/toys/box.svg");
    // The deleted output is made again. The deleted source takes its picture and the emptied
    // folder with it, while the foreign file stays.
    EXPECT_EQ(bake().baked, 1);
    EXPECT_THAT(files_under(out()), testing::ElementsAre("ball.png", "foreign.txt", "list.json"));
    EXPECT_FALSE(exists(out() / "toys"));
}

TEST(Baker, ABrokenSourceIsNamedEveryTime) {
    struct Case {
        std::string drawing;
        std::string animation;
        std::string reason;
    };
    const Case cases[] = {
        {"<g>", "", "line 1"},
        {R"(<use href="#ghost"/>)", "", "unknown shape \"ghost\""},
        {R"(<text data-text="ghost"/>)", "", "unknown lettering key \"ghost\""},
        {R"(<variant name="a" recolor="red:ghost"/>)", "", "red:ghost"},
        {R"(<g id="arm" data-bone="ghost"/>)", "", "unknown bone \"ghost\""},
        {"", R"(, "bones": {"ghost": {}})", "unknown bone \"ghost\""},
        {"", R"(, "slots": {"ghost": {}})", "unknown slot \"ghost\""},
        {"", R"(, "slots": {"box": {"show": [[0, "ghost"]]}})", "unknown part \"ghost\""},
        {"", R"(, "bones": {"root": {"turn": [[0, 1, "ghost"]]}})", "unknown easing \"ghost\""},
        {"", R"(, "bones": {"root": {"turn": [[5, 1], [2, 0]]}})", "out of order"},
        {"", R"(, "like": "ghost")", "\"ghost\""},
        {"", R"(}}, "stills": {"../toy.png": {)", "outside the data folder"},
        {"", R"(}}, "stills": {"box.png": {)", "also made from content/pictures/box.svg"},
    };
    for (const auto& [drawing, animation, reason] : cases) {
        const ArtProject project;
        project.draw("pictures/box.svg", square);
        project.draw("skeletons/toy.svg", square + drawing);
        // The fragment is spliced in after the frame count, and the closing braces are fixed. A
        // case that starts with "}}" therefore closes the animations and leaves "stills" open for
        // them to finish.
        project.write("content/skeletons/toy.json", R"({"animations": {"idle": {"frames": 9)" + animation + "}}}");
        project.bake();
        // The second bake must report the fault again, so a failed job may not be remembered as
        // done.
        const std::vector<Fault> faults = project.bake().faults;
        ASSERT_EQ(faults.size(), 1u) << reason;
        EXPECT_EQ(faults[0].source, "content/skeletons/toy.json");
        EXPECT_THAT(faults[0].reason, HasSubstr(reason));
    }
}

TEST_F(BakerTest, ASheetNeedsOnlyItsOwnFolder) {
    draw("pictures/toys/box.svg", square);
    draw("pictures/food/box.svg", square);
    draw("pictures/food/broken.svg", "<g>");
    draw("shapes/broken.svg", "<g>");
    // The broken drawing in the other folder and the broken shape file must not stop this folder's
    // jobs.
    const std::vector<Job> jobs = art_jobs_under(plan_project(path()), "toys");
    run_jobs(jobs, out());
    EXPECT_THAT(files_under(out()), testing::ElementsAre("toys/box.png"));
    EXPECT_TRUE(shows(contact_sheet(jobs, "toys", out(), {.scale = 2}), {48, 44}, red));
}

TEST(Png, KeepsTheLayoutAndRefusesWhatIsCutShort) {
    // The first texel has zero alpha but a colour, which must survive the round trip.
    const Bitmap bitmap{2, 1, {1, 2, 3, 0, 5, 6, 7, 8}, 1.5, {-3.25, 4}, 2};
    const std::string file = encode_png(bitmap);
    const Bitmap read = decode_png(file).value();
    EXPECT_EQ(read.texels, bitmap.texels);
    EXPECT_EQ(area_of(read), area_of(bitmap));
    EXPECT_EQ(read.frames, 2);
    // Tries each length from the empty file to nine bytes past the start of the IDAT tag, so cuts
    // fall in the header and within the texel data.
    for (size_t size = 0; size < file.find("IDAT") + 10; ++size) EXPECT_FALSE(decode_png(file.substr(0, size))) << size;
    // Two texels of width cannot hold seven frames, so the picture reads back as a single frame.
    EXPECT_EQ(decode_png(encode_png({.width = 2, .height = 1, .texels = bitmap.texels, .frames = 7}))->frames, 1);
}

}  // namespace
