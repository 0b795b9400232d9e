#include "stress/toddler.hpp"

#include <fmt/core.h>

#include "engine/world/view.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/widgets/button.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "support/suite.hpp"

namespace {

struct Mood {
    int fingers;
    /// Chances in a frame: that an idle finger starts something, and that the back key is hit.
    double eagerness;
    double back_key;
};

constexpr Mood moods[]{{1, 0.1, 0}, {1, 0.3, 0}, {1, 1, 0}, {2, 0.2, 0}, {3, 0.1, 0.002}, {3, 0.7, 0}, {3, 0.7, 0.02}};
constexpr Vec2 window_sizes[]{{1280, 720}, {1024, 768}, {2400, 1080}, {960, 640}, {600, 900}, {320, 200}};

}  // namespace

Toddler::Toddler(RecordedGame& game, std::uint64_t seed)
    : game_(game), chance_(seed), fingers_{{{game, 0}, {game, 1}, {game, 2}}} {}

void Toddler::play(int frames) {
    for (const int end = game_.frames() + frames; game_.frames() < end;) {
        game_.step();
        if (!tutorial_over() && chance_.chance(0.6)) {
            lift_fingers();
            copy_the_hand(game_, seconds(8));
        }
        play_in_one_mood(std::min(chance_.integer(1, tutorial_over() ? 300 : 60), end - game_.frames()));
        if (game_.is_running()) continue;
        lift_fingers();
        plaything_ = nullptr;
        game_.relaunch();
    }
    lift_fingers();
    game_.step();
}

void Toddler::play_in_one_mood(int frames) {
    const Mood mood = chance_.pick(moods);
    for (int frame = 0; frame < frames && game_.is_running(); ++frame) {
        for (int pointer = 0; Finger & finger : fingers_) {
            const bool is_used = pointer++ < mood.fingers;
            if (is_used && !finger.is_busy() && chance_.chance(mood.eagerness)) finger.begin(choose_gesture());
            finger.advance();
        }
        if (chance_.chance(mood.back_key)) {
            game_.send("key-down Backspace");
            game_.send("key-up Backspace");
        }
        disturb();
        game_.step();
    }
}

void Toddler::lift_fingers() {
    for (Finger& finger : fingers_) finger.lift();
}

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
    constexpr std::pair<std::optional<Gesture> (Toddler::*)(), int> habits[]{
        {&Toddler::poke, 3},    {&Toddler::press_button, 4}, {&Toddler::tap_item, 5}, {&Toddler::fling, 3},
        {&Toddler::combine, 8}, {&Toddler::give_away, 2},    {&Toddler::swipe, 2},    {&Toddler::scribble, 1},
    };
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
    const std::vector<Instance*> targets = touchable(kind);
    if (targets.empty()) return std::nullopt;
    return aim_at_any({chance_.pick(targets)}, chance_);
}

std::optional<Gesture> Toddler::poke() {
    const std::optional<Aim> aim = chance_.chance(0.5) ? aim_at(Kind::of<mtObj>()) : std::nullopt;
    return Gesture::tap(aim ? aim->at : anywhere());
}

std::optional<Gesture> Toddler::press_button() {
    const std::optional<Aim> aim = aim_at(Kind::of<BouncingTarget>());
    // A child who went home at every chance would never get as far as the kitchen.
    if (!aim || (aim->target->is<obj_btn_home>() && chance_.chance(0.95))) return std::nullopt;
    return Gesture::tap(aim->at);
}

std::optional<Gesture> Toddler::tap_item() {
    const std::optional<Aim> aim = plaything_ ? aim_at_any({std::exchange(plaything_, {})}, chance_)
                                              : aim_at(Kind::named(chance_.pick({"obj_item", "obj_item_door"})));
    return aim ? std::optional(Gesture::tap(aim->at)) : std::nullopt;
}

std::optional<Gesture> Toddler::fling() {
    const std::optional<Aim> aim = aim_at(Kind::named(chance_.pick({"obj_item", "obj_planshet_icon", "obj_pers"})));
    if (!aim) return std::nullopt;
    Gesture gesture = Gesture::hold(aim->at);
    do gesture.slide(anywhere(), chance_.integer(1, 10));
    while (chance_.chance(0.3));
    return gesture;
}

std::optional<Gesture> Toddler::combine() {
    std::vector<Instance*> items = touchable(Kind::of<obj_item>());
    chance_.shuffle(items);
    for (Instance* instance : items) {
        const obj_item& item = *instance->as<obj_item>();
        // A pack is no use to anything, but the piece that comes out of it is.
        const bool is_pack = !item.data.prefab_to_spawn().empty();
        const std::vector<obj_item*> partners = each<obj_item>().where([&](const obj_item& other) {
            if (&other == &item || std::abs(other.x - item.x) > room_size.x) return false;
            return is_pack ? other.data.path().starts_with("prefabs/interacts/d") : other.check_can_interact(item);
        });
        if (partners.empty()) continue;
        const std::optional<Vec2> at = exposed_point(item);
        if (!at) return std::nullopt;
        plaything_ = chance_.pick(partners);
        return Gesture::hold(*at).carry_to(*plaything_);
    }
    return std::nullopt;
}

std::optional<Gesture> Toddler::give_away() {
    const std::optional<Aim> aim = aim_at(Kind::named(chance_.pick({"obj_item", "obj_item", "obj_planshet_icon"})));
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
