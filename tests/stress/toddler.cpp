/*
 * Plays the game at random through three fingers. After each spell of play in one mood, a game
 * that has quit is launched again, and between spells the toddler may follow the tutorial's hand
 * or wander to another place. Within a mood, idle fingers pick weighted gestures aimed at what is
 * on the screen, while keys, window size, network and clock change now and then. Combining two
 * items leaves the second as the plaything, which a later tap picks up.
 */
#include "stress/toddler.hpp"

#include <fmt/core.h>

#include "engine/world/view.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/widgets/button.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/menu/facade.hpp"
#include "support/suite.hpp"

namespace {

struct Mood {
    int fingers;
    /// Chances in a frame: that an idle finger starts something, and that the back key is hit.
    double eagerness;
    double back_key;
};

// An eagerness of 1 makes an idle finger start a new gesture in each frame in which it may.
constexpr Mood moods[]{{1, 0.1, 0}, {1, 0.3, 0}, {1, 1, 0}, {2, 0.2, 0}, {3, 0.1, 0.002}, {3, 0.7, 0}, {3, 0.7, 0.02}};
constexpr Vec2 window_sizes[]{{1280, 720}, {1024, 768}, {2400, 1080}, {960, 640}, {600, 900}, {320, 200}};

std::vector<Instance*> loose_items() {
    std::vector<Instance*> items = touchable(Kind::of<obj_item>());
    std::erase_if(items, [](Instance* item) { return item->as<obj_item>()->is_ignor_moving; });
    return items;
}

/// While it glides, a finger that keeps still is moving over the room, and lifts nothing.
bool is_view_at_rest() {
    // With no camera there is nothing that could glide, so that counts as rest.
    return !the<camera>() || std::abs(the<camera>()->velocity) < 1;
}

}  // namespace

Toddler::Toddler(RecordedGame& game, std::uint64_t seed)
    : game_(game), chance_(seed), fingers_{{{game, 0}, {game, 1}, {game, 2}}} {}

void Toddler::play(int frames) {
    // The end is set on the game's own count, so frames stepped by the helpers use up the same
    // allowance.
    for (const int end = game_.frames() + frames; game_.frames() < end;) {
        game_.step();
        if (!tutorial_over() && chance_.chance(0.6)) {
            lift_fingers();
            copy_the_hand(game_, seconds(8));
        }
        if (tutorial_over() && chance_.chance(0.3)) wander();
        // With 40 frames left, a draw of 250 plays 40. If the steps before have passed the end,
        // the length is zero or less and nothing is played.
        play_in_one_mood(std::min(chance_.integer(1, tutorial_over() ? 300 : 60), end - game_.frames()));
        if (game_.is_running()) continue;
        lift_fingers();
        // It belongs to the game that the relaunch destroys.
        plaything_ = nullptr;
        game_.relaunch();
    }
    lift_fingers();
    game_.step();
}

/// Into a suite, or along it to something that does things: left to chance, the kitchen would hardly be seen.
void Toddler::wander() {
    lift_fingers();
    if (const auto* facade = the<obj_menu_hotel>()) {
        const Rect window = facade->window(chance_.integer(0, room_cnt - 1));
        return fingers_[0].perform(Gesture::tap(view().room_to_window(window.centre())));
    }
    // The last prefix also matches everything under the first two, so food and devices get extra
    // turns without shutting out the rest.
    const std::string folder = chance_.pick({"prefabs/interacts/food/", "prefabs/interacts/devices/", "prefabs/"});
    const auto sights =
        each<obj_item>().where([&](const obj_item& item) { return item.data.path().starts_with(folder); });
    if (sights.empty()) return;
    const Ref<obj_item> sight = chance_.pick(sights);
    // The item may vanish while the view moves, so the reference is tested before each swipe.
    for (int swipes = 0; swipes < 10 && sight; ++swipes) {
        const Rect port = view().port();
        // For a view from 0 to 1000 and an item at 1400, the distance of 900 is cut to 500, and
        // the finger goes from 750 to 250. Both ends stay inside the view, and further swipes
        // cover what is left. Closer than 200 to the centre is near enough.
        const double way = clamp(window_position(*sight).x - port.centre().x, -port.width() / 2, port.width() / 2);
        if (std::abs(way) < port.width() / 5) return;
        const Vec2 from{port.centre().x + way / 2, mix(port.top, port.bottom, chance_.real(0.2, 0.5))};
        const Vec2 to = from - Vec2{way, 0};
        fingers_[0].perform(Gesture::tap(from).slide(to, 5).slide(to, 2));
    }
}

void Toddler::play_in_one_mood(int frames) {
    const Mood mood = chance_.pick(moods);
    for (int frame = 0; frame < frames && game_.is_running(); ++frame) {
        for (int pointer = 0; Finger & finger : fingers_) {
            // A single finger waits for the view to settle before it starts anything, but moods
            // with more fingers do not. The counter moves on for each finger, so the mood uses the
            // first ones.
            const bool is_used = pointer++ < mood.fingers && (mood.fingers > 1 || is_view_at_rest());
            if (is_used && !finger.is_busy() && chance_.chance(mood.eagerness)) finger.begin(choose_gesture());
            // Fingers that the mood leaves out are advanced too, so a gesture begun in an earlier
            // mood still runs to its end.
            finger.advance();
        }
        if (chance_.chance(mood.back_key) && !would_go_home_too_soon()) {
            game_.send("key-down Backspace");
            game_.send("key-up Backspace");
        }
        disturb();
        game_.step();
    }
}

/// A child who went home at every chance would never get as far as cooking.
bool Toddler::would_go_home_too_soon() {
    // Refuses 19 times in 20, but only when the home button exists, the tutorial is over and the
    // screen is unlocked. Both the back key and aimed touches ask here, so neither is an easy way
    // round the other.
    return the<obj_btn_home>() && tutorial_over() && !is_screen_locked() && chance_.chance(0.95);
}

void Toddler::lift_fingers() {
    for (Finger& finger : fingers_) finger.lift();
}

// Each kind of change has its own chance of one in a thousand per frame, so 10,000 frames bring
// about ten of each.
void Toddler::disturb() {
    if (chance_.chance(0.001)) {
        const Vec2 size = chance_.pick(window_sizes);
        game_.send(fmt::format("resize {} {}", size.x, size.y));
    }
    if (chance_.chance(0.001)) game_.send(fmt::format("online {}", chance_.pick({0, 1, 1})));
    // Food comes back by the clock.
    if (chance_.chance(0.001)) game_.send(fmt::format("clock {}", chance_.pick({300, 300, 86400, -3600})));
}

Gesture Toddler::choose_gesture() {
    // Weights are measured against 8, the greatest: once drawn, combine is always tried, tap_item
    // 5 times in 8 and swipe once in 40. A heavier habit would gain nothing unless the divisor
    // below grew with it.
    constexpr std::pair<std::optional<Gesture> (Toddler::*)(), double> habits[]{
        {&Toddler::poke, 1},    {&Toddler::press_button, 2}, {&Toddler::tap_item, 5}, {&Toddler::fling, 3},
        {&Toddler::combine, 8}, {&Toddler::give_away, 2},    {&Toddler::swipe, 0.2},  {&Toddler::scribble, 0.2},
    };
    // A habit that finds nothing to do leads to another draw. The loop can end even on an empty
    // screen, because poke, swipe and scribble always give a gesture.
    while (true) {
        const auto [habit, weight] = chance_.pick(habits);
        if (!chance_.chance(weight / 8.0)) continue;
        if (const std::optional<Gesture> gesture = (this->*habit)()) return *gesture;
    }
}

Vec2 Toddler::anywhere() {
    const Rect port = view().port();
    return {chance_.real(port.left, port.right), chance_.real(port.top, port.bottom)};
}

std::optional<Aim> Toddler::aim_at(Kind kind) {
    const std::optional<Aim> aim = aim_at_any(touchable(kind), chance_);
    return aim && aim->target->is<obj_btn_home>() && would_go_home_too_soon() ? std::nullopt : aim;
}

std::optional<Aim> Toddler::aim_to_lift() {
    if (chance_.chance(0.05)) return aim_at(Kind::named("obj_pers"));
    // Counting the 5% above, icons get 28.5% of the tries and loose items 66.5%.
    return aim_at_any(chance_.chance(0.3) ? touchable(Kind::named("obj_planshet_icon")) : loose_items(), chance_);
}

std::optional<Gesture> Toddler::poke() {
    const std::optional<Aim> aim = chance_.chance(0.5) ? aim_at(Kind::of<mtObj>()) : std::nullopt;
    return Gesture::tap(aim ? aim->at : anywhere());
}

std::optional<Gesture> Toddler::press_button() {
    const std::optional<Aim> aim = aim_at(Kind::of<BouncingTarget>());
    return aim ? std::optional(Gesture::tap(aim->at)) : std::nullopt;
}

std::optional<Gesture> Toddler::tap_item() {
    // Taking the plaything also clears it, so it gets one tap at most, even if no point on it can
    // be aimed at. Otherwise obj_item is listed twice to come up more often than doors.
    const std::optional<Aim> aim = plaything_
                                       ? aim_at_any({std::exchange(plaything_, {})}, chance_)
                                       : aim_at(Kind::named(chance_.pick({"obj_item", "obj_item", "obj_item_door"})));
    return aim ? std::optional(Gesture::tap(aim->at)) : std::nullopt;
}

std::optional<Gesture> Toddler::fling() {
    const std::optional<Aim> aim = aim_to_lift();
    if (!aim) return std::nullopt;
    Gesture gesture = Gesture::hold(aim->at);
    // There is at least one slide, and each further one has a 30% chance.
    do gesture.slide(anywhere(), chance_.integer(1, 10));
    while (chance_.chance(0.3));
    return gesture;
}

// Goes through the loose items in random order and takes the first that has both a partner and a
// point to touch. Gives nothing only when no item has both.
std::optional<Gesture> Toddler::combine() {
    std::vector<Instance*> items = loose_items();
    chance_.shuffle(items);
    for (Instance* instance : items) {
        const obj_item& item = *instance->as<obj_item>();
        // A pack is no use to anything, but the piece that comes out of it is.
        const bool is_pack = !item.data.prefab_to_spawn().empty();
        const std::vector<obj_item*> partners = each<obj_item>().where([&](const obj_item& other) {
            // Partners lie within one room's width to either side, and an item is never its own
            // partner.
            if (&other == &item || std::abs(other.x - item.x) > room_size.x) return false;
            // The question is put to the partner about the carried item, not the other way round.
            return is_pack ? other.data.path().starts_with("prefabs/interacts/d") : other.check_can_interact(item);
        });
        if (partners.empty()) continue;
        const std::optional<Vec2> at = exposed_point(item);
        if (!at) continue;
        // Set when the gesture is chosen, not when it ends, so another finger may tap the partner
        // while the item is still on its way.
        plaything_ = chance_.pick(partners);
        return Gesture::hold(*at).carry_to(*plaything_);
    }
    return std::nullopt;
}

std::optional<Gesture> Toddler::give_away() {
    const std::optional<Aim> aim = aim_to_lift();
    Instance* taker = the(Kind::named(chance_.pick({"obj_pers", "obj_pers", "obj_planshet_return_indicator"})));
    if (!aim || !taker) return std::nullopt;
    return Gesture::hold(aim->at).slide(view().port().centre(), 4).carry_to(*taker);
}

std::optional<Gesture> Toddler::swipe() {
    return Gesture::tap(anywhere()).slide(anywhere(), chance_.integer(2, 6));
}

std::optional<Gesture> Toddler::scribble() {
    Gesture gesture = Gesture::tap(anywhere());
    for (int line = 0; line < 8; ++line) gesture.slide(anywhere(), 3);
    return gesture;
}
