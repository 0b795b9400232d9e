// A baked skeleton is its source's bones, bounds and animations, with the parts and skins of its drawing added.

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/skeleton/rig.hpp"
#include "engine/storage/record.hpp"

namespace {

using Easing = Keyframe::Easing;
using Property = Timeline::Property;

// The limit holds on both sides of zero, and the limit itself still passes.
constexpr double largest_number = 1e6;
constexpr int most_of_a_kind = 1000;

struct NamedEasing {
    std::string_view name;
    Easing easing;
};
const std::vector<NamedEasing> easings = {
    {"smooth", Easing::smooth}, {"linear", Easing::linear}, {"in", Easing::in},     {"out", Easing::out},
    {"back", Easing::back},     {"bounce", Easing::bounce}, {"step", Easing::step},
};

struct NamedProperty {
    std::string_view name;
    Property property;
    int value_count;
};
const std::vector<NamedProperty> bone_properties = {
    {"move", Property::move, 2}, {"turn", Property::turn, 1}, {"scale", Property::scale, 2}};
const std::vector<NamedProperty> slot_properties = {
    {"show", Property::show, 1}, {"color", Property::color, 1}, {"alpha", Property::alpha, 1}};

// Every complaint leaves as a `std::runtime_error`, the one type that `within` catches to add the
// place.
[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// Runs `read`, and puts the name of the place before any complaint.
void within(const std::string& place, auto read) {
    try {
        read();
    } catch (const std::runtime_error& error) {
        fail(place + ": " + error.what());
    }
}

// Turns a name into an index or throws, so the indices kept in the rig need no check when they are
// used.
int known(const auto& things, const std::string& name, const char* kind) {
    const int index = index_named(things, name);
    if (index == Rig::none) fail(std::string("unknown ") + kind + " \"" + name + "\"");
    return index;
}

// Takes and returns the entries by value, so that a loop can run over the result even when it was
// given a temporary. Exactly 1000 entries still pass.
auto not_too_many(auto entries) {
    if (entries.size() > most_of_a_kind) fail("too many entries");
    return entries;
}

double read_number(const Value& value) {
    if (!value.is_number() || std::abs(value.number()) > largest_number) fail("expected a number: " + to_json(value));
    return value.number();
}

Vec2 read_pair(const List& numbers, int first = 0) {
    return {read_number(numbers[first]), read_number(numbers[first + 1])};
}

Rect read_rect(const List& numbers) {
    return Rect::at(read_pair(numbers), read_pair(numbers, 2));
}

// Parsing has to stop at the very end of the text, so one character that is not hexadecimal is
// enough to refuse it. "#ff8000" gives 1, 128 / 255 and 0.
Keyframe::Values read_color(const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        fail("expected a colour as #rrggbb: " + text);
    }
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
}

// The parent must have been read already, which keeps every parent ahead of its children in the
// list. The root is skipped because `parse` puts it there first.
void read_bone(Rig& rig, const std::string& name, const Record& entry) {
    if (name == "root") return;
    const int parent = known(rig.bones, entry.text("parent", "root"), "parent bone");
    Vec2 scale = rig.bones[parent].attachment_scale;
    if (const Value own = entry["scale"]; !own.is_null()) {
        // Scales multiply down the chain: 2 on a bone whose parent has 0.5 gives 1. A single
        // number counts for both axes.
        scale = scale * (own.is_list() ? read_pair(own.list()) : both(read_number(own)));
    }
    rig.bones.push_back({name, parent, entry.has("at") ? read_pair(entry.list("at")) : rig.bones[parent].pivot, scale});
}

void read_part(Rig& rig, const std::string& name, const Record& entry) {
    const std::string slot = entry.text("slot", name);
    if (index_named(rig.slots, slot) == Rig::none) {
        // The part is added further down, so the present size is the index it is about to get.
        // Only the part that brings a slot into being decides what rests there; "hidden" on a
        // later part of the same slot changes nothing.
        rig.slots.push_back({slot, entry.flag("hidden") ? Rig::none : static_cast<int>(rig.parts.size())});
    }
    // Without a bone of its own, the part follows the bone named like its slot. If there is none,
    // the -1 is raised to 0, which is the root.
    const int bone =
        entry.has("bone") ? known(rig.bones, entry.text("bone"), "bone") : std::max(0, index_named(rig.bones, slot));
    rig.parts.push_back({name, index_named(rig.slots, slot), bone});
}

// Makes an empty piece for every part first, so a part that the skin leaves out shows nothing.
// That takes the final number of parts, hence parts are read before skins. Each entry has six
// numbers: four for the source, two for the corner.
void read_skin(Rig& rig, const std::string& name, const Record& pieces) {
    Rig::Skin skin{name, std::vector<Rig::Piece>(rig.parts.size())};
    for (const auto& [part, numbers] : pieces) {
        skin.pieces[known(rig.parts, part, "part")] = {read_rect(numbers.list()), read_pair(numbers.list(), 4)};
    }
    rig.skins.push_back(std::move(skin));
}

void read_bound(Rig& rig, const Record& entry) {
    Rig::Bound bound{known(rig.bones, entry.text("bone", "root"), "bone")};
    for (const Value& point : entry.list("points")) bound.points.push_back(read_pair(point.list()));
    if (bound.points.size() < 3) fail("a polygon needs three points");
    rig.bounds.push_back(std::move(bound));
}

// Null gives `Rig::none`. A named part must belong to the slot that the timeline is for, or one
// slot's keys would show a part of another.
int read_shown_part(const Rig& rig, int slot, const Value& name) {
    if (name.is_null()) return Rig::none;
    const int part = known(rig.parts, to_text(name), "part");
    if (rig.parts[part].slot != slot) fail("the part \"" + name.text() + "\" belongs to another slot");
    return part;
}

// The cells are the frame, then the values, then an easing. A "move" key has two values, so [10,
// 5, -3, "linear"] has its easing in cell 3. A null easing leaves the keyframe's default.
Keyframe read_key(const Rig& rig, const NamedProperty& kind, int target, const List& cells) {
    Keyframe key{read_number(cells[0])};
    if (cells.size() <= kind.value_count) fail("a key lacks its values: " + to_json(cells));
    if (const Value easing = cells[1 + kind.value_count]; !easing.is_null()) {
        key.easing = easings[known(easings, to_text(easing), "easing")].easing;
    }
    if (kind.property == Property::show) {
        key.values[0] = read_shown_part(rig, target, cells[1]);
        // Part indices cannot be blended: halfway between parts 2 and 6 lies part 4, which may
        // belong to another slot. So this overrides any easing that the key names.
        key.easing = Easing::step;
    } else if (kind.property == Property::color) {
        key.values = read_color(cells[1].text());
    } else {
        for (int i = 0; i < kind.value_count; ++i) key.values[i] = read_number(cells[1 + i]);
    }
    return key;
}

/// Replaces the timeline that the animation has inherited, if any; with no keys, it only takes that one away.
void read_timeline(const Rig& rig, Animation& animation, const NamedProperty& kind, int target, const Value& keys) {
    if (!keys.is_list()) fail("expected a list of keys");
    Timeline timeline{kind.property, target};
    for (const Value& key : not_too_many(keys.list())) timeline.keys.push_back(read_key(rig, kind, target, key.list()));
    // Two keys may share a frame, but none may go back.
    if (!std::ranges::is_sorted(timeline.keys, {}, &Keyframe::frame)) fail("the keys are out of order");

    // Keeps at most one timeline for each pair of property and target, also when the animation
    // began as a copy.
    std::erase_if(animation.timelines,
                  [&](const Timeline& old) { return old.property == kind.property && old.target == target; });
    if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
}

// Builds the animation apart from the list and adds it last, so "like" can only name one that was
// read earlier, never itself. The copy brings its timelines and its length along.
void read_animation(Rig& rig, const std::string& name, const Record& entry) {
    Animation animation;
    if (entry.has("like")) animation = rig.animations[known(rig.animations, entry.text("like"), "earlier animation")];
    animation.name = name;
    // The length may be left out only when there is one to inherit.
    if (entry.has("frames") || !entry.has("like")) animation.length = read_number(entry["frames"]);
    if (animation.length < 1) fail("it must last a frame or more");

    const auto read_timelines = [&](int target, const Field& keyed, const std::vector<NamedProperty>& properties) {
        for (const Field& timeline : keyed.value.record()) {
            // Places nest, the outer one in front: "animation walk: leg turn: the keys are out of
            // order".
            within(keyed.key + " " + timeline.key, [&] {
                const NamedProperty& kind = properties[known(properties, timeline.key, "property")];
                read_timeline(rig, animation, kind, target, timeline.value);
            });
        }
    };
    for (const Field& bone : entry.record("bones")) {
        read_timelines(known(rig.bones, bone.key, "bone"), bone, bone_properties);
    }
    for (const Field& slot : entry.record("slots")) {
        read_timelines(known(rig.slots, slot.key, "slot"), slot, slot_properties);
    }

    // Comes after all timelines are read, so it turns inherited and new keys alike. An animation
    // that is like a reversed one starts from keys already reversed, and reversing it again turns
    // those back.
    if (entry.flag("reverse")) animation.reverse();
    if (entry.flag("mirror")) animation.mirror();
    rig.animations.push_back(std::move(animation));
}

}  // namespace

// The order matters, since each kind looks up names in those before it: parts need bones, skins
// need parts, and animations need bones, parts and the slots that the parts bring along.
Rig Rig::parse(const Record& file) {
    // The root stands at index 0 before anything is read; the default parent and the fallback bone
    // of a part rely on it.
    Rig rig{.bones = {{"root"}}};
    const auto read_each = [&](const std::string& kind, auto read) {
        for (const Field& field : not_too_many(file.record(kind + "s"))) {
            within(kind + " " + field.key, [&] { read(rig, field.key, field.value.record()); });
        }
    };
    read_each("bone", read_bone);
    read_each("part", read_part);
    read_each("skin", read_skin);
    read_each("animation", read_animation);
    for (const Value& bound : file.list("bounds")) within("bounds", [&] { read_bound(rig, bound.record()); });
    if (rig.skins.empty()) fail("there is no skin");
    if (rig.animations.empty()) fail("there is no animation");
    // With neither a reach nor bounds in the file, this is a default `Rect`.
    rig.reach = file.has("reach") ? read_rect(file.list("reach")) : rig.resting_box();
    return rig;
}
