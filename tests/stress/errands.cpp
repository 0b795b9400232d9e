/*
 * Plays the game by touch: it looks up instances that take touches, picks a point where one is
 * exposed, sends a Finger there and steps the game, then reads the game's state to learn what came
 * of it. During the tutorial it records the path of the pointing hand and repeats it. The errands
 * inside a suite count on enter_suite having succeeded, and that in turn starts from
 * find_the_menu.
 */
#include "stress/errands.hpp"

#include <fmt/core.h>

#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/hands.hpp"
#include "guests/stay/suites.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/decorating/paint.hpp"
#include "items/kinds/furniture.hpp"
#include "support/suite.hpp"

namespace {

/// Time for a button to bounce and for what it opens to slide in.
constexpr int reaction_time = 20;

// A tap takes two frames, one down and one up, so a click lasts 22 frames with the reaction time.
void click(RecordedGame& game, Vec2 at) {
    Finger(game, 0).perform(Gesture::tap(at));
    game.step(reaction_time);
}

// True means that a tap was sent, not that the game acted on it.
bool click_any(RecordedGame& game, std::vector<Instance*> targets, Random& chance) {
    const std::optional<Aim> aim = aim_at_any(std::move(targets), chance);
    if (aim) click(game, aim->at);
    return aim.has_value();
}

bool is_at_rest_in(Room room) {
    return in_room(room) && !the<obj_swap_room>() && !is_screen_locked();
}

/// Home if it can be reached; else a cross, or any button, or the shade behind whatever is open.
bool take_a_way_out(RecordedGame& game, Random& chance) {
    for (const char* kind :
         {"obj_btn_home", "obj_settings_shop_btn_back", "obj_btn_close", "obj_btn", "obj_screen_locker"}) {
        if (click_any(game, touchable(Kind::named(kind)), chance)) return true;
    }
    return false;
}

bool choose_action(RecordedGame& game, Random& chance, void (*action)(obj_item&)) {
    std::vector<Instance*> pieces = touchable(Kind::of<obj_item_furniture>());
    chance.shuffle(pieces);
    // Each click steps the game, which may destroy pieces still to be tried. Held as Refs, those
    // come out null and are skipped, where plain pointers would dangle.
    for (Instance* instance : std::vector<Ref<Instance>>(pieces.begin(), pieces.end())) {
        obj_item* piece = cast<obj_item>(instance);
        if (!piece || piece->data.paint_info().item().empty() || !click_any(game, {piece}, chance)) continue;
        auto* button = each<obj_item_btn>().first_where([&](const auto& each) { return each.callback == action; });
        if (button && click_any(game, {button}, chance)) return true;
    }
    return false;
}

}  // namespace

void plant_rich_hotel(RecordedGame& game, int open_suites, const Record& changes) {
    Record hotel{{"FTUE", 0}, {"coin_cnt", 3000}};
    hotel.merge(changes);
    // Suites are set after the merge, so they win over a suite key in the changes. The remainder
    // wraps the count: with 6 rooms and a first suite of 4, three open suites would be 4, 5 and 0.
    for (int place = 0; place < open_suites; ++place) {
        hotel.set(suite_key((first_suite + place) % room_cnt), Record{{"locked", false}, {"pers", place}});
    }
    game.send("write-map hotel_data.json " + to_json(hotel));
}

// An instance partly on the screen counts, and so does one covered by another; aim_at_any leaves
// out those with no exposed point.
std::vector<Instance*> touchable(Kind kind) {
    return each(kind).where([](Instance& instance) {
        const mtObj* target = instance.as<mtObj>();
        return target && target->mt_enable && target->visible && window_box(instance).overlaps(view().port());
    });
}

std::optional<Aim> aim_at_any(std::vector<Instance*> targets, Random& chance) {
    chance.shuffle(targets);
    for (Instance* target : targets) {
        if (const std::optional<Vec2> at = exposed_point(*target)) return Aim{target, *at};
    }
    return std::nullopt;
}

std::optional<Gesture> watch_the_hand(RecordedGame& game, int most_frames) {
    // Only a hand that is still faint and not yet pressing will do, since one met halfway would
    // give a path without its start.
    const auto new_hand = [] {
        return each<PointingHand>().first_where(
            [](const auto& hand) { return hand.alpha <= 0.2 && !hand.is_pressing(); });
    };
    if (!game.wait_until(new_hand, most_frames)) return std::nullopt;
    Gesture shown;
    for (const Ref<PointingHand> hand = new_hand(); hand && game.is_running(); game.step()) {
        // Recording starts with the press and takes in the first frame after it, so the point of
        // release is part of the trail. The loop also ends if the hand vanishes or the game stops.
        if (hand->is_pressing() || !shown.trail.empty()) shown.trail.push_back(window_position(*hand));
        if (!hand->is_pressing() && !shown.trail.empty()) break;
    }
    // A press that ends where it began becomes a tap of one point, however many frames the hand
    // held it.
    if (!shown.trail.empty() && shown.trail.front() == shown.trail.back()) return Gesture::tap(shown.trail.front());
    return shown;
}

// True means that a hand came, even if it pressed nothing or began outside the window and so was
// not copied. Only the start is checked, as Finger keeps later points inside the window.
bool copy_the_hand(RecordedGame& game, int most_frames) {
    const std::optional<Gesture> shown = watch_the_hand(game, most_frames);
    if (!shown) return false;
    if (!shown->trail.empty() && view().port().contains(shown->trail.front())) Finger(game, 0).perform(*shown);
    return true;
}

bool find_the_menu(RecordedGame& game) {
    Random chance;
    const auto has_started = [] { return !current_room().name.empty() && !in_room(rm_start); };
    const auto has_arrived = [] { return is_at_rest_in(rm_menu) && tutorial_over(); };
    if (!game.wait_until(has_started, seconds(30))) return false;
    // Guesses are few, or a child who is stuck would be let out by the day's end.
    for (int hands = 0, guesses = 0; hands < 100 && guesses < 25 && !has_arrived();) {
        // Once the tutorial is over no hand is awaited, so every further round is a guess. Before
        // that, a guess comes only after a wait for a hand has failed, which can take 15 seconds.
        const bool is_led = !tutorial_over() && copy_the_hand(game, seconds(15));
        ++(is_led ? hands : guesses);
        if (!is_led && !take_a_way_out(game, chance)) game.step(reaction_time);
        game.wait_until(has_arrived, tutorial_over() ? seconds(2) : 0);
        if (game.is_running()) continue;
        game.relaunch();
        game.wait_until(has_started, seconds(30));
    }
    return has_arrived();
}

// If a suite is already open this returns true at once, whichever suite it is. Each failed attempt
// goes back through find_the_menu, so a tap that led elsewhere does no lasting harm.
bool enter_suite(RecordedGame& game, int suite) {
    const auto is_inside = [] { return is_at_rest_in(rm_debug_house_loading); };
    for (int attempt = 0; attempt < 5 && !is_inside(); ++attempt) {
        if (!find_the_menu(game)) return false;
        if (must_buy_second_suite()) {
            copy_the_hand(game, seconds(15));
        } else {
            Finger(game, 0).perform(Gesture::tap(view().room_to_window(the<obj_menu_hotel>()->window(suite).centre())));
        }
        game.wait_until(is_inside, seconds(3));
    }
    return is_inside();
}

void ensure_touches_lead_on(RecordedGame& game) {
    const auto leads = [](bool got_there, std::string_view goal) {
        ensure(got_there, fmt::format("Touches do not lead {}: stuck in {} at tutorial stage {}", goal,
                                      current_room().name, static_cast<int>(tutorial_stage())));
    };
    leads(find_the_menu(game), "to the menu");
    leads(enter_suite(game, first_suite), "into a suite");
    leads(find_the_menu(game), "out of the suite");
}

bool move_something(RecordedGame& game, Random& chance) {
    const std::optional<Aim> aim = aim_at_any(touchable(Kind::named("obj_dragable_decor")), chance);
    if (!aim) return false;
    // The hold lifts the item, and the slide goes a fifth of the way to the middle: from x 100
    // with the middle at 600, it ends at 200.
    Finger(game, 0).perform(Gesture::hold(aim->at).slide(mix(aim->at, view().port().centre(), 0.2), 4));
    game.step(reaction_time);
    return true;
}

bool paint_something(RecordedGame& game, Random& chance) {
    if (!choose_action(game, chance, callPaint)) return false;
    for (int part = 0; part < 5 && is_decorating(); ++part) {
        click_any(game, touchable(Kind::of<obj_paint_btn_palitra>()), chance);
        const Vec2 middle = view().port().centre();
        // With the middle at (640, 360), the stroke runs from (512, 288) to (704, 396).
        Finger(game, 0).perform(Gesture::tap(middle * 0.8).slide(middle * 1.1, 5));
        click_any(game, touchable(Kind::of<obj_paint_btn_accept>()), chance);
        game.step(reaction_time);
    }
    return !is_decorating();
}

bool wash_something(RecordedGame& game, Random& chance) {
    return choose_action(game, chance, resetPaintInfo);
}

bool browse_catalogue(RecordedGame& game, Random& chance) {
    if (!click_any(game, touchable(Kind::named("obj_planshet_lentochka")), chance)) return false;
    game.step(reaction_time);
    return click_any(game, touchable(Kind::named("obj_planshet_btn_close")), chance);
}
