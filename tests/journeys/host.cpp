/*
 * Turns a guest's wish into presses, slides and drops, then waits for the guest's answer. grant
 * chooses the errand by the wish's type: food and drink are made first and handed to serve, while
 * activities, skins and paint are carried out in place. look_at and reach override the base class
 * so that the guest and covering items do not stand between the finger and its target. The held
 * item is shared state, read through drag_id(), and several helpers end with an item in the hand
 * that the next call expects there. A wait that runs out throws and leaves the errand midway.
 */
#include "journeys/host.hpp"

#include <algorithm>

#include "framework/globals.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/decorating_wishes.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/tablet/tablet.hpp"
#include "household/kitchen/stove.hpp"
#include "household/liquids/flowerpot.hpp"
#include "household/liquids/sink.hpp"
#include "household/living/bed.hpp"
#include "household/living/lights.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/decorating/paint.hpp"
#include "items/decorating/skins.hpp"
#include "items/kinds/furniture.hpp"
#include "items/placement/placement.hpp"

namespace {

// Call it only while a guest is in the suite. The guest is looked up anew each time, so conditions
// that are polled see its present state.
const obj_pers& guest() {
    return *the<obj_pers>();
}

const std::optional<Wish>& shown_wish() {
    return the<obj_scenario_controller>()->active_wish;
}

double view_middle() {
    return global().view_box().centre().x;
}

/// The nearest that the view's middle can come.
double within_suite(double x) {
    // With borders at 0 and 3000 and a view 1000 wide, the result stays between 500 and 2500, so
    // asking for 100 gives 500.
    const double half = global().view_box().width() / 2;
    return clamp(x, the<camera>()->left_bord + half, the<camera>()->right_bord - half);
}

obj_item* any_of_kind(std::string_view kind) {
    return cast<obj_item>(the(Kind::named(kind)));
}

// For items that an errand cannot do without; any_of_kind gives null instead, for callers that can
// make do.
obj_item& one_of_kind(std::string_view kind) {
    if (obj_item* item = any_of_kind(kind)) return *item;
    throw std::runtime_error("The suite has no " + std::string(kind));
}

}  // namespace

void Host::await(std::string_view what, const std::function<bool()>& condition, int most_frames) {
    if (!wait_until(condition, most_frames)) throw std::runtime_error("Waited in vain for " + std::string(what));
}

// Getting about

/// A guest with a wish keeps up with the view, and so can be lured aside along with its cloud.
void Host::look_at(double x) {
    constexpr double clearance = 400;
    const double half_view = global().view_box().width() / 2;
    // With the view's middle this far from x, x itself lies 200 beyond the view's edge, so a guest
    // that keeps up with the view is drawn well away from it.
    const double lure = half_view + clearance - 200;
    // The guest is led further to the side where it already is, unless the suite's border would
    // stop the view short of the lure; then it is led across to the other side.
    double side = guest().tar_x < x ? -1 : 1;
    if (within_suite(x + side * lure) != x + side * lure) side = -side;

    // A guest that is already 300 or more away on the chosen side needs no luring.
    if (side * (guest().tar_x - x) < clearance - 100) scroll(x + side * lure);
    // Leaves at least 600 between x and the view's edge on the guest's side. With a half view of
    // 500 the middle stops 100 towards the guest; from 600 upwards it stops right at x.
    scroll(x + side * std::max(0.0, clearance + 200 - half_view));
    await("the guest to stand still", [] { return guest().tasks.empty(); });
    // Tapping rewards needs a free finger, so they stay where they are while something is being
    // carried.
    if (!drag_id()) gather_rewards_in_view();
}

Vec2 Host::reach(const Instance& target) {
    // The answer stands if the front target there is no item, is the target itself, or is an item
    // marked is_ignor_moving. Anything else is dragged away, one cover at most.
    const Vec2 pixel = Housekeeper::reach(target);
    const auto* cover = dynamic_cast<const obj_item*>(front_target_at(pixel));
    if (!cover || cover == &target || cover->is_ignor_moving) return pixel;

    // Low down, where a pack is carried and gives nothing out.
    drag(view().room_to_window(cover->position() + Vec2{0, cover->item_box().height() / 4}),
         view().port().centre() + Vec2{100, 200});
    settle();
    // Asked afresh, because the pixel found before the drag may no longer be the right one.
    return Housekeeper::reach(target);
}

void Host::scroll(double x) {
    await("the view to rest", [] { return the<camera>()->velocity == 0; });
    // The goal is clamped first, so an x near a border counts as reached when the view can go no
    // further. A carried item allows 100 of error instead of 45, since pushing at the edge stops
    // less exactly than a swipe.
    for (int tries = 0; std::abs(within_suite(x) - view_middle()) > (drag_id() ? 100 : 45); ++tries) {
        if (tries == 30) throw std::runtime_error("The view does not scroll");
        if (drag_id()) {
            push_at_edge(within_suite(x) - view_middle());
        } else {
            // One swipe covers at most 400, so a goal 1000 away takes about three rounds, each
            // measured from where the last one ended.
            swipe(clamp(within_suite(x) - view_middle(), -400, 400));
        }
    }
}

void Host::swipe(double distance) {
    const Rect screen = view().port();
    // Turns room units into window pixels: with 1000 units shown across 1250 pixels, a distance of
    // 400 becomes 500 pixels.
    const double way = distance * screen.width() / global().view_box().width();
    // Looks upwards from the bottom in steps of 20 pixels for a starting point on bare room or
    // furniture, as a press on anything else could act on that thing. If no row will do, nothing
    // is pressed and scroll counts a wasted try.
    for (double y = screen.bottom - 5; y > screen.top; y -= 20) {
        const Vec2 start{screen.centre().x + way / 2, y};
        if (const Instance* hit = front_target_at(start); hit && !hit->is<obj_item_furniture>()) continue;
        // The finger moves against the distance, leftwards to see what lies to the right. These
        // first 30 pixels come on top of the full way, which is still covered after them.
        const Vec2 under_way = start - Vec2{std::copysign(30, way), 0};
        press(start);
        slide(under_way, 2);
        slide(under_way - Vec2{way, 0});
        step();
        return release();
    }
}

/// The view glides on when the item leaves the edge, by nine steps' worth.
void Host::push_at_edge(double distance) {
    const Rect screen = view().port();
    // Fixed before the item moves, since the view starts to follow once the item is at the edge.
    const double goal = view_middle() + distance;
    move(screen.centre());
    move({distance < 0 ? screen.left + 1 : screen.right - 1, screen.centre().y});
    // Multiplying by the distance makes one test serve both directions. At a velocity of 10 the
    // item leaves the edge with 90 still to go; going left, a remainder of -90 at a velocity of
    // -10 likewise gives 0.
    await("the view to follow", [&] { return (goal - view_middle() - 9 * the<camera>()->velocity) * distance <= 0; });
    move(screen.centre());
    await("the view to rest", [] { return the<camera>()->velocity == 0; });
}

void Host::gather_rewards_in_view() {
    const auto in_reach = [] {
        return each<Pickup>().first_where([](const Pickup& reward) { return exposed_point(reward).has_value(); });
    };
    while (wait_until(in_reach, each<Pickup>().empty() ? 0 : 25)) tap(pixel_that_hits(*in_reach()));
}

void Host::gather_rewards() {
    step(seconds(4));
    gather_rewards_in_view();
    // Rewards outside the view are visited one at a time, in five trips at most, so one that stays
    // out of reach cannot keep this going for ever.
    for (int trips = 0; trips < 5 && the<Pickup>(); ++trips) {
        scroll(the<Pickup>()->x);
        gather_rewards_in_view();
    }
    step(seconds(1));
}

// Wishes

std::optional<Wish> Host::hear_wish() {
    return wait_until([] { return shown_wish().has_value(); }, seconds(7)) ? shown_wish() : std::nullopt;
}

void Host::grant(const Wish& wish) {
    // Taken before the errand starts, so that the wait below is for this very cloud to go. Looking
    // the cloud up again there could find the next wish's cloud instead.
    const Ref<obj_wish> cloud = the<obj_wish>();
    switch (wish.scen_type) {
    case WishType::activity: do_activity(wish.scen_name); break;
    case WishType::drink: serve(make_drink(wish.scen_name)); break;
    case WishType::food: serve(make_dish(wish.scen_name)); break;
    case WishType::skin: change_skin(wish); break;
    case WishType::paint: paint(wish); break;
    }
    await("the guest's verdict", [&] { return !cloud; });
}

void Host::do_activity(std::string_view name) {
    if (name == "fish") {
        pour(find_item("item_fish_food"), find_item("item_aquarium_stand"));
    } else if (name == "plant") {
        fill_at_tap(vessel("item_watering_can"));
        drop_on(one_of_kind("obj_item_flowerpot"));
    } else if (name == "picture") {
        move_picture();
    } else if (name == "sleep") {
        put_guest_to_sleep();
    } else {
        // Any name not handled above, other than tv, comes down to the curtain.
        poke(one_of_kind(name == "tv" ? "obj_item_tv" : "obj_item_shtore"));
    }
}

void Host::move_picture() {
    obj_item* picture =
        each<obj_item>().first_where([](const obj_item& item) { return item.data.has_tag("painting"); });
    if (!picture) throw std::runtime_error("The suite has no picture");
    // Read before the picture is fetched, because its position changes with the drag. It is hung
    // again 10 to the right, so that it has really moved.
    const Vec2 nail = picture->position();
    fetch(*picture);
    drop_at(nail + Vec2{10, 0});
}

void Host::put_guest_to_sleep() {
    const obj_item& blanket = *the<obj_item_bed_blanket>();
    // Rooms are compared by address, so only curtains and lamps in the blanket's own room are
    // touched. Those already closed or switched off are skipped, as the sleep errand wants them
    // that way.
    const auto in_bedroom = [&](const obj_item& item) { return &room_at(item.x) == &room_at(blanket.x); };
    for (const obj_item_shtore* curtain : each<obj_item_shtore>().where(in_bedroom)) {
        if (!curtain->closed) poke(*curtain);
    }
    for (obj_item_lamp_parent* lamp : each<obj_item_lamp_parent>().where(in_bedroom)) {
        if (lamp->is_on()) poke(*lamp);
    }
    look_at(blanket.x);
    press(pixel_that_hits(guest()));
    slide(middle_of(guest()) + Vec2{0, 30});
    // The finger aims at the blanket's top edge plus the offset between mt_mouse() and the guest's
    // position. The guest itself, not the finger, is thus what arrives at the blanket.
    slide(view().room_to_window(guest().mt_mouse() + Vec2{blanket.x, blanket.box().top} - guest().position()));
    release();
    await("the guest to fall asleep", [] { return guest().is_asleep(); });
    // The errand ends only with the guest awake again, which may take longer than the 30 seconds
    // that await allows by default.
    await(
        "the guest to wake", [] { return !guest().is_asleep(); }, seconds(61));
}

// Drinks

/// Leaves it in the hand.
void Host::fill_at_tap(LiquidContainer& container) {
    // The container is freed before the tap runs. Callers rely on it still being held afterwards,
    // to drop it on the flowerpot or set it on the floor.
    uncover(container);
    poke(one_of_kind("obj_item_furniture_moika"));
    step(seconds(1));
    hold_under(container, one_of_kind("obj_item_furniture_moika"));
}

void Host::put_on_floor() {
    drop_on_floor(0);
    step(seconds(1));
}

LiquidContainer& Host::make_drink(std::string_view name) {
    LiquidContainer& glass = vessel("item_glass");
    if (name == "water") {
        fill_at_tap(glass);
    } else if (name == "milk") {
        pour(find_item("item_milk"), glass);
    } else if (name == "coffee") {
        // Here the glass is what is carried, and the machine is the place it is taken to.
        pour(glass, find_item("item_coffee_machine_01"));
    } else if (name == "tea") {
        // Up on the shelf they are too close to the cup, and to the box that takes things back into the catalogue.
        fetch(glass);
        // The glass goes to 300, the teapot to 150 and the kettle to 0, so each stands 150 from
        // the next.
        drop_on_floor(300);
        fetch(find_item("item_teapot_02"));
        drop_on_floor(150);
        LiquidContainer& kettle = vessel("item_teapot_01");
        fill_at_tap(kettle);
        put_on_floor();
        poke(kettle);
        await("the kettle", [&] { return kettle.is_liquid_boiled; });
        pour(kettle, find_item("item_teapot_02"));
        pour(find_item("item_teapot_02"), glass);
    } else {
        // Any other name is the ingredient itself: apple would look for item_apple and put it in
        // the juicer.
        pour(find_item("item_" + std::string(name)), find_item("item_juicer_01"));
        hold_under(glass, find_item("item_juicer_01"));
    }
    // The glass may still be in the hand at this point; serve allows for that.
    return glass;
}

// Food

void Host::take_bread() {
    if (!any_of_kind("obj_item_interact_bread_sliced_pack")) slice_loaf();
    take_slice();
}

obj_item& Host::lay_out_bread() {
    take_bread();
    // Noted while the slice is held, since drag_id() no longer leads to it once it is on the
    // floor.
    obj_item& slice = *drag_id();
    put_on_floor();
    return slice;
}

void Host::light_stove() {
    if (!the<obj_item_stove>()->active) poke(*the<obj_item_stove>());
}

obj_item& Host::fry_egg() {
    light_stove();
    uncover(only("obj_item_interact_eggs_pack"));
    pick_up(only("obj_item_interact_eggs_pack"));
    drop_on(find_item("item_device_pan"));
    // What comes back is the fried egg, a different item from the one dropped in the pan.
    return wait_for("item_egg_fried_png");
}

obj_item& Host::make_dish(std::string_view name) {
    if (name == "eggs") return fry_egg();
    if (name == "bread") {
        take_bread();
        drop_on(find_item("item_test_toaster"));
        return wait_for("item_test_bread_fried");
    }
    if (name == "egg_bread") {
        // The bread is laid down first to leave the hand free for the egg. Dropping the egg on it
        // yields an item of another kind, which is what gets served.
        const obj_item& bread = lay_out_bread();
        fetch(fry_egg());
        drop_on(bread);
        return one_of_kind("obj_interact_bred_toast_egg");
    }
    if (name == "sandwich") {
        // Without a whole sausage, a sliced pack is expected to be there already.
        if (count("item_sausage") > 0) {
            fetch(find_item("item_sausage"));
            drop_on_floor(300);
            pour(find_item("item_knife"), find_item("item_sausage"));
        }
        const obj_item& bread = lay_out_bread();
        pick_up(one_of_kind("obj_item_interact_sausage_sliced_pack"));
        drop_on(bread);
        return find_item("item_bread_lie_5");
    }
    // Every name not handled above is treated as the chicken.
    obj_item& stove = *the<obj_item_stove>();
    light_stove();
    if (check_doors(stove, 1).value_or(false)) swing_door(stove, 0);
    fetch(find_item("item_chicken_raw"));
    drop_in(stove, 1);
    return wait_for("item_chicken_coocked");
}

/// At the height of the chest, where the guest takes only what it wished for as a meal.
void Host::serve(obj_item& meal) {
    if (drag_id() != &meal) {
        uncover(meal);
        pick_up(meal);
    }
    await("the guest to come", [] { return guest().tasks.empty(); });
    // Keeps the offset between mt_mouse() and the item's position, so the item, rather than the
    // finger, ends 100 above the guest's position.
    slide(view().room_to_window(drag_id()->mt_mouse() + guest().position() - Vec2{0, 100} - drag_id()->position()));
    release();
}

// Decorating

void Host::open_tool(std::string_view piece_picture, void (*tool)(obj_item&)) {
    poke(*each<obj_item_furniture>().first_where(
        [&](const obj_item& one) { return one.data.sprite() == piece_picture; }));
    settle();
    // The button is known by the function it calls, so neither its picture nor its place matters.
    const auto* button = each<obj_item_btn>().first_where([&](const auto& one) { return one.callback == tool; });
    if (!button) throw std::runtime_error("The piece does not offer that");
    click(pixel_that_hits(*button));
    step(seconds(2));
    if (!is_decorating()) throw std::runtime_error("The tool did not open");
}

void Host::paint(const Wish& wish) {
    open_tool(wish.scen_param2, callPaint);
    const Ref<obj_paint_controller> screen = the<obj_paint_controller>();
    // The reference turns false when the screen closes after the last part, which ends the loop;
    // ten is only an upper bound.
    for (int part = 0; part < 10 && screen; ++part) {
        click(
            *each<obj_paint_btn_palitra>().first_where([&](const auto& blob) { return blob.ind == wish.scen_param; }));
        const Rect area = Rect::centred(screen->position() + obj_paint_controller::pos_draw, screen->part()->size());
        press(view().interface_to_window(area.centre()));
        // Strokes run the full width, 25 apart: an area 100 high gets four rows, at 0, 25, 50 and
        // 75 from its top. The finger stays down throughout.
        for (double y = area.top; y < area.bottom; y += 25) {
            move(view().interface_to_window({area.left, y}));
            move(view().interface_to_window({area.right, y}));
        }
        release();
        click(*the<obj_paint_btn_accept>());
        step(seconds(2));
    }
}

/// A skin that is out of its means is made up for by another.
void Host::change_skin(const Wish& wish) {
    open_tool(wish.scen_param2, callChangeSkin);
    const obj_planshet& tablet = *each<obj_planshet>().first_where([](const auto& one) { return !one.is_spawner; });
    const obj_planshet_icon* choice = nullptr;
    for (const obj_planshet_icon* icon : tablet.objects) {
        const bool is_affordable = icon->count > 0 || (!icon->is_by_reward && icon->price <= coin_count());
        const bool is_wished = get_spr_name(tablet.spawner->list[icon->ind].record().text("_sprite")) == wish.scen_name;
        // The first affordable icon not yet in use is kept as a stand-by, and the wished one
        // replaces it wherever it comes in the list. If the wished one is too dear, the stand-by
        // remains.
        if (is_affordable && !icon->visual_selected && (is_wished || !choice)) choice = icon;
    }
    if (!choice) {
        // Closed before throwing, so that the next errand does not start behind an open tablet.
        click(*tablet.btn_close);
        throw std::runtime_error("No other skin can be had");
    }

    const Rect list = tablet.window().grown(both(-20));
    for (int swipes = 0; swipes < 20 && !list.contains(choice->position()); ++swipes) {
        press(view().interface_to_window(list.centre()));
        // An icon 500 below the middle is approached by an upward swipe of 200, and its position
        // is read again before the next one.
        slide(view().interface_to_window(list.centre() - Vec2{0, clamp(choice->y - list.centre().y, -200, 200)}));
        step();
        release();
    }
    tap(*choice);
    settle();
    click(*tablet.btn_accept);
}
