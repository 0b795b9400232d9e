/*
 * Keeps the wish of each suite in that suite's record and picks new ones at random. The entry
 * "wish" is absent, a bare marker while the wish is pending, or a record with type, name and
 * details once it is chosen. Types and names are drawn from bags that all suites share, and two
 * tables tell which liquid or food picture fulfils a named wish. Whether a hint was bought is
 * stored apart from the wish, so removing a wish has to reset it too.
 */
#include "guests/wishes/wishes.hpp"

#include "engine/core/globals.hpp"
#include "engine/core/random.hpp"
#include "engine/storage/paths.hpp"
#include "framework/globals.hpp"
#include "guests/stay/suites.hpp"
#include "items/interactions/liquids.hpp"

namespace {

// Must follow the order of the enum: set_room_wish stores the enum's number and get_room_wish uses
// it as an index here. Reordering would also change the meaning of wishes already saved.
constexpr WishType wish_types[] = {WishType::activity, WishType::drink, WishType::food, WishType::skin,
                                   WishType::paint};
constexpr std::string_view activities[] = {"fish", "plant", "curtain", "tv", "picture", "sleep"};
constexpr std::string_view drinks[] = {"apple", "coffee", "milk", "orange", "pear", "tea", "water"};
constexpr std::string_view foods[] = {"bread", "chicken", "eggs", "sandwich", "egg_bread"};

constexpr std::pair<std::string_view, const LiquidData*> liquids_by_wish[] = {
    {"apple", &liquids::jucie_apple},   {"coffee", &liquids::coffe},    {"milk", &liquids::milk},
    {"orange", &liquids::jucie_orange}, {"pear", &liquids::jucie_pear}, {"tea", &liquids::tea},
    {"water", &liquids::water},
};

constexpr std::pair<std::string_view, std::string_view> wishes_by_food_picture[] = {
    {"bread_fr", "bread"},       {"bread2_1fr", "bread"},    {"chicken_fried", "chicken"}, {"egg_fried", "eggs"},
    {"bread2", "sandwich"},      {"bread2_2", "sandwich"},   {"bread2_3", "sandwich"},     {"bread2_4", "sandwich"},
    {"bread2_5", "sandwich"},    {"bread2_6", "sandwich"},   {"bread2_2fr", "sandwich"},   {"bread2_3fr", "sandwich"},
    {"bread2_4fr", "sandwich"},  {"bread2_5fr", "sandwich"}, {"bread2_6fr", "sandwich"},   {"eggburger1", "egg_bread"},
    {"eggburger2", "egg_bread"},
};

/// Gives each of two or more values in turn, in a random order. The one that ends a round sits out the next.
template <class T>
class Bag {
public:
    explicit Bag(std::span<const T> values) : all_(values), left_(values.begin(), values.end()) {}

    // Of A, B and C, suppose only A is left. Drawing it refills the bag with all three and then
    // erases A, so the next draw gives B or C.
    T draw() {
        const T drawn = dice().pick(left_);
        if (left_.size() == 1) left_.assign(all_.begin(), all_.end());
        std::erase(left_, drawn);
        return drawn;
    }

private:
    std::span<const T> all_;
    std::vector<T> left_;
};

/// Shared by all suites, and not saved.
struct WishBags {
    Bag<WishType> wish_types_arr{wish_types};
    // In the order of the first three wish types, whose number is the index.
    Bag<std::string_view> wishes_arr[3]{Bag<std::string_view>(activities), Bag<std::string_view>(drinks),
                                        Bag<std::string_view>(foods)};
};

// Without a dot, rfind gives npos and the whole file name is kept.
std::string get_meal_name(std::string_view sprite_path) {
    const std::string file = file_name_of(sprite_path);
    return file.substr(0, file.rfind('.'));
}

std::string hint_key(int suite) {
    return "wish_hint_buyed_" + std::to_string(suite);
}

// Does not save, so that clearing all suites writes the data just once, after the loop. A suite
// without a wish keeps its hint flag as it is.
void remove_wish(int suite) {
    if (!has_room_wish(suite)) return;
    suite_record(suite).erase("wish");
    set_wish_hint_bought(suite, false);
}

}  // namespace

std::optional<Wish> get_room_wish(int suite) {
    const Record wish = suite_record(suite).record("wish");
    const int type = wish.integer("scen_type", -1);
    // A pending wish has no type to read, so the default of -1 ends here. The check also keeps the
    // index within the table.
    if (type < 0 || type >= std::ssize(wish_types)) return std::nullopt;
    return Wish{wish_types[type], wish.text("scen_name"), wish.integer("scen_param", -1), wish.text("scen_param2")};
}

bool is_wish_pending(int suite) {
    // A wish that cannot be read is chosen anew.
    return has_room_wish(suite) && !get_room_wish(suite);
}

bool has_room_wish(int suite) {
    return suite_record(suite).has("wish");
}

void set_room_wish(int suite, const Wish& wish) {
    // All four fields are written, so nothing of an earlier wish stays behind. An empty
    // scen_param2 is stored as the number -1, not as text.
    suite_record(suite).ensure_record("wish").merge({
        {"scen_type", static_cast<int>(wish.scen_type)},
        {"scen_name", wish.scen_name},
        {"scen_param", wish.scen_param},
        {"scen_param2", wish.scen_param2.empty() ? Value(-1) : Value(wish.scen_param2)},
    });
    save_hotel_data();
}

void clear_room_wish(int suite) {
    if (get_room_wish(suite)) clear_all_room_wish(suite);
}

void clear_all_room_wish() {
    for (int suite = 0; suite < room_cnt; ++suite) remove_wish(suite);
    save_hotel_data();
}

void clear_all_room_wish(int suite) {
    remove_wish(suite);
    save_hotel_data();
}

void add_room_wish() {
    const std::vector<int> suites = get_rooms_without_wish();
    if (!suites.empty()) add_room_wish(dice().pick(suites));
}

void add_room_wish(int suite) {
    // The marker makes has_room_wish true while get_room_wish still gives none, which is what
    // is_wish_pending looks for.
    suite_record(suite).set("wish", saved_none);
    save_hotel_data();
}

std::vector<int> get_rooms_without_wish() {
    std::vector<int> suites;
    for (int suite = 0; suite < room_cnt; ++suite) {
        // A suite with no stored mood is taken to be at the highest one, and so gets no wish.
        const bool is_happy = at_least(suite_record(suite).number("mood", highest_stored_mood), highest_stored_mood);
        if (guest_of(suite) && !has_room_wish(suite) && !is_happy) suites.push_back(suite);
    }
    return suites;
}

bool is_wish_hint_bought(int suite) {
    return global().hotel_data.flag(hint_key(suite));
}

void set_wish_hint_bought(int suite, bool bought) {
    global().hotel_data.set(hint_key(suite), bought);
}

std::span<const std::string_view> wish_names(WishType type) {
    // One entry for each type, in the order of the enum; a new type needs its own here.
    constexpr std::span<const std::string_view> names_by_type[] = {activities, drinks, foods, {}, {}};
    return names_by_type[static_cast<int>(type)];
}

WishType get_wish_type() {
    return globals<WishBags>().wish_types_arr.draw();
}

std::string get_wish_by_type(WishType type) {
    // Also keeps skin and paint, numbers 3 and 4, from indexing past the three bags.
    if (wish_names(type).empty()) return "";
    return std::string(globals<WishBags>().wishes_arr[static_cast<int>(type)].draw());
}

const LiquidData* wished_liquid(std::string_view wish_name) {
    for (const auto& [wish, liquid] : liquids_by_wish) {
        if (wish == wish_name) return liquid;
    }
    return nullptr;
}

// The picture's name must match a table entry in full. The result points into the constant table,
// so it outlives the local meal name.
std::string_view food_wish_name(std::string_view sprite_path) {
    const std::string meal = get_meal_name(sprite_path);
    for (const auto& [picture, wish] : wishes_by_food_picture) {
        if (meal == picture) return wish;
    }
    return "";
}
