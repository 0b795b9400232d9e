/*
 * Builds the blank records for catalogues, skin groups and houses, and reads list files with the
 * blank list as the fallback.
 */
#include "items/records/list_records.hpp"

#include "framework/saves/text_files.hpp"
#include "items/records/catalogue_counts.hpp"

Record SkinData() {
    const Record entry{
        {"_sprite", "sprites/misc/item_spr.png"},
        {"_scale", 1},
        {"_count", unlimited_stock},
        {"_path", ""},
        {"_price", 1},
        {"_is_reward", false},
        {"_reward_count_to_get", 0},
        {"_hiden_reward_count_to_get", 0},
        {"_pack_name", ""},
    };
    return {{"data", entry}};
}

Record SkinItemData() {
    return {{"data", Record{{"_data", List{SkinData()["data"]}}}}};
}

Record SkinsData() {
    return {{"data", List()}};
}

Record HouseData() {
    return {{"rooms", List()}};
}

Record read_list_file(std::string_view path) {
    const Record file = get_prefab_data(path);
    // Anything but a list under "data" discards the whole record, so other keys of a malformed
    // file are lost too.
    return file["data"].is_list() ? file : SkinsData();
}
