/*
 * Holds the hand-placed scenes that show how to fulfil a wish, and finds the right ones.
 * recipe_for() compares the wish with the table at the end and calls the function of the row that
 * fits, which loads its images and returns them as a list. Pictures on layer 0 are drawn in list
 * order, so a later one covers an earlier one, while those on a higher layer stand in front of
 * them all. Helpers build the groups that recur, such as an oven or a slicer.
 */
#include <fmt/core.h>

#include <initializer_list>

#include "framework/images/loading.hpp"
#include "guests/hints/storyboards.hpp"
#include "guests/wishes/wishes.hpp"
#include "items/interactions/liquids.hpp"

namespace {

/// Something of the household that a storyboard shows. Call it with a place.
struct Prop {
    std::string_view file;
    /// The name that its image is kept under, where that is not its path.
    std::string_view name = {};

    // The folder is put before file, but name is used as it stands. One file can so be loaded
    // under two names: glass goes by its path, full_glass by that path with _full at its end.
    HintPicture operator()(double x, double y) const {
        const std::string path = fmt::format("sprites/items/{}", file);
        return {loadSprite(path, name.empty() ? path : name), {x, y}};
    }
};

constexpr Prop fish_food{"anim/fish_food/fish_food.json"};
constexpr Prop aquarium{"anim/fish/fish.json"};
constexpr Prop sink{"anim/slink/slink.json"};
constexpr Prop glass{"anim/glass/glass.json"};
constexpr Prop full_glass{glass.file, "sprites/items/anim/glass/glass.json_full"};
constexpr Prop flower{"anim/flower_2/flower_2.json"};
constexpr Prop curtain_rod{"room_elements/curtains.png"};
constexpr Prop curtain{"anim/curtain_2/curtain_2.json"};
constexpr Prop tv{"anim/tv/big_tv.json"};
constexpr Prop tv_programme{"anim/tv_programs/weather_forecast/weather_forecast.json"};
constexpr Prop wall_picture{"room_elements/picture_1.png"};
constexpr Prop wall{"walls/wall_1.png"};
constexpr Prop juicer{"anim/juicer/juicer.json"};
constexpr Prop full_juicer{juicer.file, "sprites/items/anim/juicer/juicer.json_full"};
constexpr Prop apple{"foodstuffs/apple.png"};
constexpr Prop orange{"foodstuffs/orandge.png"};
constexpr Prop pear{"foodstuffs/pear.png"};
constexpr Prop coffee_maker{"anim/coffee_maker/coffee_maker.json"};
constexpr Prop milk_carton{"anim/tetra_pak/tetra_pak.json"};
constexpr Prop teapot{"anim/teapot/teapot.json"};
constexpr Prop kettle{"anim/kettle/kettle.json", "sprites/items/anim/kettle/kettle.json_full"};
constexpr Prop slicer{"anim/slicer/slicer.json"};
constexpr Prop loaf{"foodstuffs/bread4.png"};
constexpr Prop toaster{"anim/toaster/toaster.json"};
constexpr Prop standing_slice{"foodstuffs/bread_stay.png"};
constexpr Prop toast{"foodstuffs/bread_fr.png"};
constexpr Prop stove{"anim/stove/stove.json"};
constexpr Prop oven_door{"anim/stove/door.json"};
constexpr Prop raw_chicken{"foodstuffs/chicken.png"};
constexpr Prop roast_chicken{"foodstuffs/chicken_fried.png"};
constexpr Prop pan{"dishes/frying_pan.png"};
constexpr Prop egg{"anim/fried_egg/fried_egg.json"};
constexpr Prop sausage{"foodstuffs/sausage.png"};
constexpr Prop sausage_slice{"foodstuffs/sausage_1.png"};
constexpr Prop bread_slice{"foodstuffs/bread2_1.png"};

constexpr double sink_scale = 0.7;
constexpr double stove_scale = 0.8;

// The order of the scenes becomes the drawing order, so a hand has to follow the scene that it
// points into.
HintPictures joined(std::initializer_list<HintPictures> scenes) {
    HintPictures pictures;
    for (const HintPictures& scene : scenes) pictures.insert(pictures.end(), scene.begin(), scene.end());
    return pictures;
}

// Activities

HintPictures feed_fish() {
    // Three scenes: the hand takes the food, lets go of it over the aquarium, and the food is
    // shown at frame 21 of its action. Without a frame, a picture on layer 0 shows frame 0.
    return {
        fish_food(-180, 0).posed("idle").sized(0.8),
        pressing_hand({-168, 20}),
        aquarium(0, 0).posed("idle").sized(0.8),
        fish_food(0, -20).posed("idle").sized(0.8),
        lifted_hand({8, -8}),
        aquarium(180, 0).posed("action", 25).sized(0.8),
        fish_food(220, -90).posed("action", 21).sized(0.8),
    };
}

HintPictures water_plant() {
    return {
        sink(-230, 0).posed("idle").sized(sink_scale),    glass(-230, 20).posed("idle_off"),  pressing_hand({-200, 30}),
        sink(-100, -50).posed("idle2").sized(sink_scale), glass(-100, -30).posed("idle_on2"), pressing_hand({-85, -10}),
        flower(40, 50).posed("idle").sized(0.8),          glass(40, 20).posed("idle_on2"),    lifted_hand({48, 30}),
        flower(200, 50).posed("idle").sized(0.8),         glass(230, 30).posed("spill2", 12),
    };
}

// The picture keeps animation as a view, so its text has to outlive the storyboard, as a literal
// does. sized(1) replaces the hand's own 0.8 and does not multiply it.
HintPictures curtain_scene(double x, std::string_view animation) {
    return {curtain_rod(x, -72).sized(0.5), curtain(x, 0).posed(animation).sized(0.5), pressing_hand({x, 0}).sized(1)};
}

HintPictures draw_curtain() {
    return joined({curtain_scene(-100, "idle_open"), curtain_scene(100, "idle_close")});
}

HintPictures switch_tv_on() {
    return {
        tv(-130, 0).posed("idle_off").sized(0.7),
        pressing_hand({-130, 0}).sized(1),
        tv(130, 0).posed("idle_off").sized(0.7),
        tv_programme(130, 0).posed("action", 74).sized(0.7),
    };
}

// The wall comes before the second picture, which it would otherwise cover.
HintPictures hang_picture() {
    return {
        wall_picture(-200, 0), pressing_hand({-200, 0}).sized(1), wall(130, 0).sized(0.3),
        wall_picture(130, 0),  lifted_hand({130, 0}).sized(1),
    };
}

// Drinks

template <const Prop& fruit, const LiquidData& juice>
HintPictures press_juice() {
    // Template parameters instead of arguments make each juice a function without parameters,
    // which is what Recipe::pictures can point to. The juicer and the glass are instances in front
    // of the window, on layers 1 and 2, so the hand needs layer 3: on layer 0 they would cover it.
    return {
        juicer(-100, 0).posed("idle_off"),
        fruit(-100, -70),
        lifted_hand({-88, -66}),
        full_juicer(100, 0).posed("spillout", 10).on_layer(1, &juice),
        full_glass(60, 30).posed("idle_on1").on_layer(2, &juice),
        pressing_hand({72, 54}).on_layer(3),
    };
}

HintPictures draw_water() {
    return {
        sink(-160, 0).posed("idle").sized(sink_scale), glass(-160, 20).posed("idle_off"), lifted_hand({-152, 30}),
        sink(0, 0).posed("idle").sized(sink_scale),    glass(0, 20).posed("idle_off"),    pressing_hand({30, 30}),
        sink(160, 0).posed("idle2").sized(sink_scale), glass(160, 20).posed("idle_on2"),
    };
}

HintPictures brew_coffee() {
    return {
        coffee_maker(-80, 0).posed("idle"),
        glass(-80, 15).posed("idle_off"),
        lifted_hand({-80, 15}),
        coffee_maker(80, 0).posed("action", 25),
        full_glass(80, 15).posed("idle_on1").on_layer(2, &liquids::coffe),
    };
}

// The layer counts for more than the place in the list: the carton comes last, yet the full glass
// on layer 2 stands in front of it.
HintPictures pour_milk() {
    return {
        glass(-80, 0).posed("idle_off"),
        milk_carton(-80, -70).posed("idle_off"),
        lifted_hand({-64, -70}),
        full_glass(80, 0).posed("idle_on1").on_layer(2, &liquids::milk),
        milk_carton(130, -40).posed("spill", 6),
    };
}

HintPictures brew_tea() {
    const auto full_kettle = [](double x, double y) {
        return kettle(x, y).wearing("orange").on_layer(1, &liquids::water);
    };
    // From left to right the kettle fills at the sink, boils and pours into the teapot, and the
    // teapot pours into the glass. The kettles are held at frames 29, 167 and 14, while the glass
    // has no frame and so plays idle_on1. The hands go on layers above the things that they hold.
    return {
        sink(-230, 0).posed("idle2").sized(sink_scale),
        full_kettle(-230, 30).posed("filling", 29),
        pressing_hand({-205, 58}).on_layer(2),
        full_kettle(-130, -90).posed("boil", 167),
        lifted_hand({-130, -60}).on_layer(2),
        teapot(40, -50).wearing("teapot2").posed("filling", 8),
        full_kettle(100, -130).posed("spill", 14),
        pressing_hand({135, -140}).on_layer(2),
        full_glass(140, 50).posed("idle_on1").on_layer(1, &liquids::tea),
        teapot(185, -10).wearing("teapot2").posed("spill", 10).on_layer(2, &liquids::tea),
        pressing_hand({200, -32}).on_layer(3),
    };
}

// Food

/// The food is put onto the slicer at one x, and a slice is taken from it at another.
HintPictures slicing(const Prop& food, std::string_view when_cut, double first_x, double second_x, double y) {
    // The second half has no food picture, so it is left to the pose when_cut to show the food.
    // For the loaf in make_sandwich(), with -230, 10 and 60, the food and its hand stand at (-200,
    // 30) and the pressing hand at (-40, 85).
    return {
        slicer(first_x, y).posed("idle"),       food(first_x + 30, y - 30),
        lifted_hand({first_x + 30, y - 30}),    slicer(second_x, y).posed(when_cut),
        pressing_hand({second_x - 50, y + 25}),
    };
}

HintPictures make_toast() {
    return {
        slicer(-200, 0).posed("idle").sized(0.8), loaf(-170, -30).sized(0.8), lifted_hand({-180, -20}),
        slicer(-50, 0).posed("idle3").sized(0.8), pressing_hand({-105, 30}),  standing_slice(60, -40),
        toaster(60, 0).posed("idle_1"),           lifted_hand({72, -40}),     toast(200, 0),
    };
}

// The chicken comes between the stove and the door, so that the door is drawn over it. All three
// share one scale, or they would no longer fit together.
HintPictures oven(double x, std::string_view stove_pose, std::string_view door_pose, const Prop& chicken) {
    return {
        stove(x, 0).posed(stove_pose).sized(stove_scale),
        chicken(x, 20).sized(stove_scale),
        oven_door(x, 0).posed(door_pose).sized(stove_scale),
    };
}

HintPictures roast() {
    return joined({
        oven(-200, "idle_off", "idle_open", raw_chicken),
        {lifted_hand({-185, 28})},
        oven(0, "ilde_on", "idle_close", raw_chicken),
        {pressing_hand({0, -20})},
        oven(200, "idle_off", "idle_open", roast_chicken),
    });
}

/// From the middle of a stove up to what lies in its pan.
constexpr double pan_height = 84;

// With x -180 and y 0 the pan stands at (-168, -80) and the egg at (-180, -84). The egg comes
// last, so that it lies on the pan.
HintPictures hob(double x, double y, std::string_view stove_pose, std::string_view egg_pose) {
    return {
        stove(x, y).posed(stove_pose).sized(stove_scale),
        oven_door(x, y).posed("idle_close").sized(stove_scale),
        pan(x + 12, y - pan_height + 4).sized(stove_scale),
        egg(x, y - pan_height).posed(egg_pose, 5).sized(stove_scale),
    };
}

/// Three stoves in a row: the egg goes in, the stove is switched on, the egg is done.
HintPictures frying(double first_x, double spacing, double y) {
    // A first_x of -180 with a spacing of 180 puts the stoves at -180, 0 and 180.
    return joined({
        hob(first_x, y, "idle_off", "action1"),
        {lifted_hand({first_x + 10, y - pan_height - 25})},
        hob(first_x + spacing, y, "ilde_on", "idle1"),
        {pressing_hand({first_x + spacing, y - 20})},
        hob(first_x + 2 * spacing, y, "ilde_on", "idle2"),
    });
}

HintPictures fry_egg() {
    return frying(-180, 180, 0);
}

HintPictures make_sandwich() {
    return joined({
        slicing(sausage, "idle_sausage3", -200, -30, -80),
        slicing(loaf, "idle3", -230, 10, 60),
        {bread_slice(150, 30), lifted_hand({150, 30}), sausage_slice(150, -10), lifted_hand({150, -10}).turned()},
    });
}

// The first hand belongs to the last stove: frying() puts that at x -180 + 2 * 140 = 100 and its
// egg at y -25 - 84 = -109, and the hand presses close by at (115, -99). Other arguments for
// frying() need another place for this hand.
HintPictures make_egg_sandwich() {
    return joined({
        frying(-180, 140, -25),
        {pressing_hand({115, -15 - pan_height})},
        slicing(loaf, "idle3", -130, 110, 130),
        {bread_slice(205, 50), lifted_hand({215, 62})},
        {egg(205, 32).posed("idle2", 5), pressing_hand({220, 15}).turned()},
    });
}

struct Recipe {
    WishType type;
    std::string_view name;
    HintPictures (*pictures)();
};

// A new guide needs a function and a row whose type and name equal those of the wish exactly.
// Sleep has no row, as make_storyboard() builds that scene from the room and does not look here.
constexpr Recipe recipes[]{
    {WishType::activity, "fish", feed_fish},
    {WishType::activity, "plant", water_plant},
    {WishType::activity, "curtain", draw_curtain},
    {WishType::activity, "tv", switch_tv_on},
    {WishType::activity, "picture", hang_picture},
    {WishType::drink, "apple", press_juice<apple, liquids::jucie_apple>},
    {WishType::drink, "orange", press_juice<orange, liquids::jucie_orange>},
    {WishType::drink, "pear", press_juice<pear, liquids::jucie_pear>},
    {WishType::drink, "water", draw_water},
    {WishType::drink, "coffee", brew_coffee},
    {WishType::drink, "milk", pour_milk},
    {WishType::drink, "tea", brew_tea},
    {WishType::food, "bread", make_toast},
    {WishType::food, "chicken", roast},
    {WishType::food, "eggs", fry_egg},
    {WishType::food, "sandwich", make_sandwich},
    {WishType::food, "egg_bread", make_egg_sandwich},
};

}  // namespace

// Without a matching row the list is empty, and the window opens with no pictures in it.
HintPictures recipe_for(const Wish& wish) {
    for (const Recipe& recipe : recipes) {
        if (recipe.type == wish.scen_type && recipe.name == wish.scen_name) return recipe.pictures();
    }
    return {};
}
