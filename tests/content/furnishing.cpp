/*
 * Works out where a prefab's foot, box and slots lie in the suite and whether another item may go
 * into a slot. A caller needs both answers for that: admits compares tags and has_room compares
 * sizes, with has_door_over deciding if width matters.
 */
#include "content/furnishing.hpp"

#include <algorithm>

Vec2 Furnishing::foot() const {
    const Record contact = data.record("furniture_collision_point");
    return point({contact.number("_x"), contact.number("_y")});
}

Rect Furnishing::box() const {
    return box_of(data.text("sprite")).moved(at);
}

// Corners are numbered from 1 as x1, y1, x2, y2; the first missing x ends the polygon.
Polygon Furnishing::zone(int slot) const {
    const Record zone = data.list("items_slots")[slot].record();
    Polygon corners;
    for (int i = 1; zone.has("x" + std::to_string(i)); ++i) {
        corners.push_back(point({zone.number("x" + std::to_string(i)), zone.number("y" + std::to_string(i))}));
    }
    return corners;
}

bool Furnishing::has_door_over(int slot) const {
    return std::ranges::any_of(data.list("doors"),
                               [&](const Value& door) { return lists(door.record().list("slots"), slot); });
}

// One tag shared with one rule for the slot is enough.
bool Furnishing::admits(int slot, const Furnishing& item) const {
    return std::ranges::any_of(records_in(data.list("items_tags")), [&](const Record& rule) {
        const auto is_listed = [&](const Value& tag) { return lists(rule.list("tags"), tag); };
        return rule.text("slot") == std::to_string(slot) && std::ranges::any_of(item.data.list("tags"), is_listed);
    });
}

bool Furnishing::has_room(int slot, const Furnishing& item, double scale) const {
    const Rect space = Rect::around(zone(slot));
    const Vec2 size = item.box().size() * scale;
    const double headroom = data.list("items_slots")[slot].record().number("height", -1);
    // Width counts only behind a door. A zone 100 high with a "height" of 20 takes an item 240
    // high at scale 0.5; a missing or negative "height" sets no limit.
    return (!has_door_over(slot) || size.x <= space.width()) && (headroom < 0 || size.y <= space.height() + headroom);
}

std::vector<Furnishing> furnishings_in(const std::string& room, double centre) {
    std::vector<Furnishing> items;
    for (const Record& entry : records_in(shipped_record(room).list("items"))) {
        Furnishing& item = items.emplace_back(Furnishing::of(entry.text("item_path")));
        item.data.merge(entry.record("_overrided_data"));
        item.at = {centre + entry.number("x"), 287.5 + entry.number("y")};
    }
    return items;
}
