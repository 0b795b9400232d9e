/*
 * Turns an item's stored record into typed values such as slots, rules, doors and shadows. The
 * getters read the record afresh at each call and return new values, so a change to the record
 * shows at the next call, while a change to a returned list never reaches the record. Lists of
 * records go through `read_each`, and coordinates through `in_range`.
 */
#include "items/records/item_data.hpp"

#include "engine/core/text.hpp"
#include "framework/helpers/arrays.hpp"

namespace {

// Bounds what a record can put into positions and depths: 5e7 becomes 1e6.
double in_range(double value) {
    constexpr double limit = 1e6;
    return clamp(value, -limit, limit);
}

std::vector<std::string> read_texts(const List& list) {
    std::vector<std::string> texts;
    for (const Value& value : list) {
        // Values that are not text are dropped, so the result can be shorter than the list.
        if (value.is_text()) texts.push_back(value.text());
    }
    return texts;
}

/// `read` also gets the position in the list. Elements that are no records are left out.
template <class Read>
auto read_each(const List& list, Read read) {
    // The call inside `decltype` is never run; it only names the type that `read` returns.
    std::vector<decltype(read(Record(), 0))> results;
    for (int i = 0; i < list.size(); ++i) {
        // The position counts skipped elements too. In a list of a record, a text and a record,
        // `read` gets 0 and 2, so default indexes still match places in the list.
        if (list[i].is_record()) results.push_back(read(list[i].record(), i));
    }
    return results;
}

std::vector<SlotRule> read_rules(const List& rules, std::string_view list_key) {
    return read_each(rules, [&](const Record& rule, int) {
        // Any type but "whitelist" makes a blacklist, also a missing or misspelt one.
        return SlotRule{read_slot(rule["slot"]), rule.text("type") == "whitelist", read_texts(rule.list(list_key))};
    });
}

Record default_fields() {
    return {
        {"object_name_to_spawn", "obj_item"},
        {"type", "default_type"},
        {"layer_name", "default_layer"},
        {"sprite", "spr_gear"},
        {"deep", false},
        {"items_slots", List()},
        {"furniture_collision_point", Record{{"_x", 0}, {"_y", 0}}},
        {"doors", List()},
        {"tags", List()},
        {"items_tags", List()},
        {"items_names", List()},
        {"shadows", List()},
        {"obj_direction", 1},
        {"animation_skin", "default"},
        {"default_anim", "idle"},
        {"depth", -5},
        {"paint_info",
         Record{{"item", ""}, {"is_painted", false}, {"item_painted", ""}, {"color", PaintInfo::no_color}}},
        {"planshet_icon", "spr_gear"},
        {"can_be_added_to_planshet", true},
        {"spawn_data", Record{{"prefab_to_spawn", ""}, {"date_to_spawn", ItemData::spawn_due}}},
        {"hiden", false},
    };
}

}  // namespace

ItemData::ItemData() : record(default_fields()) {}

void ItemData::fill_in_defaults() {
    // Only whole missing fields are added. A field that is there keeps its value, and a nested
    // record such as "paint_info" is not completed from its default.
    for (const Field& field : default_fields()) record.set_if_absent(field.key, field.value);
}

double ItemData::depth() const {
    return in_range(record.number("depth", -5));
}

Vec2 ItemData::unmirrored_collision_point() const {
    return read_point(record.record("furniture_collision_point"));
}

std::vector<std::string> ItemData::tags() const {
    return read_texts(record.list("tags"));
}

bool ItemData::has_tag(std::string_view tag) const {
    return array_contains(tags(), tag);
}

std::vector<SlotZone> ItemData::items_slots() const {
    return read_each(record.list("items_slots"), [](const Record& zone, int position) {
        // A height of -1, like a missing one, means that the slot has no free height, so placement
        // neither limits the item's height nor shifts it up or down.
        const double height = zone.number("height", -1);
        return SlotZone{.index = zone.integer("index", position),
                        .points = item_slots_struct_to_array(zone),
                        .height = height == -1 ? std::nullopt : std::optional(height),
                        .is_deep = zone.flag("is_deep")};
    });
}

std::vector<SlotRule> ItemData::items_tags() const {
    return read_rules(record.list("items_tags"), "tags");
}

std::vector<SlotRule> ItemData::items_names() const {
    return read_rules(record.list("items_names"), "names");
}

std::vector<DoorData> ItemData::doors() const {
    return read_each(record.list("doors"), [](const Record& door, int position) {
        std::vector<int> slots;
        // Each entry yields a number, so an unreadable slot stays in the list as -1.
        for (const Value& slot : door.list("slots")) slots.push_back(read_slot(slot));
        return DoorData{.index = door.integer("index", position),
                        .sprite = door.text("sprite"),
                        .offset = read_pair(door.list("offset")),
                        .slots = slots,
                        .direct = door.number("direct", 1) < 0 ? -1 : 1,
                        .skin = door.text("skin"),
                        .is_drawer = door.flag("is_drawer")};
    });
}

std::vector<ShadowData> ItemData::shadows() const {
    return read_each(record.list("shadows"), [](const Record& shadow, int position) {
        return ShadowData{shadow.integer("index", position), shadow.text("sprite"), read_pair(shadow.list("offset"))};
    });
}

Vec2 read_point(const Record& record, std::string_view x_key, std::string_view y_key) {
    return {in_range(record.number(x_key)), in_range(record.number(y_key))};
}

Vec2 read_pair(const List& pair) {
    return {in_range(pair[0].number()), in_range(pair[1].number())};
}

int read_slot(const Value& value) {
    // Slots may be stored as numbers or as text: "3" gives 3, and text that is no number gives -1.
    return value.is_text() ? to_int(parse_number(value.text()).value_or(-1)) : value.integer(-1);
}

Polygon item_slots_struct_to_array(const Record& zone, Vec2 at, double scale_x) {
    Polygon points;
    // Corners are numbered from 1 as "x1", "y1" and so on. Half the field count is an upper bound:
    // four corners with an index and a height make 10 fields, so 5 is tried as well and skipped
    // for want of "x5".
    for (int corner = 1; corner <= zone.size() / 2; ++corner) {
        const std::string number = std::to_string(corner);
        if (zone.has("x" + number)) {
            // `scale_x` applies before the move, so mirroring turns about the zone's own origin.
            // With `at` (100, 50) and a scale of -1, the corner (30, 10) lands at (70, 60).
            points.push_back(at + read_point(zone, "x" + number, "y" + number) * Vec2{scale_x, 1});
        }
    }
    return points;
}
