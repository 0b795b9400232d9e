/*
 * Fills a map of counts by path from the catalogue and skin lists. The first list to name a path
 * decides its count, so the order of the calls matters: the default files come last and only add
 * what the others lack.
 */
#include "framework/startup/catalogue_stock.hpp"

#include "engine/core/system.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/file_names.hpp"
#include "framework/saves/text_files.hpp"

namespace {

void seed_entries(Record& counts, const List& entries) {
    for (const Value& entry : entries) {
        const std::string path = entry.record().text("_path");
        // A path counted as 3 stays at 3 if a later list says 5.
        if (counts.has(path)) {
            sd("already counted:", path);
        } else if (!path.empty()) {
            counts.set(path, entry.record().number("_count"));
        }
    }
}

void seed_catalogue(Record& counts, std::string_view file) {
    seed_entries(counts, get_prefab_data(file).list("data"));
}

void seed_skins(Record& counts, std::string_view file) {
    // Skins are nested one level deeper, in groups with their own "_data" lists.
    for (const Value& group : get_prefab_data(file).list("data")) seed_entries(counts, group.record().list("_data"));
}

}  // namespace

void seed_catalogue_stock(Record counts) {
    // Every system other than iOS, the desktop included, takes the android lists.
    const std::string store = current_system() == System::ios ? "ios" : "android";
    seed_catalogue(counts, "planshet_data/planshet_data.json");
    seed_catalogue(counts, "planshet_data/planshet_data_rewards_" + store + ".json");
    seed_catalogue(counts, default_catalogue_file);
    seed_skins(counts, "skins/all_skins_" + store + ".json");
    seed_skins(counts, default_skins_file);
}
