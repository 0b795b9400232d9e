#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/storage/record.hpp"

/// A numbered place for other items.
struct SlotZone {
    int index = 0;
    Polygon points;
    /// How far an item may stick up over the zone's top edge; none for no limit.
    std::optional<double> height;
    bool is_deep = false;
};

/// A door or a drawer.
struct DoorData {
    int index = 0;
    std::string sprite;
    Vec2 offset;
    /// The slots that it covers.
    std::vector<int> slots;
    /// -1 is mirrored.
    int direct = 1;
    std::string skin;
    bool is_drawer = false;
};

struct ShadowData {
    int index = 0;
    std::string sprite;
    Vec2 offset;
};

/// Lets the listed tags or prefab paths into a slot, or keeps them out.
struct SlotRule {
    int slot = 0;
    bool is_whitelist = false;
    std::vector<std::string> list;
};

/// A view of an item's "paint_info".
struct PaintInfo {
    static constexpr int no_color = -1;

    Record record;

    /// The paint set; "" for an item that cannot be painted.
    std::string item() const { return record.text("item"); }
    /// The file of the painted mask; "" while it is unpainted.
    std::string item_painted() const { return record.text("item_painted"); }
    bool is_painted() const { return record.flag("is_painted"); }
    int color() const { return record.integer("color", no_color); }
};

/// A view of an item's record, which is a prefab file with the item's overrides on top. Copies share the record.
class ItemData {
public:
    /// Values of `date_to_spawn` that are no date.
    static constexpr double spawn_due = -1;
    static constexpr double nothing_to_spawn = -100;

    /// A new record with every default and no path.
    ItemData();
    explicit ItemData(Record fields) : record(std::move(fields)) {}

    Record record;

    /// Top-level keys only.
    void fill_in_defaults();

    /// The prefab's own file, which identifies this sort of item everywhere.
    std::string path() const { return record.text("path"); }
    std::string object_name_to_spawn() const { return record.text("object_name_to_spawn"); }
    std::string type() const { return record.text("type", "default_type"); }
    std::string layer_name() const { return record.text("layer_name", "default_layer"); }
    std::string sprite() const { return record.text("sprite", "spr_gear"); }
    std::string planshet_icon() const { return record.text("planshet_icon", "spr_gear"); }
    std::string animation_skin() const { return record.text("animation_skin", "default"); }
    std::string default_anim() const { return record.text("default_anim", "idle"); }
    bool deep() const { return record.flag("deep"); }
    /// It lies in a slot that a door covers.
    bool hiden() const { return record.flag("hiden"); }
    bool can_be_added_to_planshet() const { return record.flag("can_be_added_to_planshet", true); }
    /// -1 is mirrored.
    int obj_direction() const { return record.number("obj_direction", 1) < 0 ? -1 : 1; }
    /// The depth level of the item while it stands free.
    double depth() const;
    /// As it is authored. `obj_item::furniture_collision_point` turns it the way the item faces.
    Vec2 unmirrored_collision_point() const;

    std::vector<std::string> tags() const;
    bool has_tag(std::string_view tag) const;
    /// From the item's origin, unmirrored.
    std::vector<SlotZone> items_slots() const;
    std::vector<SlotRule> items_tags() const;
    std::vector<SlotRule> items_names() const;
    std::vector<DoorData> doors() const;
    std::vector<ShadowData> shadows() const;

    PaintInfo paint_info() const { return {record.record("paint_info")}; }
    std::string prefab_to_spawn() const { return record.record("spawn_data").text("prefab_to_spawn"); }
    double date_to_spawn() const { return record.record("spawn_data").number("date_to_spawn", spawn_due); }
};

/// Two keys of a record as a point, brought into a range in which sums of points stay numbers.
Vec2 read_point(const Record& record, std::string_view x_key = "_x", std::string_view y_key = "_y");
/// The same for `[x, y]`.
Vec2 read_pair(const List& pair);
/// A slot's number, which the editors store as a text in rules; -1 for anything else.
int read_slot(const Value& value);

/// The corners "x1", "y1", "x2"... of a zone, for an owner that stands at `at`. Only x is scaled.
Polygon item_slots_struct_to_array(const Record& zone, Vec2 at = {}, double scale_x = 1);

/// Appends the tags that the editors offer.
void add_tags(std::vector<std::string>& list);

/// The kinds that the prefab editor offers for "object_name_to_spawn".
const std::vector<std::string>& get_default_objects_to_spawn();
