/*
 * Draws small scenes through the engine and checks them texel by texel or by the box that their
 * ink fills. bitmap_of makes pictures at two texels a unit, drawn runs a callback on a new surface
 * of 100 x 100 units and reads it back, and expect_texels or ink_of judges the outcome. The
 * fixture owns an Engine with a window of 200 x 100, with or without pixels, because shapes, sizes
 * and handles must behave alike in both. Several window tests play one list of moments twice,
 * redrawn whole and then only where it changed, and demand equal pixels.
 */
#include "engine/graphics/graphics.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/engine.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/font.hpp"
#include "engine/graphics/gl_context.hpp"
#include "engine/graphics/image_store.hpp"
#include "engine/graphics/particles.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/graphics/texels.hpp"
#include "engine/graphics/texture_cache.hpp"
#include "engine/storage/storage.hpp"
#include "support/scratch_folder.hpp"

namespace {

using Texel = std::array<int, 4>;

// Channels are red, green, blue and alpha, and colour is not multiplied by alpha: red at half
// strength is {255, 0, 0, 128}, not {128, 0, 0, 128}.
constexpr Texel clear{0, 0, 0, 0};
constexpr Texel black{0, 0, 0, 255};
constexpr Texel white{255, 255, 255, 255};
constexpr Texel red{255, 0, 0, 255};
constexpr Texel blue{0, 0, 255, 255};
constexpr Rect everywhere{0, 0, 100, 100};

/// Each spot is in units.
void expect_texels(const Bitmap& bitmap, const std::vector<std::pair<Vec2, Texel>>& spots) {
    for (const auto& [spot, expected] : spots) {
        // At density 2 the spot 50 reads texel 100, whose centre lies at 50.25, so a spot on a
        // shape's left edge already reads inside it.
        const std::uint8_t* found = bitmap.at(to_int(spot.x * bitmap.density), to_int(spot.y * bitmap.density));
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(found[channel], expected[channel], 3)
                << "channel " << channel << " at " << spot.x << ", " << spot.y;
        }
    }
}

/// At two texels a unit.
Bitmap bitmap_of(Vec2 size, const std::function<Texel(Vec2)>& texel_at) {
    Bitmap bitmap{to_int(size.x * 2), to_int(size.y * 2), {}, 2};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The callback gets the texel's centre in units, 0.25 for the first and 0.75 for the
            // second, so a comparison with a whole number never falls on a tie.
            for (const int channel : texel_at(Vec2{x + 0.5, y + 0.5} / 2)) bitmap.texels.push_back(channel);
        }
    }
    return bitmap;
}

/// Two frames of 40 x 20 about their centre: red in the top right quarter, then all blue.
Image two_frames() {
    // Here p runs over the whole sheet of 80 units; the split into frames comes only with the next
    // line.
    Bitmap bitmap = bitmap_of({80, 20}, [](Vec2 p) { return p.x > 40 ? blue : p.x > 20 && p.y < 10 ? red : clear; });
    bitmap.frames = 2;
    bitmap.origin = {20, 10};
    return Image::from_bitmap(bitmap);
}

Image red_square() {
    return Image::from_bitmap(bitmap_of({40, 40}, [](Vec2) { return red; }));
}

/// The same picture as a file, which is unpacked as it is drawn.
Image as_file(Bitmap bitmap) {
    // Every call writes the same name, so a later picture replaces the file that an earlier one
    // was loaded from. The signature has to match Image::from_bitmap, as one test puts both
    // functions in a single list.
    storage().write("picture.png", encode_png(bitmap));
    return Image::load("picture.png");
}

// The bitmap is read while the surface is still alive and still the target; afterwards the scope
// ends before the surface that it draws into.
Bitmap drawn(const std::function<void()>& draw, double density = 2) {
    const Surface surface(everywhere.size(), density);
    const DrawInto into(surface);
    draw();
    return surface.to_bitmap();
}

// Gives the smallest box around what is not clear, in the units of the surface, so a test can
// state where something landed without naming texels.
Rect ink_of(const std::function<void()>& draw) {
    return Image::from_bitmap(drawn(draw)).bounds();
}

class GraphicsTest : public testing::Test {
protected:
    explicit GraphicsTest(bool pixels = true)
        : gl_(pixels ? std::make_unique<OffscreenGlContext>(Vec2{200, 100}) : nullptr),
          engine_({.data_dir = DATA_DIR, .save_dir = saves_.path(), .window_size = {200, 100}, .pixels = pixels}) {}

private:
    // The order of these members matters. The engine is given the scratch path and needs the GL
    // context, so both are built before it and destroyed after it. Without pixels there is no
    // context at all.
    ScratchFolder saves_;
    std::unique_ptr<OffscreenGlContext> gl_;
    Engine engine_;
};

class EitherBackendTest : public testing::WithParamInterface<bool>, public GraphicsTest {
protected:
    // Each TEST_P runs twice, once without pixels and once with them, so its expectations must
    // hold when nothing can be drawn, or must ask GetParam().
    EitherBackendTest() : GraphicsTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Graphics, EitherBackendTest, testing::Bool());

TEST_P(EitherBackendTest, ImagesKnowTheirShapeInRoomUnits) {
    const Image image = two_frames();
    EXPECT_EQ(image.size(), (Vec2{40, 20}));
    // Spots count from the origin at {20, 10}: {15, -5} is {35, 5} in the frame, inside the red
    // quarter, while {15, 5} is {35, 15}, below it.
    EXPECT_TRUE(image.is_opaque_at({15, -5}));
    EXPECT_FALSE(image.is_opaque_at({15, 5}));
    // Frame -1 wraps round to the last one, which is blue all over.
    EXPECT_TRUE(image.is_opaque_at({15, 5}, -1));
    // This is x = 40 in a frame 40 wide: the right edge itself is outside, even in the blue frame.
    EXPECT_FALSE(image.is_opaque_at({20, 5}, 1));
    // NaN fails every comparison, so a range check written the wrong way round would let it
    // through to an index.
    EXPECT_FALSE(image.is_opaque_at(both(std::numeric_limits<double>::quiet_NaN()), 1));

    const Image dot = Image::from_bitmap(bitmap_of({50, 9}, [](Vec2 p) {
        return Rect{33, 2, 35, 7}.contains(p) ? red : clear;
    }));
    // Bounds are measured from the origin too: the left edge goes from 33 to 33 + 10 = 43, and the
    // top from 2 to 2 - 2 = 0.
    dot.set_origin({-10, 2});
    EXPECT_EQ(dot.bounds(), (Rect{43, 0, 45, 5}));
}

TEST_P(EitherBackendTest, AFreedHandleNeverReachesAnotherImage) {
    const Image first = two_frames();
    const Image copy = first.copy();
    first.free();
    // Created right after the free, when the freed place could be used again. The stale handle is
    // then freed, moved and drawn, and none of it may affect this image.
    const Image successor = red_square();
    first.free();
    first.set_origin({7, 7});
    draw_image(first, {});

    EXPECT_FALSE(first);
    EXPECT_EQ(successor.origin(), Vec2{});
    EXPECT_EQ(copy.frame_count(), 2);
    // Only the copy and the successor are left; the second free must not be counted.
    EXPECT_EQ(graphics().image_count(), 2);
    EXPECT_FALSE(Image::load("no/such.png"));
    EXPECT_FALSE(Image::builtin("no_such_image"));
}

TEST_P(EitherBackendTest, BuiltInImagesAreLoadedOnceAndAgainAfterAFree) {
    const Image gear = Image::builtin("spr_gear");
    EXPECT_EQ(Image::builtin("spr_gear"), gear);
    gear.free();
    // The name must not lead back to the freed handle that was remembered for it.
    EXPECT_TRUE(Image::builtin("spr_gear"));
    EXPECT_TRUE(Image::builtin("spr_logo").is_skeleton());
}

TEST_P(EitherBackendTest, ASavedSurfaceLoadsBackAtItsSize) {
    const Surface surface({247, 120});
    const DrawInto into(surface);
    // The alpha of 0.5 has to survive the file, so the loaded picture shows 128 and its colour is
    // neither darkened nor multiplied twice.
    draw_clear({200, 100, 50}, 0.5);
    ASSERT_TRUE(surface.save_png("menu/shot.png"));

    const Image loaded = Image::load("menu/shot.png");
    EXPECT_EQ(loaded.size(), (Vec2{247, 120}));
    // Without pixels even a rectangle on the surface is reported as out of view.
    EXPECT_EQ(is_in_view(everywhere), GetParam());
    if (GetParam()) expect_texels(drawn([&] { draw_image(loaded, {}); }), {{{50, 50}, {200, 100, 50, 128}}});
}

TEST_P(EitherBackendTest, AFileGivesItsShapeUnseenAndIsRefusedIfDamaged) {
    const std::string file = encode_png(bitmap_of({50, 9}, [](Vec2 p) {
        return Rect{33, 2, 35, 7}.contains(p) || Rect{40, 2, 41, 3}.contains(p) ? red : clear;
    }));
    storage().write("dots.png", file);
    const Image dots = Image::load("dots.png");
    // The box spans both marks, from 33 to 41, although there is nothing between them; {38, 5}
    // lies in that gap and tells a real mask from a mere box.
    EXPECT_EQ(dots.bounds(), (Rect{33, 2, 41, 7}));
    EXPECT_TRUE(dots.is_opaque_at({34, 5}));
    EXPECT_FALSE(dots.is_opaque_at({38, 5}));

    std::string flipped = file;
    // Each PNG chunk carries a checksum, so a single changed bit can be noticed. Both the
    // shortened and the altered file must be refused at load, not later when drawn.
    flipped[file.size() - 30] ^= 1;
    for (const std::string& damaged : {file.substr(0, file.size() - 30), flipped}) {
        storage().write("dots.png", damaged);
        EXPECT_FALSE(Image::load("dots.png"));
    }
}

TEST_F(GraphicsTest, APictureThatMadeRoomForOthersComesBackAsItWas) {
    constexpr Vec2 size{1000, 700};
    storage().write("wall.png", encode_png(bitmap_of(size, [](Vec2 p) { return p.y > 600 ? blue : red; })));
    const Image first = Image::load("wall.png");
    const auto show = [](Image wall) {
        // Drawn 550 higher, the colour change at 600 falls on 50, so the spots at 40 and 60 lie on
        // either side of it.
        expect_texels(drawn([&] { draw_image(wall, {{0, -550}}); }), {{{50, 40}, red}, {{50, 60}, blue}});
        graphics().end_frame();
    };
    show(first);
    // At two texels a unit and four bytes a texel, a picture takes 16 bytes per square unit, here
    // 11.2 million. The loop shows new pictures until together they pass the budget.
    for (double bytes = 0; bytes < TextureCache::budget; bytes += size.x * size.y * 16) show(Image::load("wall.png"));
    // With the file gone, the first picture can come back only from what the image itself has
    // kept.
    storage().remove("wall.png");
    show(first);
}

TEST_F(GraphicsTest, ARoomKeepsUnpackedOnlyThePicturesThatItDraws) {
    const auto picture = [](const std::string& name, Texel colour) {
        storage().write(name, encode_png(bitmap_of({20, 20}, [&](Vec2) { return colour; })));
        return Image::load(name);
    };
    const Image last_room = picture("last.png", red);
    const Image this_room = picture("this.png", blue);
    // A texture without storage is one that is known but not unpacked at present.
    const auto is_unpacked = [](Image image) { return graphics().images().find(image)->frame(0)->storage != nullptr; };
    const auto show = [](Image image, Texel colour) {
        expect_texels(drawn([&] { draw_image(image, {}); }), {{{10, 10}, colour}});
        graphics().end_frame();
    };
    show(last_room, red);
    graphics().begin_room();
    show(this_room, blue);
    // The first frame of a room does not yet drop the pictures of the last one; they go by the end
    // of the second, once the room has shown what it draws.
    EXPECT_TRUE(is_unpacked(last_room));
    show(this_room, blue);
    EXPECT_FALSE(is_unpacked(last_room));
    EXPECT_TRUE(is_unpacked(this_room));
    show(last_room, red);
}

TEST_F(GraphicsTest, APictureUnpackedForItsSizeLooksAsItDoesWhole) {
    // Rings 3 units wide, alternately opaque and partly clear, give many edges in both colour and
    // alpha, where scaling errors show most.
    const Bitmap rings = bitmap_of(everywhere.size(), [](Vec2 p) {
        const double radius = distance(p, {50, 50});
        if (radius > 45) return clear;
        return to_int(radius / 3) % 2 ? Texel{40, 20, 90, 255} : Texel{250, 240, 200, 160};
    });
    const Image whole = Image::from_bitmap(rings);
    const Image file = as_file(rings);
    // Edges fall a little differently, so the mean is what counts.
    const auto mean_difference = [](const Bitmap& found, const Bitmap& expected) {
        double sum = 0;
        for (size_t i = 0; i < found.texels.size(); ++i) sum += std::abs(found.texels[i] - expected.texels[i]);
        return sum / static_cast<double>(found.texels.size());
    };
    // Drawn small first, so that it is unpacked small, and then zoomed in on, when it is unpacked again.
    for (const auto& [density, at, most] :
         {std::tuple{1.25, Vec2{}, 4.0}, {1.25, Vec2{0.3, 0.7}, 4.0}, {4, Vec2{}, 0.5}}) {
        const auto draw = [&](Image image) {
            return drawn(
                [&] {
                    draw_clear(colors::white);
                    draw_image(image, {at});
                },
                density);
        };
        // The limit is loose at 1.25, where the file is unpacked below its own density of 2, and
        // tight at 4, where both sides start from all the texels.
        EXPECT_LE(mean_difference(draw(file), draw(whole)), most) << density << " at " << at.x << ", " << at.y;
    }

    // Back at its first size for a while, as after a zoom or when the window has shrunk, it is unpacked small again.
    const auto texture = graphics().images().find(file)->frame(0);
    // The draw at density 4 came last in the loop, so by now the small version has been replaced
    // by the whole one.
    EXPECT_EQ(texture->stored_density(), 2);
    graphics().end_frame();
    for (int frame = 0; frame < 60; ++frame) {
        drawn([&] { draw_image(file, {}); }, 1.25);
        graphics().end_frame();
    }
    drawn([&] { draw_image(file, {}); }, 1.25);
    // The same texture object is asked before and after, so this sees the picture shrink in place.
    EXPECT_LT(texture->stored_density(), 2);

    // What is kept small on screen is whole in its file.
    const auto crop = [&](Image image) { return drawn([&] { draw_image(image.cropped({10, 10, 60, 60}), {}); }); };
    // The texture is small at this point, so a crop taken from it would be blurred; it has to go
    // back to the full picture.
    EXPECT_LE(mean_difference(crop(file), crop(whole)), 0.5);
    EXPECT_TRUE(file.save_png("saved.png"));
    const std::optional<Bitmap> saved = decode_png(*storage().read("saved.png"));
    ASSERT_TRUE(saved);
    // Saving must give back the very texels, without tolerance, whatever size is on screen.
    EXPECT_EQ(saved->texels, rings.texels);
}

TEST_F(GraphicsTest, PicturesUnpackedTogetherEachShowTheirOwnTexels) {
    // They are unpacked side by side and handed over as each is done, some of them after they were freed.
    constexpr int count = 12;
    // Neighbours differ by 20 in red and in green, far beyond the tolerance of 3, so a mix-up
    // between two pictures cannot pass.
    const auto colour_of = [](int picture) { return Texel{20 * picture, 255 - 20 * picture, 100, 255}; };
    std::vector<Image> pictures;
    for (int i = 0; i < count; ++i) {
        const std::string name = "picture" + std::to_string(i) + ".png";
        storage().write(name, encode_png(bitmap_of({10, 100}, [&](Vec2) { return colour_of(i); })));
        pictures.push_back(Image::load(name));
    }
    const Bitmap frame = drawn([&] {
        for (int i = 0; i < count; ++i) {
            // Each picture is 10 wide but starts 8 after the last, so it covers the end of its
            // neighbour; the spot at 4 belongs to it alone.
            draw_image(pictures[i], {{i * 8.0, 0}});
            // The draw may still be waiting for its texels here, and it has to appear even though
            // its handle is gone.
            if (i % 3 == 0) pictures[i].free();
        }
    });
    for (int i = 0; i < count; ++i) expect_texels(frame, {{{i * 8.0 + 4, 50}, colour_of(i)}});
}

TEST(ShrinkerTest, EveryRowComesOnceAndFlatColourStaysAsItIs) {
    struct Case {
        int from_width, from_height, to_width, to_height;
    };
    // The ratios include 0.625, a tenth, uneven ones such as 7 to 3, no change at all, and a whole
    // column gathered into one texel.
    for (const auto [from_width, from_height, to_width, to_height] :
         {Case{200, 120, 125, 75}, {200, 120, 20, 12}, {7, 5, 3, 2}, {9, 4, 9, 4}, {1, 30, 1, 1}}) {
        SCOPED_TRACE(std::to_string(from_width) + " x " + std::to_string(from_height) + " to " +
                     std::to_string(to_width));
        const std::array<std::uint8_t, 4> flat{60, 30, 90, 120};
        std::vector<std::uint8_t> row;
        for (int x = 0; x < from_width; ++x) row.insert(row.end(), flat.begin(), flat.end());
        int next = 0;
        const auto shrinker =
            Shrinker::make(from_width, from_height, to_width, to_height, [&](const std::uint8_t* texels, int y) {
                // Rows must arrive from the top, with none skipped or repeated; next then doubles
                // as the number received.
                EXPECT_EQ(y, next++);
                // Equality is exact, since weights that do not add up to one would shift a flat
                // colour. A failed ASSERT leaves only this callback.
                for (int i = 0; i < to_width * 4; ++i) ASSERT_EQ(texels[i], flat[i % 4]) << "texel " << i / 4;
            });
        for (int y = 0; y < from_height; ++y) shrinker->add_row(row.data());
        // Nothing is flushed: the last output row must have come by the time the last input row is
        // added.
        EXPECT_EQ(next, to_height);
    }
}

TEST_F(GraphicsTest, RoundAndSlantingEdgesAreSmooth) {
    constexpr Texel half_red{255, 0, 0, 128};
    expect_texels(drawn([] {
                      // A diagonal line of thickness 10 / sqrt(2) is 10 wide along a horizontal
                      // cut, so on the row at 50 its edge lies at 55, where half of the texel is
                      // covered.
                      draw_line({0, 0}, {100, 100}, colors::red, 1, 10 / std::sqrt(2));
                  }),
                  {{{50, 50}, red}, {{55, 50}, half_red}, {{56, 50}, clear}});
    // 50.25 is the centre of texel 100, which makes the disc symmetrical about a texel and puts
    // its rim exactly on another texel's centre.
    const Bitmap disc = drawn([] { draw_disc({50.25, 50.25}, 40, colors::red, 0.5); });
    expect_texels(disc, {{{50, 50}, half_red}, {{50, 11}, half_red}, {{50, 9}, clear}});
    // Texel 180 has its centre at 90.25, on the rim at 50.25 + 40. Half covered by a disc of alpha
    // 0.5, it comes to about 64.
    EXPECT_NEAR(disc.at(180, 100)[3], 64, 8);
}

TEST_P(EitherBackendTest, TextWrapsBetweenWords) {
    for (const char* text : {"Welcome to the hotel", "Добро пожаловать в отель"}) {
        const Vec2 line = text_size({20}, text);
        const Image wrapped = render_text({20}, text, {.align = Align::centre, .wrap_width = 160});
        EXPECT_GT(line.x, 160);
        EXPECT_LE(wrapped.width(), 160);
        EXPECT_GE(wrapped.height(), 2 * line.y);
        // Ink nearly fills the image, so its width is that of the longest line and does not
        // include the unused wrap width.
        EXPECT_GT(wrapped.bounds().width(), wrapped.width() - 6);
    }
    // A word wider than the limit is kept whole and sticks out.
    EXPECT_GT(render_text({20}, "Unbreakable", {.wrap_width = 50}).width(), 50);
    // Two lines at 26 each make 52, whatever the font's own line height.
    EXPECT_NEAR(text_size({.size = 20, .line_height = 26}, "a\nb").y, 52, 0.1);
    // These bytes are not valid UTF-8; the text must still give an image.
    EXPECT_TRUE(render_text({20}, "\xff\xfe"));
}

TEST_F(GraphicsTest, ImagesLandWhereTheyAreStamped) {
    const Image image = two_frames();
    const Vec2 at{50, 50};
    // Frame 0 has ink only in its top right quarter, from {0, -10} to {20, 0} about the origin, so
    // a wrong turn, flip or origin moves the box. Stamped at {50, 50} it fills 50 to 70 by 40 to
    // 50. Frame 3 wraps to frame 1, which is full. A turn by 90 runs anticlockwise: what pointed
    // right points up.
    const std::pair<std::function<void()>, Rect> cases[] = {
        {[&] { draw_image(image, {at}); }, {50, 40, 70, 50}},
        {[&] { draw_image(image, {at}, 3); }, {30, 40, 70, 60}},
        {[&] {
             draw_image(image, {at, {-1, 1}});
         },
         {30, 40, 50, 50}},
        {[&] { draw_image(image, {.at = at, .angle = 90}); }, {40, 30, 50, 50}},
        {[&] {
             // A part is placed by its corner, not by the origin: the red begins 10 into the part,
             // hence 60. Its bottom of 99 reaches far past the frame and adds nothing.
             draw_image_part(image, {10, 5, 30, 99}, {at});
         },
         {60, 50, 70, 55}},
        {[&] {
             // The full box shows that frame 1 was taken, as frame 0 would fill only a quarter of
             // it.
             draw_image_stretched(image, {0, 10, 100, 20}, colors::white, 1, 1);
         },
         {0, 10, 100, 20}},
        {[&] {
             // Cropping keeps the origin on the same point of the picture. The red that is left
             // starts at 25 and 2, which is 5 right of and 8 above the origin.
             draw_image(image.cropped({25, 2, 40, 20}), {at});
         },
         {55, 42, 70, 50}},
        {[&] {
             // Texture positions run from 0 to 1 over one frame, not over the sheet. They are
             // mirrored here, so the red right half lands on the left.
             draw_strip(image, std::vector<StripPoint>{
                                   {{0, 0}, {1, 0}}, {{40, 0}, {0, 0}}, {{0, 20}, {1, 1}}, {{40, 20}, {0, 1}}});
         },
         {0, 0, 20, 10}},
        {[&] { draw_disc(at, 20, colors::red); }, {30, 30, 70, 70}},
        {[&] {
             // The ends are cut square at 10 and 90; thickness grows only sideways.
             draw_line({10, 50}, {90, 50}, colors::red, 1, 40);
         },
         {10, 30, 90, 70}},
    };
    for (const auto& [draw, box] : cases) EXPECT_EQ(ink_of(draw), box) << box.left << ", " << box.top;
}

TEST_F(GraphicsTest, BlendModesInNestedSurfaces) {
    struct Case {
        BlendMode mode;
        Channels channels;
        Color color;
        double alpha;
        Texel over_half_red;
        Texel over_nothing;
    };
    // Each mode is laid over red at alpha 0.5 on the left and over nothing on the right. For
    // normal blue at 0.5, alpha becomes 0.5 + 0.5 * 0.5 = 0.75, or 192; blue supplies 0.5 of it
    // and red 0.25, which gives 170 and 85. For atop, the alpha underneath stays at 0.5 and the
    // colours share it equally, while nothing appears where there was nothing.
    const Case cases[] = {
        {blends::normal, Channels::all, colors::blue, 0.5, {85, 0, 170, 192}, {0, 0, 255, 128}},
        {blends::off, Channels::all, colors::blue, 0, clear, clear},
        {blends::add, Channels::all, colors::blue, 0.5, {128, 0, 128, 255}, {0, 0, 255, 128}},
        {blends::alpha_added, Channels::all, colors::blue, 0.5, {64, 0, 128, 255}, {0, 0, 255, 128}},
        {blends::subtract, Channels::all, colors::white, 1, clear, clear},
        {blends::inside, Channels::all, colors::blue, 1, {0, 0, 255, 128}, clear},
        {blends::atop, Channels::all, colors::blue, 0.5, {127, 0, 128, 128}, clear},
        {blends::normal, Channels::color, colors::blue, 1, {0, 0, 255, 128}, clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Bitmap result = drawn([&] {
            const Surface inner(everywhere.size());
            {
                const DrawInto into(inner);
                draw_rect({0, 0, 50, 100}, colors::red, 0.5);
                const WithBlend blend(c.mode);
                // Blend and channels end with this block, so the inner surface is drawn onto the
                // outer one in the ordinary way.
                const WithChannels channels(c.channels);
                draw_rect(everywhere, c.color, c.alpha);
            }
            draw_surface(inner);
        });
        expect_texels(result, {{{25, 50}, c.over_half_red}, {{75, 50}, c.over_nothing}});
    }
}

TEST_F(GraphicsTest, ASurfaceTakenOverAsAnImageShowsAndIsTouchedAsItsCopyIs) {
    const auto painted = [] {
        Surface surface(everywhere.size());
        const DrawInto into(surface);
        draw_image(red_square(), {{30, 30}});
        return surface;
    };
    const Image copied = painted().to_image({50, 50});
    Surface surface = painted();
    // This empties the surface, which is why painted() is called once for each image.
    const Image taken = std::move(surface).into_image({50, 50});

    EXPECT_FALSE(surface);
    EXPECT_EQ(taken.size(), copied.size());
    EXPECT_EQ(taken.bounds(), copied.bounds());
    // About the origin at {50, 50} the square reaches from -20 to 20, so the second spot is
    // outside it and the other two are inside.
    for (const Vec2 spot : {Vec2{0, 0}, Vec2{-25, -25}, Vec2{-5, 15}}) {
        EXPECT_EQ(taken.is_opaque_at(spot), copied.is_opaque_at(spot)) << spot.x << ", " << spot.y;
    }
    const auto shown = [](Image image) { return drawn([&] { draw_image(image, {{50, 50}}); }).texels; };
    EXPECT_EQ(shown(taken), shown(copied));
}

TEST_F(GraphicsTest, CopyingTransparentTexelsCutsAHoleInAnOpaqueSurface) {
    const Surface wall(everywhere.size());
    {
        const DrawInto into(wall);
        draw_clear(colors::white);
        // With blending off, clear texels replace what is there. Frame 0 is clear apart from its
        // red quarter, so the wall stops being opaque, and drawing it must no longer assume that
        // it is.
        const WithBlend copying(blends::off);
        draw_image(two_frames(), {{50, 50}});
    }
    const Bitmap result = drawn([&] {
        draw_clear(colors::blue);
        draw_surface(wall);
    });
    // {35, 55} lies under a clear part of the stamp and shows the blue behind the wall.
    expect_texels(result, {{{5, 5}, white}, {{60, 45}, red}, {{35, 55}, blue}});
}

TEST_F(GraphicsTest, NothingShimmersOrGetsADarkFringe) {
    // The stripes are one texel wide, the finest there can be. At a fifth of the size a single
    // sample would hit black or white, so an even grey at each offset proves that texels are
    // averaged.
    const Bitmap stripes = bitmap_of({64, 64}, [](Vec2 p) { return to_int(p.x * 2) % 2 ? white : black; });
    const Bitmap disc = bitmap_of({20, 20}, [](Vec2 p) { return distance(p, {10, 10}) < 8 ? white : clear; });
    // Once whole, and once from a file that is unpacked as small as it is drawn.
    for (const auto& make : {Image::from_bitmap, as_file}) {
        const Image striped = make(stripes);
        for (const double x : {0.0, 0.1, 0.2}) {
            expect_texels(drawn([&] { draw_image(striped, {{x, 0}, both(0.2)}); }), {{{5, 5}, {128, 128, 128, 255}}});
        }
        for (const double scale : {4.1, 0.3}) {
            const Image round = make(disc);
            const Bitmap on_white = drawn([&] {
                // White over white must stay white. The clear texels around the disc are stored as
                // black, and anything below 254 means that their colour has bled into its edge.
                draw_clear(colors::white);
                draw_image(round, {{3.3, 3.3}, both(scale)});
            });
            EXPECT_GE(*std::min_element(on_white.texels.begin(), on_white.texels.end()), 254) << scale;
        }
    }
}

TEST_F(GraphicsTest, TextIsAlignedToItsStamp) {
    const auto ink = [](TextStyle style) { return ink_of([&] { draw_text({20}, "ЖH", {{50, 50}}, style); }); };
    // The text mixes a Cyrillic and a Latin letter. The limits leave room for the space that
    // glyphs keep around themselves.
    EXPECT_LT(distance(ink(centred_text).centre(), {50, 50}), 3);
    EXPECT_LT(distance(ink({}).corner(), {50, 50}), 4);
    EXPECT_NEAR(ink({Align::right, VerticalAlign::bottom}).right, 49, 2);
    EXPECT_GT(ink({.underline = true}).bottom, ink({}).bottom + 1);
}

TEST_F(GraphicsTest, ShadersOnASquare) {
    struct Case {
        const char* shader;
        std::vector<Uniform> uniforms;
        Color tint;
        double alpha;
        std::vector<std::pair<Vec2, Texel>> spots;
    };
    // The square covers 30 to 70. In the first outline case the picture has alpha 0 and only its
    // ring of 5 is left: 26 is 4 outside and blue, 24 is 6 outside and clear. At {25.5, 25.5} the
    // corner is 4.5 * sqrt(2) = 6.4 away, so a rounded ring does not reach it. The second outline
    // takes the size of a unit as a share of the square, 1 / 40. An unknown shader name leaves the
    // drawing as it was.
    const Case cases[] = {
        {"shd_desaturateL", {}, colors::white, 0.5, {{{50, 50}, {76, 76, 76, 128}}}},
        {"shd_colf", {}, colors::blue, 1, {{{50, 50}, blue}}},
        {"shd_sectorCutOut",
         {{"v_center", 50, 50}, {"f_shift_ang", 90}},
         colors::white,
         1,
         {{{60, 40}, red}, {{60, 60}, clear}, {{40, 40}, clear}}},
        {"shd_rectCutOut",
         {{"v_rect", Rect{0, 0, 50, 60}}},
         colors::white,
         1,
         {{{49, 59}, red}, {{51, 50}, clear}, {{40, 61}, clear}}},
        {"__shd_outline",
         {{"u_line_color", colors::blue, 1}, {"u_thickness", 5}, {"u_roundness", 1}},
         colors::white,
         0,
         {{{50, 50}, clear}, {{26, 50}, blue}, {{50, 74}, blue}, {{24, 50}, clear}, {{25.5, 25.5}, clear}}},
        {"shd_outline_v2",
         {{"u_color_outline", colors::blue, 1}, {"u_thickness", 10}, {"u_pixel_size", both(1 / 40.0)}},
         colors::white,
         1,
         {{{50, 50}, red}, {{79, 50}, blue}, {{81, 50}, clear}}},
        {"no_such_shader", {}, colors::white, 1, {{{50, 50}, red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        const Bitmap result = drawn([&] {
            const WithShader shader(c.shader, c.uniforms);
            // Outlines are expected beyond the square, so a shader has to be able to paint outside
            // the picture's own rectangle.
            draw_image(red_square(), {.at = {30, 30}, .tint = c.tint, .alpha = c.alpha});
        });
        expect_texels(result, c.spots);
    }
}

TEST_F(GraphicsTest, BlursSoftenAnEdgeAndDoNothingAtZero) {
    const Image edge = Image::from_bitmap(bitmap_of({100, 100}, [](Vec2 p) { return p.x < 50 ? white : black; }));
    const Bitmap plain = drawn([&] { draw_image(edge, {}); });
    for (const char* name : {"shd_blur", "shd_hrz_blur"}) {
        const auto blurred = [&](double level) {
            return drawn([&] {
                const WithShader shader(name, {{"blur_lvl", level}, {"pixel_size", 0.01}});
                draw_image(edge, {});
            });
        };
        // Level 0 must be the plain picture to the last bit, not merely close to it.
        EXPECT_TRUE(blurred(0).texels == plain.texels) << name;
        // Texel 106 lies about 3 units into the black side, where some white must have spread; the
        // spots 10 units from the edge stay untouched, which limits the reach.
        EXPECT_NEAR(blurred(8).at(106, 100)[0], 64, 40) << name;
        expect_texels(blurred(8), {{{40, 50}, white}, {{60, 50}, black}});
    }
}

TEST_F(GraphicsTest, ShadersWorkOnText) {
    const auto ink = [](const char* name, std::vector<Uniform> uniforms) {
        return ink_of([&] {
            const WithShader shader(name, uniforms);
            draw_text({30}, "HH", {{50, 50}}, centred_text);
        });
    };
    const Rect ringed =
        ink("__shd_outline", {{"u_line_color", colors::red, 1}, {"u_thickness", 4}, {"u_roundness", 1}});
    // A ring of 4 on either side adds 8 to the width.
    EXPECT_NEAR(ringed.width(), ink("", {}).width() + 8, 1.1);
    // The rectangle ends at 50, through the middle of the centred letters, so the cut is exactly
    // there.
    EXPECT_EQ(ink("shd_rectCutOut", {{"v_rect", Rect{0, 0, 100, 50}}}).bottom, 50);
}

TEST_F(GraphicsTest, TheWindowShowsTheFrameBetweenBarsUnderInterfaceAndPrompt) {
    const auto draw_frame = [] {
        // The room is 1000 x 1000 and starts at a negative x. It is shown in a port of 100 x 100,
        // centred in the window between 50 and 150, so the red quarter lands on 50 to 100 by 0 to
        // 50.
        graphics().begin_room_pass({-500, 0, 500, 1000}, colors::white);
        draw_rect({-500, 0, 0, 500}, colors::red);
        graphics().begin_window_pass();
        graphics().begin_interface_pass({10, 10});
        // Interface units are a tenth of the port: 5 becomes 100 in the window. The right edge at
        // 99 goes far beyond, yet 150 must stay black, as the port clips it.
        draw_rect({5, 5, 99, 10}, colors::blue);
        graphics().end_frame();
    };
    graphics().set_port_size({100, 100});
    draw_frame();
    expect_texels(graphics().read_window(),
                  {{{49, 10}, black}, {{50, 10}, red}, {{110, 10}, white}, {{149, 90}, blue}, {{150, 90}, black}});
    // The frame holds the room alone: the corner that is blue in the window is white here.
    expect_texels(graphics().frame().to_bitmap(), {{{10, 10}, red}, {{90, 90}, white}});

    // The prompt uses window units and may cover the bars. The second one must wipe out the first,
    // with the frame still beneath it though the room is not drawn again.
    for (const double left : {0, 180}) {
        graphics().begin_prompt_pass();
        draw_rect({left, 0, left + 20, 20}, colors::white);
        graphics().end_frame();
    }
    expect_texels(graphics().read_window(),
                  {{{10, 10}, black}, {{190, 10}, white}, {{50, 10}, red}, {{149, 90}, blue}});

    // Hides the room but not the interface, and the prompt from before is gone as well.
    graphics().set_shows_frame(false);
    draw_frame();
    expect_texels(graphics().read_window(), {{{50, 10}, black}, {{190, 10}, black}, {{149, 90}, blue}});
}

/// What the window itself holds.
std::vector<std::uint8_t> window_pixels() {
    const Vec2 size = graphics().window_size();
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x * size.y * 4));
    // Framebuffer 0 is the window itself and stays bound afterwards. GL gives the bottom row
    // first, which does no harm while two such results are only compared with each other.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, to_int(size.x), to_int(size.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(GraphicsTest, AnImageOfTheWindowHoldsWhatItShows) {
    graphics().set_port_size({100, 100});
    graphics().begin_room_pass({0, 0, 100, 100}, colors::white);
    draw_rect({0, 0, 50, 30}, colors::red, 0.5);
    graphics().begin_window_pass();
    graphics().begin_interface_pass({10, 10});
    draw_rect({5, 9, 10, 10}, colors::blue);
    graphics().end_frame();

    const Rect window = Rect::at({}, graphics().window_size());
    for (const Rect part : {window, graphics().port()}) {
        const Image image = graphics().window_image(part);
        // At density 1 there is one texel for each window pixel, so the comparison below can be
        // exact.
        const Surface copy(part.size(), 1);
        {
            const DrawInto into(copy);
            // Replacing instead of blending carries the alpha over unchanged as well.
            const WithBlend copying(blends::off);
            draw_image(image, {});
        }
        EXPECT_EQ(copy.to_bitmap().texels, graphics().read_window(part).texels);
        image.free();
    }
}

TEST_F(GraphicsTest, AFrameDrawnWhereItChangedIsTheFrameDrawnWholeAndAStillOneIsNotShownAgain) {
    const Surface layer({40, 40});
    const Image square = red_square();
    /// The layer is filled anew while a draw of it waits to be drawn, or a corner of it before the frame.
    enum class Refill { none, while_held, corner_before };
    struct Moment {
        double square_at;
        Refill refill = Refill::none;
    };
    // In pairs of equal moments the second has nothing new to show. 31.3 puts the square's edges
    // between pixels. Moment 5 repeats the place of 4 but still differs, because the first draw of
    // the layer in 4 must show it as it was before the refill.
    const Moment moments[] = {
        {0}, {0}, {30}, {31.3}, {15, Refill::while_held}, {15}, {160}, {160}, {160, Refill::corner_before}, {160}};
    const auto refill = [&](Rect part) {
        const DrawInto into(layer);
        const WithBlend replacing(blends::off);
        draw_rect(part, colors::blue, 0.5);
    };
    const auto draw = [&](const Moment& moment) {
        if (moment.refill == Refill::corner_before) refill({5, 5, 15, 15});
        graphics().begin_room_pass({0, 0, 200, 100}, colors::white);
        draw_rect({0, 60, 200, 100}, colors::blue, 0.5);
        draw_surface(layer, {{10, 10}});
        // The draw above may not have reached the GPU yet, and it must keep the old contents,
        // while the next one shows the new.
        if (moment.refill == Refill::while_held) refill(layer.texture()->area());
        draw_surface(layer, {{120, 10}});
        draw_image(square, {{moment.square_at, 40}, {0.5, 0.5}});
        graphics().begin_window_pass();
        // This draw belongs to the window and not to the room, so a change of the layer has to be
        // followed in both passes.
        draw_surface(layer, {{60, 50}});
        graphics().end_frame();
        return graphics().show();
    };
    struct Seen {
        Bitmap frame;
        std::vector<std::uint8_t> window;
        std::vector<TexelBox> shown;
    };
    const auto play = [&](bool redraws_all) {
        graphics().set_redraws_all(redraws_all);
        graphics().set_window_keeps_picture(true);
        // Both runs start without a remembered picture; otherwise the second would inherit what
        // the first had shown.
        graphics().forget_shown();
        {
            const DrawInto into(layer);
            // The refills of an earlier run are still in the layer, so it is painted red again.
            draw_clear(colors::red, 0.5);
        }
        std::vector<Seen> frames;
        for (const Moment& moment : moments) {
            std::vector<TexelBox> shown = draw(moment);
            frames.push_back({graphics().frame().to_bitmap(), window_pixels(), std::move(shown)});
        }
        return frames;
    };

    const auto whole = play(true);
    const auto changed = play(false);
    const TexelBox all_of_window{0, 0, 200, 100};
    for (size_t i = 0; i < std::size(moments); ++i) {
        EXPECT_EQ(changed[i].frame.texels, whole[i].frame.texels) << "frame " << i;
        EXPECT_TRUE(changed[i].window == whole[i].window) << "frame " << i;
        EXPECT_EQ(whole[i].shown, std::vector{all_of_window});
    }
    const auto is_shown = [&](size_t moment) { return !changed[moment].shown.empty(); };
    // Moments 1, 7 and 9 repeat the one before. In 2 the square has moved, in 5 and 8 the layer's
    // contents are new.
    const std::vector<bool> shown{is_shown(1), is_shown(2), is_shown(5), is_shown(7), is_shown(8), is_shown(9)};
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false, true, false}));
    // The corner of the layer that was filled anew shows in three places, and the window is drawn again only there.
    EXPECT_EQ(changed[8].shown.size(), 3U);
    // The refilled corner is 10 x 10, and the limit leaves it a margin; the whole layer would be
    // 1600 pixels.
    for (const TexelBox& part : changed[8].shown) EXPECT_LT(part.width * part.height, 30 * 30);
}

TEST_F(GraphicsTest, WhatAnOpaquePictureHidesIsNotShownAgainWhenItChanges) {
    const Image square = red_square();
    // 80 units across, opaque but for a rim of 5 that fades out.
    const Image card = as_file(bitmap_of({80, 80}, [](Vec2 p) {
        // This is the distance to the nearest edge, so alpha climbs from 0 at the border to full 5
        // units in.
        const double rim = std::min({p.x, p.y, 80 - p.x, 80 - p.y});
        return rim >= 5 ? blue : Texel{0, 0, static_cast<int>(255 * rim / 5), static_cast<int>(255 * rim / 5)};
    }));
    // The square moves under the card's opaque middle, out beside it, and under its rim.
    const double moments[] = {30, 40, 50, 150, 155, 80, 81};
    const auto play = [&](bool redraws_all) {
        graphics().set_redraws_all(redraws_all);
        graphics().set_window_keeps_picture(true);
        graphics().forget_shown();
        std::vector<std::pair<std::vector<std::uint8_t>, bool>> seen;
        for (const double square_at : moments) {
            graphics().begin_room_pass({0, 0, 200, 100}, colors::white);
            // At half scale the square is 20 wide. The card's opaque part covers 15 to 85 in the
            // window, so at 30, 40 and 50 the square is wholly hidden; at 80 it reaches 100 and
            // passes beneath the rim.
            draw_image(square, {{square_at, 40}, {0.5, 0.5}});
            graphics().begin_window_pass();
            draw_image(card, {{10, 10}});
            graphics().end_frame();
            const bool is_shown = !graphics().show().empty();
            seen.emplace_back(window_pixels(), is_shown);
        }
        return seen;
    };

    const auto whole = play(true);
    const auto changed = play(false);
    std::vector<bool> shown;
    for (size_t i = 0; i < std::size(moments); ++i) {
        EXPECT_TRUE(changed[i].first == whole[i].first) << "frame " << i;
        shown.push_back(changed[i].second);
    }
    // The first frame is shown because nothing was remembered, the next two change only beneath
    // the card, and from 150 on a change can be seen.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true, true, true}));
}

TEST_F(GraphicsTest, WhatLiesUnderAThingMovingInEveryFrameIsDrawnAgainAsItWouldBeWhole) {
    const Image square = red_square();
    struct Moment {
        double square_at;
        /// Under the square; none leaves it out.
        std::optional<double> stripe_at;
        Color back = colors::white;
    };
    // The stripe stays, moves, goes and comes back, and the back changes, while the square never stops.
    const Moment moments[] = {{0, 20},
                              {4, 20},
                              {8, 20},
                              {12.5, 20},
                              {16, 20},
                              {20, 60},
                              {24, 60},
                              {28, 61},
                              {32, 61},
                              {36, std::nullopt},
                              {40, std::nullopt},
                              {44, 20},
                              {48, 20},
                              {52, 20},
                              {56, 20, colors::blue},
                              {60, 20, colors::blue},
                              {64, 20, colors::blue}};
    const auto play = [&](bool redraws_all) {
        // Nothing is forgotten between the runs here, so the second one starts from the last
        // moment of the first, with its blue back, and has to redraw its way out of that.
        graphics().set_redraws_all(redraws_all);
        std::vector<Bitmap> frames;
        for (const Moment& moment : moments) {
            graphics().begin_room_pass({0, 0, 200, 100}, moment.back);
            draw_rect({0, 60, 200, 100}, colors::blue, 0.5);
            // Half clear, so an error in what lies behind it would show through. The dark band
            // drawn last covers it in turn, which makes the order of drawing matter as well.
            if (moment.stripe_at) draw_rect({*moment.stripe_at, 0, *moment.stripe_at + 30, 100}, colors::red, 0.5);
            draw_image(square, {{moment.square_at, 40}, {0.5, 0.5}});
            draw_rect({0, 0, 200, 10}, colors::black, 0.25);
            graphics().begin_window_pass();
            graphics().end_frame();
            graphics().show();
            frames.push_back(graphics().frame().to_bitmap());
        }
        return frames;
    };

    const auto whole = play(true);
    const auto changed = play(false);
    // Only the room's frame is compared, without tolerance: blending anything twice over old
    // pixels would show at once.
    for (size_t i = 0; i < std::size(moments); ++i) EXPECT_EQ(changed[i].texels, whole[i].texels) << "frame " << i;
}

TEST_F(GraphicsTest, ParticlesDriftFadeAndDie) {
    ParticleSystem dust;
    dust.position = {20, 50};
    // Equal lower and upper limits take the chance out: one particle moves right by 5 a step and
    // lives for 8 steps, with its alpha falling to 0 at the end.
    dust.burst({.speed = {5, 5}, .direction = {0, 0}, .life = {8, 8}, .alpha = {1, 1, 0}}, {}, 1);
    for (int frame = 0; frame < 6; ++frame) dust.step();
    // Six steps of 5 carry it from 20 to 50, already partly faded, and leave nothing behind at 15.
    expect_texels(drawn([&] { dust.draw(); }), {{{50, 50}, {255, 255, 255, 115}}, {{15, 50}, clear}});
    dust.step();
    dust.step();
    // Steps 7 and 8 use up its life, and a dead particle must leave the count, not just turn
    // invisible.
    EXPECT_EQ(dust.count(), 0);
}

}  // namespace
