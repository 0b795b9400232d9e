/*
 * Drives a wish from choice to reward. After the tutorial an alarm polls the suite: a pending wish
 * is drawn and stored, and a stored one is shown in a cloud and kept in `active_wish`. Reports of
 * what the player did come in through `check_scen`, which judges them against `active_wish`,
 * clears the wish, rewards the guest and asks for the next. During the tutorial the floor is
 * locked instead, and the script sets the pace through the tutorial alarm and `stage_ftue`.
 */
#include "guests/wishes/scenario_controller.hpp"

#include "framework/helpers/arrays.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/upcalls.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/tutorial/tutorial.hpp"
#include "guests/wishes/decorating_wishes.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "items/kinds/furniture.hpp"
#include "items/tutorial_steps.hpp"

namespace {

constexpr int poll_interval = seconds(3);
constexpr int hearts_for_right = 10;
constexpr int hearts_for_close = 3;

/// The script then opens up one thing at a time. The gauge stays on, or hearts could not be swept up.
void lock_floor_for_tutorial() {
    for (mtObj& target : each<mtObj>()) {
        if (!target.is<obj_mood_scale_room>()) target.mt_enable = false;
    }
    for (obj_btn_home& home : each<obj_btn_home>()) home.track_back_key = home.visible = false;
}

void give_hearts(obj_pers& guest, int count) {
    if (!in_lesson(Tutorial::skin)) return guest.spawn_hearts(count);
    // In the skin lesson the hearts rise from each piece of furniture that is enabled, with the
    // full count for every one, instead of from the guest.
    for (const obj_item& piece : each<obj_item_furniture>()) {
        if (piece.mt_enable) guest.spawn_hearts(count, piece.position(), false);
    }
}

void reward(obj_pers& guest, bool is_right, std::string_view wish_name) {
    const char* outcome = is_right ? "right" : "wrong";
    send_event("other", "quests", outcome);
    send_event("other", "quests", "type", metrica_scen_name(wish_name), outcome);
    // A guest who is carried or lying gets no joy or sadness task, but the hearts are given all
    // the same.
    if (guest.cur_state != Posture::carried && guest.cur_state != Posture::lying) {
        guest.add_task(is_right ? Action::joy : Action::sadness);
    }
    give_hearts(guest, is_right ? hearts_for_right : hearts_for_close);
}

}  // namespace

void obj_scenario_controller::on_create() {
    if (tutorial_over()) {
        alarm[poll_alarm] = poll_interval;
    } else {
        lock_floor_for_tutorial();
        start_ftue();
    }
}

void obj_scenario_controller::on_alarm(int index) {
    if (index == tutorial_alarm) run_tutorial_step(*this);
    if (index != poll_alarm) return;
    poll();
    // An alarm runs once, so it is set again here. In the tutorial it is not, and a poll then
    // happens only when something else sets the alarm.
    if (tutorial_over()) alarm[poll_alarm] = poll_interval;
}

void obj_scenario_controller::on_window_resize() {
    if (!tutorial_over()) keep_lesson_in_view();
}

void obj_scenario_controller::on_key_pressed(Key key) {
    if (key == Key::digit7) alarm[poll_alarm] = seconds(1);
}

void obj_scenario_controller::poll() {
    const obj_pers* guest = the<obj_pers>();
    // While a wish is shown nothing new is chosen, which also keeps a second cloud from being made
    // for it.
    if (active_wish || (guest && guest->is_asleep())) return;

    const int suite = current_suite();
    // When nothing could be chosen the suite stays pending and the next poll tries again. A wish
    // that is already stored skips the draw and is simply shown.
    if (is_wish_pending(suite)) {
        if (const std::optional<Wish> chosen = scenario_select()) set_room_wish(suite, *chosen);
    }
    if (const std::optional<Wish> wish = get_room_wish(suite)) start_scen(*wish);
}

/// None when the suite has no furniture for the type that was drawn. The next poll draws another.
std::optional<Wish> obj_scenario_controller::scenario_select() {
    const WishType type = get_wish_type();
    // Only this call fills `close_skins`. A skin wish that was stored earlier is shown without
    // passing here.
    if (type == WishType::skin) return choose_skin_wish(close_skins);
    if (type == WishType::paint) return choose_paint_wish();
    return Wish{type, get_wish_by_type(type)};
}

void obj_scenario_controller::start_scen(const Wish& wish) {
    active_wish = wish;
    const obj_pers* guest = the<obj_pers>();
    instance_create<obj_wish>({}, guest ? guest->depth - 1 : 0).wish_init(wish);
    send_event("other", "quests", "starts");
    send_event("other", "quests", "type", metrica_scen_name(wish.scen_name), "start");
}

// For paint the name and the colour both count: if colour 4 is wished for, the right paint in
// colour 4 is right and in colour 2 is close. Another name is close when it is among the piece's
// other skins or the names of the same type. Activities have no close answer.
auto obj_scenario_controller::judge(WishType type, std::string_view name, int color) const -> Verdict {
    if (!active_wish || active_wish->scen_type != type) return Verdict::none;
    if (name == active_wish->scen_name) {
        return type != WishType::paint || color == active_wish->scen_param ? Verdict::right : Verdict::close;
    }
    const bool is_close = type == WishType::skin ? array_contains(close_skins, name)
                                                 : type != WishType::activity && array_contains(wish_names(type), name);
    return is_close ? Verdict::close : Verdict::none;
}

bool obj_scenario_controller::check_scen(WishType type, std::string_view name, int color) {
    const Verdict verdict = judge(type, name, color);
    if (verdict == Verdict::none) return false;

    // The copy is needed because `end_wish` resets `active_wish`, while the reward still reports
    // the wish's name.
    const Wish answered = *active_wish;
    end_wish();
    if (obj_pers* guest = the<obj_pers>()) reward(*guest, verdict == Verdict::right, answered.scen_name);
    if (tutorial_over()) {
        add_room_wish();
        // Starts the interval afresh, so the next look at the suite comes a full three seconds
        // after the answer.
        alarm[poll_alarm] = poll_interval;
    } else if (in_lesson(Tutorial::fish)) {
        go_to_next_tutorial_step(3);
    }
    return true;
}

void obj_scenario_controller::change_wish() {
    // This has to come first: it clears the suite's stored wish, which must not happen after the
    // next one has been asked for.
    end_wish();
    add_room_wish(current_suite());
    alarm[poll_alarm] = poll_interval;
}

void obj_scenario_controller::end_wish() {
    // The clouds play their closing animation and destroy themselves afterwards, so they outlive
    // this call for a moment.
    for (obj_wish& cloud : each<obj_wish>()) cloud.close();
    active_wish.reset();
    clear_room_wish(current_suite());
}

void obj_scenario_controller::start_ftue() {
    stage_ftue = first_lesson_step;
    prepare_tutorial_stage(*this);
}

void obj_scenario_controller::next_ftue() {
    // Counts on the stages of `Tutorial` having consecutive values in the order they are played.
    // `start_ftue` then goes back to the first step.
    set_tutorial_stage(static_cast<Tutorial>(static_cast<int>(tutorial_stage()) + 1));
    start_ftue();
}
