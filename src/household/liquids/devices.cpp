/*
 * Hands out liquid in two ways. A container that lands on a device gets the liquid in interact(),
 * while the juicer also offers its juice through a liquid zone that a carried container finds by
 * itself. A fruit brings its skin and juice to the juicer, whose animations then carry the state:
 * idle, making, ready, spilling, and idle again. Fruit also goes to the trash can, which then
 * takes charge of its end.
 */
#include "household/liquids/devices.hpp"

#include <fmt/core.h>

#include "engine/graphics/draw.hpp"
#include "framework/images/fonts.hpp"
#include "framework/sound/sound.hpp"
#include "household/kitchen/trash_can.hpp"
#include "household/liquids/container.hpp"
#include "household/liquids/zone.hpp"
#include "items/interactions/overlaps.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr std::string_view animation_spill = "spillout";
constexpr std::string_view no_fruit_skin = "default";
constexpr Rect under_spout{-50, -20, -20, 50};

void draw_debug_caption(Vec2 at, std::string_view text) {
    draw_rect(Rect::at(at, text_size(Font3, text)), colors::black, 0.75);
    draw_text(Font3, text, {.at = at});
}

}  // namespace

void obj_item_kitchen_liquid_interact::init() {
    obj_item_kitchen_interact::init();
    liquid_data_->tint(skeleton());
}

void obj_item_kitchen_liquid_interact::set_liquid(const LiquidData* liquid) {
    liquid_data_ = liquid;
    liquid->tint(skeleton());
}

void obj_item_kitchen_liquid_interact::interact(obj_item_kitchen_interactor& source) {
    log_interaction(source, *this);
    obj_item_kitchen_interact::interact(source);
    source.on_anim_start_interact_callback();
    if (auto* container = source.as<LiquidContainer>()) {
        // The container learns what it will hold and whether it is hot, but `is_filled` is not
        // touched here.
        container->is_liquid_boiled = is_liquid_boiled;
        container->set_liquid(liquid_data_);
    }
}

obj_item_kitchen_coffe_maker::obj_item_kitchen_coffe_maker() {
    animation_not_busy = animation_after_interact = "idle";
    animation_interact = "action";
    interact_offsets = {-1.5, 33};
    // The mark travels with the drink into the cup, and a flowerpot refuses a boiled liquid.
    is_liquid_boiled = true;
}

void obj_item_kitchen_coffe_maker::on_interact_callback() {
    snd(snd_items_coffee_maker);
}

obj_item_kitchen_juicer::obj_item_kitchen_juicer() {
    animation_not_busy = "idle_off";
    animation_interact = "making";
    animation_after_interact = "idle_on2";
}

void obj_item_kitchen_juicer::init() {
    obj_item_kitchen_liquid_interact::init();
    // The zone of an earlier init() goes first, so that a repeated call does not leave two streams
    // under the spout.
    instance_destroy(liquid_zone);
    liquid_zone = create_liquid_zone(*this, under_spout);
    // A container calls this when it takes the juice, and so starts the spill on the juicer's
    // side.
    liquid_zone->empty = [this] { empty_callback(); };
    get_ready();
}

void obj_item_kitchen_juicer::get_ready() {
    skeleton().play(animation_not_busy);
    skeleton().set_skin(no_fruit_skin);
    clean();
}

std::vector<QuestBool> obj_item_kitchen_juicer::quest_bools() const {
    // The flags are read off the animation: "idle_off" gives neither, "making" and "idle_on2" give
    // both, and "spillout" leaves only the fruit.
    const bool has_fruit = !skeleton().is_playing(animation_not_busy);
    return {{"have_fruit", has_fruit}, {"have_juice", has_fruit && !skeleton().is_playing(animation_spill)}};
}

bool obj_item_kitchen_juicer::check_can_interact(const obj_item& dragged) const {
    // What passes the general check, such as a fruit, is welcome only while the juicer is idle.
    // Everything else is judged as a container that the stream could fill.
    if (obj_item::check_can_interact(dragged)) return skeleton().is_playing(animation_not_busy);
    return liquid_zone->could_fill(dragged);
}

void obj_item_kitchen_juicer::interact(obj_item_kitchen_interactor& source) {
    obj_item_kitchen_liquid_interact::interact(source);
    const auto* fruit = source.as<obj_item_fruit_vegetable>();
    // Without a fruit the skin and the juice stay as they were.
    if (!fruit) return;
    skeleton().set_skin(fruit->skin);
    set_liquid(fruit->liquid_data);
    // The juice is kept twice: the device's copy tints its skeleton, and the zone's is the one a
    // container reads. Change both together.
    liquid_zone->liquid_data = fruit->liquid_data;
}

void obj_item_kitchen_juicer::on_interact_callback() {
    snd(snd_items_juicer);
}

void obj_item_kitchen_juicer::empty_callback() {
    skeleton().play(animation_spill);
    set_busy(true);
    // With the zone off during the spill, one fruit fills one container.
    liquid_zone->active = false;
}

void obj_item_kitchen_juicer::animation_end_callback() {
    // The spill returns early, so the base class does not handle its end; get_ready() has already
    // reset everything.
    if (skeleton().is_playing(animation_spill)) return get_ready();
    // The juice can be taken only once the pressing is over. The test comes before the base call,
    // which could change the animation.
    if (skeleton().is_playing(animation_interact)) liquid_zone->active = true;
    obj_item_kitchen_liquid_interact::animation_end_callback();
}

void obj_item_kitchen_juicer::on_draw() {
    obj_item_kitchen_liquid_interact::on_draw();
    if (!debug) return;
    draw_debug_caption(position(), fmt::format("busy {}\nflagged {}\n{}\n{}\nlocked {}\ntouchable {}\nflying {}",
                                               is_busy(), is_busy_variable, liquid_data()->type, skeleton().animation(),
                                               is_ignor_moving, mt_enable, is_move_by_curve));
}

obj_item_fruit_vegetable::obj_item_fruit_vegetable(std::string_view juicer_skin, const LiquidData& juice)
    : skin(juicer_skin), liquid_data(&juice) {
    // `liquid_data` keeps the address of the juice passed in, so that object must outlive the
    // fruit; the entries of `liquids` serve this.
    objects_allowed_for_action = {Kind::of<obj_item_kitchen_juicer>(), Kind::of<obj_item_trash_can>()};
}

void obj_item_fruit_vegetable::after_interact_callback() {
    obj_item_kitchen_interactor_recreatable::after_interact_callback();
    // The can calls on_trash_can_interact() itself when the fall ends, so going on here would tell
    // the spawners twice and cut the fall short.
    if (action_target->is<obj_item_trash_can>()) return action_target->_he_is_interat_with_me(*this);
    // A pressed fruit is as gone as a thrown one, so its spawners are told in the same way.
    on_trash_can_interact();
    destroy = true;
}

void obj_item_fruit_vegetable::on_trash_can_interact() {
    tell_spawners_item_is_gone(*this);
}

Color obj_item_fruit_vegetable::draw_tint() const {
    // The overlap search stands second, so it is skipped whenever `md` is false.
    const bool is_over_can =
        md && !get_array_collinding_objects_sort_by_depth(*this, {Kind::of<obj_item_trash_can>()}).empty();
    return is_over_can ? colors::red : colors::white;
}

void obj_item_fruit_vegetable::on_draw() {
    obj_item_kitchen_interactor_recreatable::on_draw();
    if (debug) draw_debug_caption(position(), liquid_data->type);
}
