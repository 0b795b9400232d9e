/*
 * Moves one portion of liquid into and out of a container. A pour enters through interact(), a
 * stream through fill_from_zones(); both set the liquid, call start_filling() or a subclass's
 * version of it, and normally end in finish_filling(), which sets `is_filled`. The ends of
 * animations drive the states, so each animation started here must be recognised in
 * on_animation_end(). `interact_callback` remembers whom to release when the filling or spilling
 * is over.
 */
#include "household/liquids/container.hpp"

#include "engine/graphics/draw.hpp"
#include "framework/helpers/log.hpp"
#include "framework/sound/sound.hpp"
#include "household/liquids/zone.hpp"
#include "items/interactions/drop_onto_target.hpp"

namespace {

/// A cup rests in one pose, full or empty. This animation lays the drink's surface over that pose.
constexpr std::string_view animation_surface = "full";
constexpr int surface_track = 1;

}  // namespace

LiquidContainer::obj_item_kitchen_liquid_container_dragable() {
    using namespace liquids;
    allowed_liquids = {&water, &milk, &coffe, &tea, &jucie_orange, &jucie_apple, &jucie_pear};
    objects_allowed_for_action = {Kind::of<LiquidContainer>()};
}

void LiquidContainer::init() {
    obj_item_kitchen_interactor_non_recreatable::init();
    // The resting pose comes before the measuring, because bone positions depend on the pose.
    rest();
    liquid_data_->tint(skeleton());
    if (skeleton()) measure_bones();
}

void LiquidContainer::measure_bones() {
    const std::optional<Vec2> spout = skeleton().bone_position("voda");
    const std::optional<Vec2> mouth = skeleton().bone_position("nabor");
    // A missing bone leaves the offset that the constructor chose.
    spill_offset = spout.value_or(spill_offset);
    fill_offset = mouth.value_or(fill_offset);
    // The mouth is expected of every container, the spout only where has_spout() says so; a
    // flowerpot without "voda" is not reported.
    if (!mouth || (!spout && has_spout())) {
        sd("error", "bone get coords error", kind_name(), spout.has_value(), mouth.has_value());
    }
}

void LiquidContainer::set_liquid(const LiquidData* liquid) {
    // Only the pointer is kept, and holds() compares addresses, so pass the shared objects from
    // `liquids`, not a copy with equal fields.
    liquid_data_ = liquid;
    liquid->tint(skeleton());
}

bool LiquidContainer::has_room_for(const LiquidData* liquid) const {
    return !is_filled && liquids_compare(allowed_liquids, liquid);
}

void LiquidContainer::interact(obj_item_kitchen_interactor& source) {
    log_interaction(source, *this);
    add_inetarct(*this, *this, source);
    // The debt is noted before anything can finish. A source that is no container, such as the
    // coffee jar, is paid at once; a pourer waits until finish_filling().
    interact_callback.owe_to(source);
    auto* pourer = source.as<LiquidContainer>();
    if (!pourer) return interact_callback.run(*this);

    is_liquid_boiled = pourer->is_liquid_boiled;
    set_liquid(pourer->liquid_data_);
    snd(my_sfx);
    // This must precede the callback below: the flowerpot looks there whether the filling
    // animation is playing, and sets an alarm if it is not.
    start_filling();
    on_anybody_interact_with_me_callback(*pourer);
}

void LiquidContainer::callback_OnDrag() {
    if (is_filled) {
        sway_if_moved();
    } else if (!is_busy()) {
        fill_from_zones();
    }
    // Stored last, so that sway_if_moved() compares with the position at the previous call.
    last_position_ = position();
}

void LiquidContainer::sway_if_moved() {
    // Any animation but the resting one has somebody waiting for its end.
    if (need_swing && md && position() != last_position_ && skeleton().is_playing(animation_on)) {
        skeleton().play(animation_swing);
    }
}

void LiquidContainer::fill_from_zones() {
    // The stream has to meet the mouth, not just any part of the container's box.
    const obj_liquid_zone* zone = each<obj_liquid_zone>().first_where([&](const obj_liquid_zone& each_zone) {
        return each_zone.could_fill(*this) && each_zone.pours_onto(fill_point());
    });
    if (!zone) return;
    zone->empty();
    set_liquid(zone->liquid_data);
    snd(my_sfx);
    fill_from(*zone);
}

void LiquidContainer::fill_from(const obj_liquid_zone& zone) {
    is_liquid_boiled = zone.is_liquid_boiled;
    start_filling();
}

void LiquidContainer::start_filling() {
    // The flag is set directly, since set_busy() would also block dragging: a cup can be carried
    // on while it fills from a stream. `is_filled` stays false until the end, and the flag
    // prevents a second filling meanwhile.
    is_busy_variable = true;
    skeleton().play(animation_filling);
}

void LiquidContainer::finish_filling() {
    is_filled = true;
    is_busy_variable = false;
    rest();
    interact_callback.run(*this);
}

void LiquidContainer::empty_out() {
    is_filled = is_liquid_boiled = false;
    rest();
}

void LiquidContainer::on_animation_end() {
    if (skeleton().is_playing(animation_spill)) {
        empty_out();
        // Above the sink the container owes this callback to itself, so the end of the spill sends
        // it home, already empty. When it pours into another container, that one's
        // finish_filling() does so.
        interact_callback.run(*this);
    } else if (skeleton().is_playing(animation_filling)) {
        finish_filling();
    } else if (skeleton().is_playing(animation_swing)) {
        rest();
    }
}

void LiquidContainer::on_animation_update() {
    if (!is_filled || skeleton().is_playing(animation_spill)) {
        skeleton().clear_track(surface_track);
    } else if (skeleton().animation(surface_track).empty()) {
        skeleton().play(animation_surface, surface_track);
    }
}

void LiquidContainer::on_draw() {
    obj_item_kitchen_interactor_non_recreatable::on_draw();
    if (!debug || !md) return;
    draw_rect_outline(item_box(), colors::grey);
    for (const Kind kind : objects_allowed_for_action) {
        for (Instance& target : each(kind)) draw_rect_outline(target.as<obj_item>()->item_box(), colors::grey);
    }
}

void LiquidContainer::on_destroy() {
    // Whoever is pouring into it would otherwise hang in the air, untouchable.
    if (!is_room_end && interact_callback.source() != this) interact_callback.run(*this);
    obj_item_kitchen_interactor_non_recreatable::on_destroy();
}

void log_interaction(const obj_item& source, const obj_item& target) {
    const auto id = [](const obj_item& item) { return static_cast<double>(item.handle().id); };
    // The target's debug flag decides, whatever the source's says.
    if (target.debug) {
        sd("INTERACTION", source.kind_name(), "id : ", id(source), "with", target.kind_name(), id(target));
    }
}
