/*
 * Turns the bytes of a sound file into damaged ones, with its choices drawn from the Random passed
 * in. A quarter of the calls go straight to emptying, cutting or bit flips. Otherwise a sealed map
 * or JSON text is parsed, some values are erased or replaced through the closures that a Place
 * carries, and the whole is encoded again. A PNG may give way to an odd picture, and whatever is
 * left gets the raw damage.
 */
#include "stress/damage.hpp"

#include <functional>
#include <limits>

#include "engine/graphics/bitmap.hpp"
#include "engine/storage/formats.hpp"
#include "engine/storage/paths.hpp"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double wild_numbers[]{0,   -1,   0.5,  -4,     7,       100,     1e-300,   65536,   1e6,
                                2e9, -2e9, 1e19, 0x1p31, -0x1p63, 1.7e308, -1.7e308, infinity};

/// Where a value stands in a file.
struct Place {
    Value value;
    std::function<void(Value)> set;
    std::function<void()> erase;
};

// The closures work on their own copies of the Record or List, so a change reaches the encoded
// file only because such copies share their contents. A list place holds an index, which goes
// stale once an earlier entry is erased.
std::vector<Place> places_in(const Value& holder) {
    std::vector<Place> places;
    Record record = holder.record();
    for (const Field& field : record) {
        places.push_back({field.value, [=](Value value) mutable { record.set(field.key, value); },
                          [=]() mutable { record.erase(field.key); }});
    }
    List list = holder.list();
    for (int i = 0; i < list.size(); ++i) {
        places.push_back({list[i], [=](Value value) mutable { list.set(i, value); }, [=]() mutable { list.erase(i); }});
    }
    return places;
}

/// By a walk from the top, so that a file's few main keys are hit as well as its thousand small ones.
std::optional<Place> choose_place(const Value& holder, Random& chance) {
    const std::vector<Place> places = places_in(holder);
    if (places.empty()) return std::nullopt;
    const Place place = chance.pick(places);
    // In {"a": 1, "b": [5, 6]} the walk first takes a or b. From b it goes on to 5 or 6 nine times
    // in ten and else stays at b; from a it ends at a, which holds nothing further.
    return chance.chance(0.9) ? choose_place(place.value, chance).value_or(place) : place;
}

std::string hostile_path(const Decoys& decoys, Random& chance) {
    const std::string victim = file_name_of(decoys.victim);
    // The length given with "a\0b" keeps what follows the null character, which a bare literal
    // would lose.
    return chance.pick<std::string>({decoys.victim, "../" + victim, "../../" + victim, "painting/../../" + victim,
                                     "painting\\..\\..\\" + victim, "C:\\" + victim, "..", ".", "", "/", "/dev/zero",
                                     "painting", "hotel_data.json", std::string("a\0b", 3), std::string(5000, 'x'),
                                     "{}%s%n", "\xff\xfe"});
}

Value wrong_value(const Place& place, const Value& file, const Decoys& decoys, Random& chance) {
    if (chance.chance(0.3)) {
        return chance.pick<Value>(
            {{}, true, -1, "text", List(), Record(), List{List{1}, Value()}, Record{{"_x", "y"}}});
    }
    if (place.value.is_number() || place.value.is_flag()) return chance.pick(wild_numbers);
    if (place.value.is_text() && chance.chance(0.7)) {
        return chance.chance(0.5) ? hostile_path(decoys, chance) : chance.pick(decoys.files);
    }
    // Another part of the same file is grafted in. It may be a container around the place itself,
    // and without the clone that container would then hold itself.
    return choose_place(file, chance).value_or(place).value.clone();
}

void damage_values(const Value& file, const Decoys& decoys, Random& chance) {
    // Each blow walks the file anew, as the one before may have erased or replaced what an older
    // Place points to.
    for (int blow = chance.pick({1, 1, 3, 10}); blow > 0; --blow) {
        const std::optional<Place> place = choose_place(file, chance);
        if (!place) return;
        if (chance.chance(0.1)) {
            place->erase();
        } else {
            place->set(wrong_value(*place, file, decoys, chance));
        }
    }
}

std::string odd_picture(Random& chance) {
    Bitmap picture{chance.pick({1, 2, 300, 20000}), chance.pick({1, 3, 100})};
    picture.texels.resize(size_t{4} * picture.width * picture.height, 200);
    picture.frames = chance.pick({1, 1, 0, 7, 1000000});
    picture.density = chance.pick({0.001, 1.0, 2.0, 1000.0});
    picture.origin = both(chance.pick({0.0, -1e9, 1e9}));
    return encode_png(picture);
}

std::string damage_bytes(std::string bytes, Random& chance) {
    const auto somewhere = [&] { return chance.integer(0, static_cast<int>(bytes.size()) - 1); };
    // Empty bytes are ruled out first, since somewhere() would have no valid index to give.
    if (bytes.empty() || chance.chance(0.1)) return "";
    if (chance.chance(0.4)) return bytes.substr(0, somewhere());
    // The counts are odd, so even if some flips undo each other, at least one bit stays changed.
    for (int flip = chance.pick({1, 1, 5}); flip > 0; --flip) {
        bytes[somewhere()] ^= static_cast<char>(1 << chance.integer(0, 7));
    }
    return bytes;
}

}  // namespace

std::string damaged(const std::string& bytes, const Decoys& decoys, Random& chance) {
    if (chance.chance(0.25)) return damage_bytes(bytes, chance);
    // A protected map is sealed again, or the checksum would keep the damage from the game.
    if (const std::optional<Record> map = unseal_map(bytes)) {
        damage_values(*map, decoys, chance);
        return seal_map(*map);
    }
    if (const std::optional<Value> file = parse_json(bytes)) {
        damage_values(*file, decoys, chance);
        return to_json(*file);
    }
    return bytes.starts_with("\x89PNG") && chance.chance(0.5) ? odd_picture(chance) : damage_bytes(bytes, chance);
}
