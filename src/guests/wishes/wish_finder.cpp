/*
 * Takes the player from a tapped wish to something that can fulfil it. Decorating wishes lead to
 * the nearest piece that shows the remembered sprite. Other wishes are looked up by name in
 * `leads`, whose kinds are tried in order, followed by bread for the bread dishes and then by the
 * catalogue. A target is reached by one push to the camera, and without a target the view stays
 * where it is.
 */
#include "guests/wishes/wish_finder.hpp"

#include <algorithm>
#include <array>

#include "engine/core/text.hpp"
#include "framework/globals.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/kinds/furniture.hpp"

namespace {

// One row of the table that ties a wish's name to the things that serve it. A wish without a row
// leads nowhere.
struct Lead {
    std::string_view wish;
    /// The most useful first.
    std::array<std::string_view, 3> kinds;
    /// Part of a prefab's path, to look for in the catalogue when none of the kinds is in the suite.
    std::string_view catalogue_word;
    /// Failing its own kinds, any bread will do.
    bool starts_with_bread = false;
};

constexpr Lead leads[] = {
    {"plant", {"obj_item_flowerpot"}},
    {"curtain", {"obj_item_shtore"}},
    {"tv", {"obj_item_tv"}, "tv"},
    {"sleep", {"obj_item_bed"}},
    {"picture", {}, "picture"},
    {"apple", {"obj_item_kitchen_juicer"}, "juicer"},
    {"orange", {"obj_item_kitchen_juicer"}, "juicer"},
    {"pear", {"obj_item_kitchen_juicer"}, "juicer"},
    {"water", {"obj_item_furniture_moika"}},
    {"coffee", {"obj_item_kitchen_coffe_maker"}, "coffee_machine"},
    {"milk", {"obj_item_kitchen_tetra_pack"}},
    {"tea", {"obj_item_kitchen_teapot", "obj_item_kitchen_teapot_mini"}, "teapot"},
    {"chicken", {"obj_item_interact_chicken_coocked", "obj_item_interact_chicken_raw"}},
    {"eggs", {"obj_item_interact_fried_egg", "obj_item_interact_egg", "obj_item_interact_eggs_pack"}},
    {"bread", {"obj_interact_test_toast"}, "", true},
    {"sandwich", {"obj_interact_test_toast_lie", "obj_interact_test_toast"}, "", true},
    {"egg_bread", {"obj_interact_bred_toast_egg"}, "", true},
};

constexpr std::string_view bread_kinds[] = {"obj_interact_test_bread", "obj_item_interact_bread_sliced_pack",
                                            "obj_item_interact_bread_pack", "obj_item_interact_bread_full"};

double view_middle() {
    return global().view_box().centre().x;
}

const Instance* nearest_of(std::string_view kind) {
    return each(Kind::named(kind)).nearest({view_middle(), 0});
}

const Instance* nearest_of_first(std::span<const std::string_view> kinds) {
    // Order goes before distance: a far instance of an earlier kind is taken over a near one of a
    // later kind.
    for (const std::string_view kind : kinds) {
        if (const Instance* found = nearest_of(kind)) return found;
    }
    return nullptr;
}

/// The one that the view has less far to go to; `a` on a tie. Either may be null.
const Instance* nearer(const Instance* a, const Instance* b) {
    // With the middle at 500, `a` at 450 and `b` at 560, the distances are 50 and 60 and `a` is
    // kept. With `b` at 540 its distance is 40 and it wins.
    return !a || (b && std::abs(b->x - view_middle()) < std::abs(a->x - view_middle())) ? b : a;
}

const Instance* nearest_piece_showing(std::string_view sprite) {
    const Instance* nearest = nullptr;
    for (const obj_item& piece : each<obj_item_furniture>()) {
        if (piece.data.sprite() == sprite) nearest = nearer(nearest, &piece);
    }
    return nearest;
}

/// With the camera's inertia this push carries it all but a hundredth of the way.
void glide_to(const Instance* target) {
    camera* floor_camera = the<camera>();
    // A target 1000 to the right gives a velocity of 110, which carries the view about 990. One to
    // the left gives a negative velocity. With no target or no camera nothing moves.
    if (target && floor_camera) floor_camera->velocity = 0.11 * (target->x - view_middle());
}

void point_out_in_catalogue(std::string_view word) {
    obj_planshet* tablet = decor_tablet();
    if (!tablet || !tablet->spawner || !tablet->lentochka) return;
    // The first entry whose path contains the word is taken, so the catalogue's order decides
    // between several matches.
    for (int index = 0; index < tablet->spawner->list.size(); ++index) {
        if (!contains(tablet->spawner->path_of(index), word)) continue;
        // The index is set before the press, so it is already in place when the press is handled.
        tablet->icon_ind_to_hint = index;
        return tablet->lentochka->on_press();
    }
}

}  // namespace

void lead_player_to(const Wish& wish) {
    if (wish.scen_type == WishType::skin || wish.scen_type == WishType::paint) {
        // The sprite is the one the piece had when the wish was chosen. Any piece that shows it
        // will do, so of several alike the nearest is taken.
        return glide_to(nearest_piece_showing(wish.scen_param2));
    }
    // Kept out of the table because the two aquarium kinds rank equally: the nearer one wins,
    // whereas the table would always prefer the first.
    if (wish.scen_name == "fish") {
        return glide_to(
            nearer(nearest_of("obj_item_interact_aquarium"), nearest_of("obj_item_interact_aquarium_test_futniture")));
    }

    const Lead* lead = std::ranges::find(leads, wish.scen_name, &Lead::wish);
    if (lead == std::end(leads)) return;
    const Instance* target = nearest_of_first(lead->kinds);
    // Any bread in the suite is tried only after the dish's own kinds, so a finished toast is
    // preferred to a loaf.
    if (!target && lead->starts_with_bread) target = nearest_of_first(bread_kinds);
    if (!target && !lead->catalogue_word.empty()) point_out_in_catalogue(lead->catalogue_word);
    // After the catalogue has been tried `target` is still null, and this does nothing.
    glide_to(target);
}
