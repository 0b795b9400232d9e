/*
 * Turns the game's own identifiers into the fixed names that reports carry: a prefab's picture, a
 * wish, a paint colour number, a guest number and a tapped item's kind. Pictures and wishes go
 * through alias tables that are searched from the top, while colours and guests are positions in
 * name lists. An input that a table or list lacks still gives a text, so that a report can name
 * something. A tapped item is the exception: no result means that its kind isn't listed. The
 * functions keep no state of their own and can be called in any order.
 */
#include <span>

#include "engine/core/text.hpp"
#include "engine/world/instance.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/upcalls.hpp"

// Reports are built on these names, so they stay as they are when files, pictures and kinds change.

namespace {

// One row of a table. Both members are views of string literals, so the tables are compile-time
// constants and own no memory. Several rows may report one name, as a lamp's picture and its
// animation both give "floor_lamp1", but a second row with the same key would never be reached.
struct Alias {
    // Compared as a whole and with case. In the furniture table it is a path below the items
    // folder, with backslashes.
    std::string_view own;
    // Sent letter for letter, so the space in "table lamp2" counts as much as the underscore in
    // "table_lamp1".
    std::string_view reported;
};

// A raw string, so each backslash is one character and the last one belongs to the prefix. What
// follows the prefix is the table's key: `sprites\items\furniture_barbie\bed.png` leaves
// `furniture_barbie\bed.png`.
constexpr std::string_view pictures_folder = R"(sprites\items\)";

// clang-format off
constexpr Alias furniture[] = {
    // Poufs
    {R"(soft_furniture\pouffe_6.png)", "starter_pouf1"},
    {R"(soft_furniture\pouffe_3.png)", "starter_pouf2"},
    {R"(soft_furniture\pouffe_5.png)", "rainbow_pouf"},
    {R"(soft_furniture\pouffe_4.png)", "modern_pouf"},
    {R"(soft_furniture\pouffe_2.png)", "modern_green_pouf"},
    {R"(soft_furniture\pouffe_1.png)", "modern_red_pouf"},
    {R"(furniture_barbie\ottoman.png)", "barbie_pouf"},
    {R"(furniture_cyberpunk\ottoman.png)", "cyberpunk_pouf"},
    {R"(furniture_baroque\puff.png)", "baroque_pouf"},

    // Chairs
    {R"(cabinet_furniture\chair_1.png)", "starter_chair1"},
    {R"(cabinet_furniture\chair_0.png)", "starter_chair2"},
    {R"(cabinet_furniture\chair_3.png)", "rainbow_chair"},
    {R"(cabinet_furniture\chair_2.png)", "modern_chair"},
    {R"(cabinet_furniture\chair_5.png)", "modern_chair_green"},
    {R"(cabinet_furniture\chair_4.png)", "modern_chair_red"},
    {R"(furniture_barbie\chair.png)", "barbie_chair"},
    {R"(furniture_cyberpunk\chair.png)", "cyberpunk_chair"},
    {R"(furniture_baroque\chair.png)", "baroque_chair"},

    // Upright armchairs
    {R"(soft_furniture\armchair9.png)", "chair_straight_starter1"},
    {R"(soft_furniture\armchair10.png)", "upright_chair_rainbow"},
    {R"(soft_furniture\armchair7.png)", "upright_modern_armchair"},
    {R"(soft_furniture\armchair11.png)", "armchair_straight_modern_green"},
    {R"(soft_furniture\armchair8.png)", "armchair_straight_modern_red"},
    {R"(furniture_barbie\armchair2.png)", "barbie_straight_armchair"},
    {R"(furniture_cyberpunk\armchair2.png)", "cyberpunk_armchair"},
    {R"(furniture_baroque\armchair_2.png)", "baroque_armchair"},

    // Reversing armchairs
    {R"(soft_furniture\armchair_3_4_1.png)", "chair_reversing_starter1"},
    {R"(soft_furniture\armchair_3_4_4.png)", "rainbow_reversing_chair"},
    {R"(soft_furniture\armchair_3_4_2.png)", "armchair_reversing_modern"},
    {R"(soft_furniture\armchair_3_4_5.png)", "armchair_reversing_modern_green"},
    {R"(soft_furniture\armchair_3_4_3.png)", "armchair_reversing_modern_red"},
    {R"(furniture_barbie\armchair1.png)", "barbie_reversing_chair"},
    {R"(furniture_cyberpunk\armchair1.png)", "cyberpunk_reversing_chair"},
    {R"(furniture_baroque\armchair.png)", "baroque_reversing_chair"},

    // Sofas
    {R"(soft_furniture\sofa_1.png)", "sofa_starter1"},
    {R"(soft_furniture\sofa_6.png)", "sofa_starter2"},
    {R"(soft_furniture\sofa_2.png)", "rainbow_sofa"},
    {R"(soft_furniture\sofa_3.png)", "modern_sofa"},
    {R"(soft_furniture\sofa_4.png)", "modern_sofa_green"},
    {R"(soft_furniture\sofa_5.png)", "modern_sofa_red"},
    {R"(furniture_barbie\sofa.png)", "barbie_sofa"},
    {R"(furniture_cyberpunk\sofa.png)", "cyberpunk_sofa"},
    {R"(furniture_baroque\sofa.png)", "baroque_sofa"},

    // Beds
    {R"(soft_furniture\bed_3.png)", "starter_bed1"},
    {R"(soft_furniture\bed_6.png)", "starter_bed2"},
    {R"(soft_furniture\bed_1.png)", "starter_bed3"},
    {R"(soft_furniture\bed_8.png)", "starter_bed4"},
    {R"(soft_furniture\bed_5.png)", "starter_bed5"},
    {R"(soft_furniture\bed_9.png)", "rainbow_bed"},
    {R"(soft_furniture\bed_7.png)", "modern_bed"},
    {R"(soft_furniture\bed_10.png)", "modern_green_bed"},
    {R"(soft_furniture\bed_11.png)", "modern_red_bed"},
    {R"(furniture_barbie\bed.png)", "barbie_bed"},
    {R"(furniture_cyberpunk\bed.png)", "cyberpunk_bed"},
    {R"(furniture_baroque\bed.png)", "baroque_bed"},

    // Tables
    {R"(cabinet_furniture\table_3.png)", "starter_table1"},
    {R"(cabinet_furniture\table_4.png)", "starter_table2"},
    {R"(cabinet_furniture\table_13.png)", "rainbow_table"},
    {R"(cabinet_furniture\table_14.png)", "modern_table"},
    {R"(cabinet_furniture\table_12.png)", "modern_green_table"},
    {R"(cabinet_furniture\table_15.png)", "modern_red_table"},
    {R"(furniture_barbie\table.png)", "barbie_table"},
    {R"(furniture_cyberpunk\table.png)", "cyberpunk_table"},
    {R"(furniture_baroque\table.png)", "baroque_table"},

    // Other items
    {R"(illumination\lamp_3.png)", "floor_lamp1"},
    {R"(anim\lamps\lamp4.json)", "floor_lamp1"},
    {R"(illumination\lamp_0.png)", "table_lamp1"},
    {R"(anim\lamps\lamp2.json)", "table_lamp1"},
    {R"(illumination\lamp_2.png)", "table lamp2"},
    {R"(anim\lamps\lamp3.json)", "table lamp2"},
    {R"(illumination\lamp_4.png)", "floor_lamp2"},
    {R"(anim\lamps\lamp5.json)", "floor_lamp2"},
    {R"(room_elements\picture_6.png)", "painting1"},
    {R"(room_elements\picture_8.png)", "painting2"},
    {R"(home_appliances\tv2.png)", "TV2"},
    {R"(anim\tv\big_tv.json)", "TV2"},
    {R"(room_elements\tv.png)", "TV1"},
    {R"(soft_furniture\couch_7.png)", "pillow1"},
    {R"(soft_furniture\couch_21.png)", "pillow2"},
    {R"(furnishings\rabbit.png)", "hare_figurine"},
    {R"(furnishings\paper1.png)", "business_card_holder"},
    {R"(furnishings\picture_3.png)", "desktop_photo_frame"},
    {R"(dishes\spr_item_pot.png)", "casserole"},
};

// Keyed by the wish's text. Only wishes with a name of their own have a row; metrica_scen_name
// sorts the others into replacing furniture and painting it.
constexpr Alias quests[] = {
    {"fish", "feed_fish"},
    {"plant", "water_flower"},
    {"curtain", "draw_curtain"},
    {"tv", "turn_on_TV"},
    {"picture", "put_up_picture"},
    {"apple", "drink_apple_juice"},
    {"coffee", "drink_coffee"},
    {"milk", "drink_milk"},
    {"orange", "drink_orange_juice"},
    {"pear", "drink_pear_juice"},
    {"tea", "drink_tea"},
    {"water", "drink_water"},
    {"bread", "eat_hot_toast"},
    {"chicken", "roast_chicken"},
    {"eggs", "fry_egg"},
    {"sandwich", "eat_sausage_sandwich"},
    {"egg_bread", "eat_egg_sandwich"},
};
// clang-format on

constexpr std::string_view paint_colors[] = {"white", "black",      "red",  "yellow", "pink",
                                             "green", "light_blue", "blue", "purple", "brown"};

// The position is the guest type, so an entry put in or moved would rename the guests after it.
// The same holds for the paint colours above.
constexpr std::string_view guests[] = {"mira",  "kpop",  "tamsel", "orvinka", "lumbreth",
                                       "black", "orvin", "yellow", "pradel",  "hollistane"};

// These texts reach Kind::named at run time, so the compiler can't notice when one no longer
// matches a kind.
constexpr std::string_view tap_reporting_kinds[] = {
    "obj_item_interact_test", "obj_item_kitchen_interact", "obj_item_kitchen_interactor",
    "obj_item_watch_rect",    "obj_item_tap_action",       "obj_item_shtore",
    "obj_item_stove",         "obj_item_microvave",
};

// Stops at the first row whose key equals `own` exactly. The name is copied into a string that the
// caller owns. None means that no row matched, which leaves the fallback to the caller.
std::optional<std::string> look_up(std::span<const Alias> aliases, std::string_view own) {
    for (const Alias& alias : aliases) {
        if (alias.own == own) return std::string(alias.reported);
    }
    return std::nullopt;
}

// Checks both ends before indexing, because a span doesn't. With ten names, 0 to 9 give a name,
// and -1 or 10 give the fallback. std::ssize is signed like the index, so the comparison mixes no
// signs.
std::string name_at(std::span<const std::string_view> names, int index, std::string_view fallback) {
    return std::string(index >= 0 && index < std::ssize(names) ? names[index] : fallback);
}

}  // namespace

// Goes by the prefab's picture and not by its path, so prefabs that share a picture share a
// reported name. The picture `sprites\items\soft_furniture\pouffe_6.png` gives "starter_pouf1".
std::string metrica_furniture_name(std::string_view prefab_path) {
    const std::string picture = get_prefab_data(prefab_path).text("sprite");
    // The folder is cut off only where the path starts with it. A picture from elsewhere can't
    // match a row and ends in the fallback.
    const std::string in_folder = picture.starts_with(pictures_folder) ? picture.substr(pictures_folder.size()) : "";
    // The fallback carries the prefab's path, so the report itself tells which prefab has no row.
    return look_up(furniture, in_folder).value_or("not_seted_" + std::string(prefab_path));
}

// The table comes first. In a wish without a row, a backslash, as a path has, stands for furniture
// to replace, and a text without one counts as painting. So "tea" gives "drink_tea", and
// `soft_furniture\bed_1.png` would give "replace_furniture".
std::string metrica_scen_name(std::string_view wish) {
    return look_up(quests, wish).value_or(contains(wish, "\\") ? "replace_furniture" : "paint_furniture");
}

// -1 is tested first, since name_at would send it to the fallback with the other numbers outside
// the list. So -1 gives "mixed", 2 gives "red" and 10 gives "not_seted_color".
std::string metrica_color_name(int color) {
    return color == -1 ? "mixed" : name_at(paint_colors, color, "not_seted_color");
}

// 1 gives "kpop", and a number outside 0 to 9 gives "not_seted".
std::string metrica_pers_name(int guest_type) {
    return name_at(guests, guest_type, "not_seted");
}

// The listed kinds only decide whether the tap is reported. The name given back is the item's own
// `kind_name()`, so the order of the list doesn't matter.
std::optional<std::string> metrica_item_tap_name(const Instance& item) {
    for (const std::string_view kind : tap_reporting_kinds) {
        if (item.is(Kind::named(kind))) return item.kind_name();
    }
    return std::nullopt;
}
