/*
 * Keeps the stock counts in one record inside the hotel data, which is created on first use.
 * Changes are written by `store_count`, which asks for a save at once, so callers need not save
 * after it.
 */
#include "items/records/catalogue_counts.hpp"

#include <algorithm>

#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/hotel_state.hpp"
#include "items/item/item.hpp"

namespace {

constexpr double most_skins = 231267;

Record counts() {
    return global().hotel_data.ensure_record("tablet_items_cnt");
}

void store_count(std::string_view path, double count) {
    counts().set(path, count);
    save_hotel_data();
}

}  // namespace

double catalogue_count(std::string_view path) {
    return counts().number(path);
}

void _SkinChangeCount(std::string_view path, double delta, bool set) {
    const double count = catalogue_count(path);
    // Nothing is stored, but the save is still asked for.
    if (count == unlimited_stock) return save_hotel_data();
    // Only a sum is clamped: 3 with a delta of -5 gives 0. A replacement or an unlimited delta is
    // stored as it is.
    store_count(path, set || delta == unlimited_stock ? delta : clamp(count + delta, 0, most_skins));
}

void SkinUseSkin(std::string_view path) {
    _SkinChangeCount(path, -1);
}

void SkinUnUseSkin(std::string_view path) {
    _SkinChangeCount(path, 1);
}

void addItemDataToPlanshet(const Value& entry, bool cap) {
    if (!entry.is_record()) return sd("Error", "addItemDataToPlanshet", saved_none);
    const std::string path = entry.record().text("_path");
    // Without `cap` the limit is infinite and changes nothing; with it, a count of 3 drops to 1.
    store_count(path, std::min(catalogue_count(path) + 1, cap ? 1 : unlimited_stock));
}

void removeItemDataFromPlanshet(const Value& entry) {
    if (!entry.is_record()) return sd("Error", "removeItemDataFromPlanshet", saved_none);
    const std::string path = entry.record().text("_path");
    // An unlimited count survives this, since infinity less one is still infinity.
    if (counts().has(path)) return store_count(path, std::max(catalogue_count(path) - 1, 0.0));
    sd("WTF item not exists", path);
    save_hotel_data();
}

void addInstanceToPlanshet(const obj_item* item) {
    if (!item) return sd("Error", "addInstanceToPlanshet", saved_none);
    addItemDataToPlanshet(Record{{"_path", item->data.path()}});
}
