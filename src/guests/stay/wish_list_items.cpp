/*
 * Builds wish lists as full prefab paths. The candidates are written as short series, which are
 * spread out into one flat list of paths per category. A random list takes one path from each
 * category in turn, so the category's place is also the entry's place in the list. The tutorial's
 * list is fixed but follows the same order. Suites compare these paths as exact strings, so all of
 * them get their prefix and ending from `prefab_path`.
 */
#include "guests/stay/wish_list_items.hpp"

#include <fmt/core.h>

#include "engine/core/random.hpp"

namespace {

/// One prefab, or a run of them whose numbers fill the name's braces.
struct Series {
    // With braces, this is a format string that takes the number, so `{:02}` pads it to two
    // digits.
    std::string_view name;
    int first = 0;
    // Included in the run. Left at 0 together with `first`, it makes the loop in `paths_of` run
    // once, which yields one path for a plain name.
    int last = 0;
};

std::string prefab_path(std::string_view name) {
    return fmt::format("prefabs/{}.json", name);
}

// Keeps the order of the series and adds one path per number: `item_teapot_0{}` with 1 and 2 gives
// `item_teapot_01` and `item_teapot_02`. A series whose `last` is below `first` would add nothing.
std::vector<std::string> paths_of(std::initializer_list<Series> category) {
    std::vector<std::string> paths;
    for (const Series& series : category) {
        for (int number = series.first; number <= series.last; ++number) {
            // The name is known only at run time, hence `fmt::runtime`. A name without braces
            // ignores the number. The padding matters past 9: `{:02}` turns 6 into 06 and 13 into
            // 13, while `0{}` puts a zero before whatever number comes.
            paths.push_back(prefab_path(fmt::format(fmt::runtime(series.name), number)));
        }
    }
    return paths;
}

}  // namespace

// The order of the categories is the order of the list's entries, and `tutorial_wish_list` follows
// it too. Runs are split where the folder changes, as with the couches: 1 to 4, then 5 from the
// pillows, then 6 to 9. The lists are built anew on every call.
std::array<std::vector<std::string>, wish_list_length> wish_list_categories() {
    return {
        paths_of({
            {"paks/vip_items/item_vip_player"},
            {"paks/vip_items/item_vip_tv"},
            {"furniture/home_appliances/item_tvset_02"},
            {"furniture/room_elements/item_music_speaker"},
            {"furniture/home_appliances/item_coffee_machine_01"},
            {"furniture/home_appliances/item_juicer_01"},
            {"interacts/devices/item_device_slicer"},
            {"furniture/home_appliances/item_teapot_0{}", 1, 2},
            {"interacts/devices/item_test_toaster"},
        }),
        paths_of({
            {"paks/vip_items/item_ballerina_01"},
            {"paks/toys/item_beer_0{}", 1, 3},
            {"paks/toys/item_toy_0{}", 4, 10},
            {"paks/statues/item_statue_{}", 0, 9},
            {"furniture/furnishings/item_cat_01"},
            {"paks/vip_items/item_cat_maneki_neko_01"},
            {"paks/vip_items/item_vip_box"},
            {"furniture/furnishings/item_compact_01"},
            {"furniture/furnishings/item_glass_01"},
            {"furniture/furnishings/item_paper_01"},
            {"furniture/furnishings/item_rabbit_01"},
            {"furniture/room_elements/item_fish_01"},
            {"paks/vip_items/item_vip_aquarium"},
            {"paks/vip_items/item_globus_big"},
            {"paks/vip_items/item_globus_mini"},
        }),
        paths_of({
            {"furniture/flowers/item_test_flower_0"},
            {"paks/flowers/item_test_flower_{}", 1, 7},
            {"paks/flowers/item_tree_empty"},
            {"paks/flowers/item_tree_lemon"},
            {"paks/flowers/item_tree_orange"},
            {"furniture/furnishings/item_broomstick_01"},
            {"furniture/furnishings/item_umbrella_0{}", 1, 2},
            {"paks/vip_items/item_vase_0{}", 1, 3},
            {"furniture/illumination/item_lamp_01"},
            {"furniture/illumination/item_lamp_0{}", 3, 5},
            {"paks/vip_items/item_lamp_0{}", 6, 8},
        }),
        paths_of({
            {"furniture/room_elements/item_picture_01"},
            {"paks/pictures/item_picture_{:02}", 2, 3},
            {"furniture/room_elements/item_picture_{:02}", 4, 5},
            {"paks/pictures/item_picture_{:02}", 6, 13},
            {"furniture/room_elements/item_portrait_{:02}", 1, 10},
        }),
        paths_of({
            {"paks/clocks/item_item_watch_rect_blue"},
            {"paks/clocks/item_item_watch_rect_purple"},
            {"paks/clocks/item_item_watch_rect_red"},
            {"paks/clocks/item_item_watch_rect_yellow"},
            {"paks/clocks/item_wall_clock_{:02}", 1, 5},
            {"paks/clocks/item_watch_01"},
            {"paks/vip_items/item_vip_sand_clock"},
            {"furniture/soft_furniture/item_couch_{:02}", 1, 4},
            {"paks/pillows/item_couch_05"},
            {"furniture/soft_furniture/item_couch_{:02}", 6, 9},
            {"paks/pillows/item_couch_{:02}", 10, 18},
            {"furniture/soft_furniture/item_couch_18"},
        }),
    };
}

WishList random_wish_list() {
    WishList list;
    auto entry = list.begin();
    // Both arrays have `wish_list_length` elements, so `entry` stays in range. The draw is made
    // among paths, not series, so a run of ten numbers brings ten candidates. A category must not
    // be empty, or there would be nothing to draw.
    for (const std::vector<std::string>& category : wish_list_categories()) *entry++ = dice().pick(category);
    return list;
}

// One path for each category, in the same order, and each of them also occurs in its category:
// `item_picture_06`, for instance, comes from the run 6 to 13 of the fourth.
WishList tutorial_wish_list() {
    return {
        prefab_path("furniture/home_appliances/item_tvset_02"),
        prefab_path("furniture/furnishings/item_paper_01"),
        prefab_path("paks/flowers/item_test_flower_1"),
        prefab_path("paks/pictures/item_picture_06"),
        prefab_path("paks/clocks/item_watch_01"),
    };
}
