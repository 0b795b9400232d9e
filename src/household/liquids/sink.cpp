/*
 * A tap flips the sink's state and starts the handle's animation, and only the end of that
 * animation switches the liquid zone and picks the animation to rest in. Containers fill from the
 * zone, which reports back through a callback that sets the alarm for shutting the tap. What
 * already stands in the basin is polled as well, and it is drawn through a surface of its own so
 * that its foot can be cut off.
 */
#include "household/liquids/sink.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "framework/sound/sound.hpp"
#include "household/liquids/container.hpp"
#include "household/liquids/zone.hpp"
#include "items/interactions/drop_onto_target.hpp"

namespace {

constexpr std::string_view animation_off = "idle";
constexpr std::string_view animation_turn_on = "action";
constexpr std::string_view animation_on = "idle2";
constexpr std::string_view animation_turn_off = "action2";

constexpr Rect under_tap{-15, -20, 15, 50};
constexpr int steps_between_polls = 32;

}  // namespace

void obj_item_furniture_moika::place_at_load() {
    obj_item_furniture::place_at_load();
    // It is placed again whenever its holder changes skin.
    if (!liquid_zone) {
        liquid_zone = create_liquid_zone(*this, under_tap);
        liquid_zone->empty = [this] { turn_of_delay(); };
    }
    // No handle animation runs here to carry the state over to the zone, so both flags are cleared
    // together.
    active = liquid_zone->active = false;
    idle_sfx.stop();
    skeleton().play(animation_off);
}

void obj_item_furniture_moika::turn() {
    // A press in mid-turn is dropped, so `active` can't flip again before the zone has caught up
    // with it.
    if (skeleton().is_playing(animation_turn_on) || skeleton().is_playing(animation_turn_off)) return;
    active = !active;
    skeleton().play(active ? animation_turn_on : animation_turn_off);
    snd(active ? snd_items_sink_1_1 : snd_items_sink_2187);
    idle_sfx.stop();
}

bool obj_item_furniture_moika::is_empty() const {
    // A sink without a basin polygon does not count as empty, so both tests are needed.
    return std::ranges::count(polygons, basin_slot, &SlotZone::index) > 0 && items_in_slot(basin_slot).empty();
}

bool obj_item_furniture_moika::check_can_interact(const obj_item& dragged) const {
    return obj_item_furniture::check_can_interact(dragged) || (liquid_zone && liquid_zone->could_fill(dragged));
}

void obj_item_furniture_moika::interact(obj_item_kitchen_interactor& source) {
    log_interaction(source, *this);
    add_inetarct(*this, *this, source);
}

void obj_item_furniture_moika::fill_basin() {
    if (!liquid_zone || !liquid_zone->active) return;
    for (obj_item* item : items_in_slot(basin_slot)) item->callback_OnDrag();
}

void obj_item_furniture_moika::on_alarm(int index) {
    obj_item_furniture::on_alarm(index);
    // The tap may have been closed by hand during the delay, and a bare turn() would then open it
    // again.
    if (index == turn_off_alarm && active) turn();
}

void obj_item_furniture_moika::on_step() {
    obj_item_furniture::on_step();
    if (steps_since_poll_ == 0) fill_basin();
    steps_since_poll_ = (steps_since_poll_ + 1) % steps_between_polls;
}

void obj_item_furniture_moika::on_animation_end() {
    if (skeleton().is_playing(animation_on)) {
        // The running animation can end again and again as it loops, so a sound that is already
        // held is kept.
        if (!idle_sfx) idle_sfx = play_own_sound(snd_items_sink_idle, true);
    } else if (!skeleton().is_playing(animation_off)) {
        skeleton().play(active ? animation_on : animation_off);
        if (liquid_zone) liquid_zone->active = active;
        fill_basin();
    }
}

/// The picture ends just under the basin's lowest point, which cuts off the foot of what stands there.
void obj_item_furniture_moika::surface_init() {
    const auto slot = std::ranges::find(polygons, basin_slot, &SlotZone::index);
    Polygon corners = slot == polygons.end() ? Polygon() : slot->points;
    // The sink's own position keeps the list from being empty when there is no basin polygon.
    corners.push_back(position());
    const Rect reach = Rect::around(corners);
    // Stored relative to the sink, so that drawing can move it along. A reach from 100 to 160
    // becomes 110 wide with its margins.
    basin_.area = Rect{reach.left - 25, box().top - 48, reach.right + 25, reach.bottom + 2}.moved(-position());
    basin_.deep_surface = Surface(basin_.area.size());
}

void obj_item_furniture_moika::onMeDrawed(DrawMode /*mode*/) {
    const std::vector<obj_item*> contents = items_in_slot(basin_slot);
    if (contents.empty() || !is_deep_slot(basin_slot)) return;
    if (!basin_.deep_surface) surface_init();

    const Rect area = basin_.area.moved(position());
    {
        const DrawInto into(basin_.deep_surface, area);
        // The surface still holds the previous frame's picture, so it is wiped to full
        // transparency first.
        draw_clear(colors::black, 0);
        const WithBlend stacking(blends::alpha_added);
        for (const obj_item* item : contents) item->draw_self();
    }
    draw_surface_stretched(basin_.deep_surface, area);
}
