/*
 * Names the prefabs that food and the pan turn into, so that code which spawns an item and code
 * which recognises it by its path use the same text. The spelling must match the prefab files
 * exactly, odd names included. Stems must be free of digits, because `count_in_path` joins all the
 * digits of a path.
 */
#pragma once

#include <string_view>

/// The prefabs that cooking makes. A stem is completed by `path_with_count`.
namespace food_prefab {
inline constexpr std::string_view bread_bag_stem = "prefabs/interacts/food/item_bread_pack_";
// The same path as `bread_bag_stem` completed with 6, so the two must be changed together.
inline constexpr std::string_view full_bread_bag = "prefabs/interacts/food/item_bread_pack_6.json";
inline constexpr std::string_view loaf = "prefabs/interacts/food/item_item_bread_fill.json";
inline constexpr std::string_view sliced_bread_stem = "prefabs/interacts/food/item_bread_sliced_";
inline constexpr std::string_view bread = "prefabs/interacts/food/item_test_bread.json";
// Handed out by a pan with fried bread, where one with plain bread gives `bread`.
inline constexpr std::string_view toast = "prefabs/interacts/food/item_test_bread_fried.json";

inline constexpr std::string_view laid_bread = "prefabs/interacts/food/item_bread_lie.json";
inline constexpr std::string_view laid_toast = "prefabs/interacts/food/item_bread_lie_fried.json";
// Also the beginning of the toast and egg paths below and of `laid_toast`, so a test for this
// prefix alone does not prove that there is sausage on plain bread.
inline constexpr std::string_view sausage_on_bread_stem = "prefabs/interacts/food/item_bread_lie_";
inline constexpr std::string_view sausage_on_toast_stem = "prefabs/interacts/food/item_bread_lie_fried_";
inline constexpr std::string_view egg_on_bread = "prefabs/interacts/food/item_bread_lie_egg.json";
inline constexpr std::string_view egg_on_toast = "prefabs/interacts/food/item_bread_lie_fried_egg.json";

inline constexpr std::string_view sliced_sausage_stem = "prefabs/interacts/food/item_sausage_sliced_";
// Begins with the sausage stem but has no digit, so `count_in_path` finds no count in it.
inline constexpr std::string_view sausage_slice = "prefabs/interacts/food/item_sausage_sliced_single.json";

inline constexpr std::string_view egg_box_stem = "prefabs/interacts/food/item_egg_pack_";
inline constexpr std::string_view egg = "prefabs/interacts/food/item_egg_png.json";
// Spawned by the pan when a raw egg is dropped in, and replaced by `fried_egg` when it is done.
inline constexpr std::string_view frying_egg = "prefabs/interacts/food/item_egg_anim.json";
inline constexpr std::string_view fried_egg = "prefabs/interacts/food/item_egg_fried_png.json";

inline constexpr std::string_view raw_chicken = "prefabs/interacts/food/item_chicken_raw.json";
inline constexpr std::string_view cooked_chicken = "prefabs/interacts/food/item_chicken_coocked.json";

/// The empty pan, and the stems of the pan with bread and with fried bread.
inline constexpr std::string_view path_my = "prefabs/interacts/devices/item_device_pan.json";
inline constexpr std::string_view path_normal = "prefabs/interacts/devices/pan_/item_device_pan_";
// Begins with `path_normal`, so a pan with fried bread matches both stems, and only this one tells
// the two apart.
inline constexpr std::string_view path_friied = "prefabs/interacts/devices/pan_/item_device_pan_fr_";
}  // namespace food_prefab
