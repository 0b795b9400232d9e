/*
 * Draws the hotel with its suites, locks, guests and rating, and turns a tap on a window into
 * entering, buying or an offer of coins. Entering takes pictures of the street, freezes the screen
 * on one of them and uses two short alarms to clear the traffic from view, take the picture for
 * the return and change rooms. Buying updates the saved record, lets the lock fade and has the
 * menu send a car with the new guest. Hints run on alarms that set themselves again.
 */
#include "hotel/menu/facade.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/globals.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/scopes.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "hotel/menu/scenery.hpp"
#include "hotel/upcalls.hpp"
#include "items/rewards.hpp"

namespace {

/// The suites' windows, from the facade's centre.
constexpr Vec2 pos_arr[room_cnt] = {{-217, -72}, {-217, 53}, {-217, 179}, {218, -72}, {218, 53}, {218, 179}};
// Indexed by suite like pos_arr: the lower left window, suite 2, costs nothing, and the lower
// right one, suite 5, costs 99.
constexpr int unlock_prices[room_cnt] = {699, 299, 0, 999, 499, 99};
constexpr int second_suite = 5;

/// The stars' top left corners, from the arc's centre.
constexpr Vec2 arr_stars[] = {{-110.5, -2.5}, {-71.5, -33.5}, {-20.5, -47.5}, {33.5, -36.5}, {70.5, -1.5}};

constexpr int enter_alarm = 0;
constexpr int coin_hint_alarm = 2;
constexpr int ready_alarm = 3;
constexpr int hint_interval = seconds(5);

// The tutorial's menu stage leaves just the first suite open to taps. Once the second suite must
// be bought, every other window is refused, even that of a suite already open.
bool takes_taps(int suite) {
    if (tutorial_stage() == Tutorial::menu && suite != first_suite) return false;
    return suite == second_suite || !must_buy_second_suite();
}

int guest_type_not_staying() {
    // The lower bound turns a negative result into type 0, so what unlock() stores is never
    // negative.
    return std::max(irandom_ex(9, get_all_guests()), 0);
}

/// A copy of the last frame that is measured in room units.
Surface copy_of_frame() {
    // The second argument keeps the screen's sharpness: a port 2048 wide over a game 1024 wide
    // gives 2 pixels to each unit.
    Surface copy(global().game_size(), graphics().port_size().x / global().game_width);
    const DrawInto into(copy);
    const WithBlend copying(blends::off);
    draw_surface_stretched(graphics().frame(), Rect::at({}, copy.size()));
    return copy;
}

void replace(Image& kept, Image fresh) {
    // The slot takes the new picture before the old one is freed, so it never refers to a freed
    // image.
    std::exchange(kept, fresh).free();
}

}  // namespace

bool must_buy_second_suite() {
    return coin_count() >= unlock_prices[second_suite] && !is_suite_open(second_suite);
}

void obj_menu_lock::on_create() {
    set_image(loadSprite("menu/lock/lock_with_coin.png", "spr_menu_lock"));
}

void obj_menu_lock::on_step() {
    if (!destroy) return;
    // Repeatedly taking away 0.1 does not land exactly on 0, hence the tolerant comparison.
    if (at_most(alpha, 0)) return destroy_now();
    alpha -= 0.1;
}

void obj_menu_lock::on_draw() {
    draw_self();
    const std::string text = number_text(price);
    // Prices wider than 25 are shrunk to fit the tag: a width of 50 gives a scale of 0.5. Narrower
    // ones keep their size.
    const double fit = std::min(1.0, 25 / text_width(fnt_menu_lock, text));
    draw_text(fnt_menu_lock, text, {{x + 27, y}, both(fit), -30, {168, 74, 0}, alpha});
}

// Tapping, drawing and cutting out all use this rectangle, so they agree. With the hotel at {519,
// 277}, suite 5 is centred on {737, 456} and spans 613.5 to 860.5 across and 396 to 516 down.
Rect obj_menu_hotel::window(int suite) const {
    return Rect::centred(position() + pos_arr[suite], suite_window_size);
}

void obj_menu_hotel::on_create() {
    set_image(loadSprite("menu/hotel.png", "spr_menu_hotel"));
    for (int suite = 0; suite < room_cnt; ++suite) {
        const std::string number = number_text(suite);
        scr_arr[suite] = loadSprite("menu/screen_" + number + ".png", "spr_menu_screen_" + number);
        // An open suite gets no lock, and draw_window() takes the empty reference to mean that the
        // window is unshaded.
        if (is_suite_open(suite)) continue;
        lock_arr[suite] = instance_create<obj_menu_lock>(window(suite).centre() + Vec2{30, 0}, depth - 1);
        lock_arr[suite]->price = unlock_prices[suite];
    }
    instance_create<obj_menu_door>({x, y + 107}, depth - 1);
    if (tutorial_over()) {
        alarm[coin_hint_alarm] = seconds(2);
    } else {
        alarm[tutorial_hint_alarm] = hint_interval;
    }
}

void obj_menu_hotel::on_press() {
    // md stays set until the finger is lifted anywhere, so one touch acts once. After a suite has
    // been chosen, further presses are ignored.
    if (std::exchange(md, true) || transition) return;
    for (int suite = 0; suite < room_cnt; ++suite) {
        if (takes_taps(suite) && window(suite).contains(mt_mouse())) return tap_window(suite);
    }
}

void obj_menu_hotel::tap_window(int suite) {
    if (is_suite_open(suite)) {
        if (tutorial_stage() == Tutorial::menu) set_tutorial_stage(Tutorial::fish);
        choose_room(suite);
    } else if (unlock_prices[suite] <= coin_count()) {
        unlock(suite);
    } else {
        blink_coin_plate();
        reward_video_data() = {reward_video_coins};
        open_popup("reward_video_popup_coins");
    }
}

void obj_menu_hotel::unlock(int suite) {
    const int guest_type = guest_type_not_staying();
    suite_record(suite).set("locked", false);
    suite_record(suite).set("pers", guest_type);
    remove_coins(unlock_prices[suite]);
    fill_wish_lists(suite);
    clear_all_room_wish(suite);
    add_room_wish(suite);
    // Saved after the record, the coins and the wishes have all changed, so the file holds the
    // whole purchase.
    save_hotel_data();

    if (lock_arr[suite]) lock_arr[suite]->destroy = true;
    // The guest is already on record, but draw_window() leaves the portrait out until the rider
    // has gone inside.
    for (obj_menu_control& menu : each<obj_menu_control>()) menu.bring_guest(guest_type, off_screen);
}

void obj_menu_hotel::choose_room(int suite) {
    ZoomPictures& pictures = globals<ZoomPictures>();
    replace(pictures.appl_surf_spr, copy_of_frame().into_image());
    replace(pictures.menu_trans_spr_0, create_transition_spr(suite));
    // Set after both pictures are taken, because from here on_post_draw() covers the screen with
    // the still one.
    transition = suite;
    global().floor_n = storey_of_suite(suite);
    global().floor_dir = side_of_suite(suite);
    // The picture for the way back is taken a moment later, of a street with no traffic.
    for (obj_menu_control& menu : each<obj_menu_control>()) menu.cars.clear();
    // The ready alarm goes off one step before this one, so the frame is prepared for shrinking
    // before the room changes.
    alarm[enter_alarm] = 2;
    alarm[ready_alarm] = 1;
}

Image obj_menu_hotel::create_transition_spr(int suite) const {
    // The pane holds the hotel, cars and trees but not the suite's picture or guest behind them.
    // Copying it with blending off replaces the transparency as well, which leaves the opening
    // clear in the finished picture.
    const Surface pane(suite_window_size);
    {
        const DrawInto into(pane, window(suite));
        draw_self();
        for (obj_menu_car& car : each<obj_menu_car>()) car.on_draw();
        for (obj_menu_trees& trees : each<obj_menu_trees>()) trees.on_draw();
    }
    // Windows are measured in the room and the frame from the view's corner. With the view
    // starting at x -100, a window centred on 737 lies at 837. That centre becomes the picture's
    // origin, from which the flight finds the window.
    const Rect on_screen = window(suite).moved(-global().view_box().corner());
    Surface picture = copy_of_frame();
    {
        const DrawInto into(picture);
        const WithBlend copying(blends::off);
        draw_surface_stretched(pane, on_screen);
    }
    return std::move(picture).into_image(on_screen.centre());
}

void obj_menu_hotel::on_alarm(int index) {
    if (index == enter_alarm) {
        // Taken now that the cars are cleared, while the still picture hides their disappearance.
        // It waits in the second slot until the flight in has used up the first.
        replace(globals<ZoomPictures>().menu_trans_spr_1, create_transition_spr(*transition));
        room_goto_ext(rm_debug_house_loading, Transition::none, true);
        instance_create<obj_menu_transition>({}, 0);
    } else if (index == ready_alarm) {
        // The flight shows the suite's frame small. Until it sets off the street stands still, with little to do.
        graphics().prepare_to_shrink_frame();
    } else if (index == coin_hint_alarm) {
        hint_at_second_suite();
    } else if (tutorial_stage() == Tutorial::menu) {
        // The alarm is renewed only during this stage, so the hand stops coming once the tutorial
        // moves on.
        help_hand(window(first_suite).centre());
        alarm[tutorial_hint_alarm] = hint_interval;
    }
}

void obj_menu_hotel::hint_at_second_suite() {
    const bool is_due = tutorial_over() && !is_screen_locked() && must_buy_second_suite();
    if (is_due) help_hand(window(second_suite).centre() - Vec2{1, 0});
    // After a hint the next comes in five seconds; when none is due, the conditions are looked at
    // again in one.
    alarm[coin_hint_alarm] = is_due ? hint_interval : seconds(1);
}

void obj_menu_hotel::on_draw() {
    for (int suite = 0; suite < room_cnt; ++suite) draw_window(suite);
    heart_cntr += 0.1;
    // The counter runs from -5 to 1 in 60 steps. Suite 5 hops from -5 to -4, suite 4 from -4 to
    // -3, and so on to suite 0, so the markers take turns.
    if (at_least(heart_cntr, 1)) heart_cntr = 1 - room_cnt;
    draw_self();
    draw_stars();
}

void obj_menu_hotel::draw_window(int suite) const {
    draw_image(scr_arr[suite], {.at = window(suite).centre()});
    if (lock_arr[suite]) return draw_rect(window(suite), colors::black, 0.6);
    const std::optional<int> guest = guest_of(suite);
    // guest_check_in covers the moment before the cars exist, and is_guest_arriving() the time
    // after, so no guest is seen at the window before arriving.
    if (guest && !is_guest_arriving(*guest) && !global().guest_check_in) draw_guest(suite, *guest);
}

void obj_menu_hotel::draw_guest(int suite, int guest_type) const {
    const Vec2 centre = window(suite).centre();
    draw_image(Image::builtin("spr_guest_portraits"), {.at = centre - Vec2{75, 0}, .scale = both(0.8)}, guest_type);
    draw_mood_dial(get_room_mood(suite), {.at = centre + Vec2{65, 15}, .scale = both(0.8)});
    if (!has_room_wish(suite)) return;
    // The marker rises 10 at the middle of its turn. Outside it the clamp gives 0 or 180 degrees,
    // where the sine leaves it at rest.
    const double hop = 10 * std::sin(radians(180 * clamp(heart_cntr + suite, 0, 1)));
    draw_image(Image::builtin("spr_marker_wish"), {.at = centre - Vec2{45, 25 + hop}});
}

void obj_menu_hotel::draw_stars() const {
    const Vec2 centre{x, y - 210};
    const Image spr_stars_empty = loadSprite("menu/stars_empty.png", "menu/stars_empty");
    draw_image(spr_stars_empty, {.at = centre});
    const double rating = global().hotel_data.number("hotel_rate");
    for (int index = 0; index < std::ssize(arr_stars) && index < rating; ++index) {
        const std::string name = "menu/star_full_" + number_text(index + 1);
        const Image star = loadSprite(name + ".png", name);
        // With a rating of 3.4 the fourth star has 0.6 of its height unfilled. Its lower 0.4 is
        // drawn, moved down by the missing part so that it stays in place, and the fifth is
        // skipped.
        const double unfilled = star.height() * (1 - std::min(rating - index, 1.0));
        draw_image_part(star, {0, unfilled, star.width(), star.height()},
                        {.at = centre + arr_stars[index] + Vec2{0, unfilled}});
    }
}

void obj_menu_hotel::on_post_draw() {
    if (transition) draw_image_stretched(globals<ZoomPictures>().appl_surf_spr, graphics().port());
}
