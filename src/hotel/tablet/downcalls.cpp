// What the items ask of the tablets.

#include "hotel/tablet/decor_spawner.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/upcalls.hpp"

// The tablet counts as a target only while it is open and at rest; the box counts whenever it
// exists. Without a decor tablet the list is empty.
std::vector<Instance*> catalogue_drop_targets() {
    std::vector<Instance*> targets;
    obj_planshet* tablet = decor_tablet();
    if (!tablet) return targets;
    if (auto* box = the<obj_planshet_return_indicator>()) targets.push_back(box);
    if (tablet->is_open && !tablet->busy) targets.push_back(tablet);
    return targets;
}

// Measured from the box's resting place, so the zone holds still while the box slides. With a rest
// at y = -64 it reaches down to -64 + 128 + 25 = 89.
std::optional<Rect> return_box_zone() {
    const auto* box = the<obj_planshet_return_indicator>();
    if (!box) return {};
    const Vec2 rest = box->start_position;
    return Rect{rest.x - 150, 0, rest.x + 150, rest.y + box->yoff + 25};
}

void start_return_box_signal() {
    if (const obj_planshet* tablet = decor_tablet()) tablet->lentochka_signal();
}

void end_return_box_signal() {
    if (const obj_planshet* tablet = decor_tablet()) tablet->lentochka_signal_add_sprite();
}

void rebuild_catalogue() {
    if (auto* catalogue = the<obj_decor_spawner_controller>()) catalogue->update_planshet();
}

void put_decor_tablet_away() {
    if (obj_planshet* tablet = decor_tablet()) tablet->get_out_of_the_way();
}

// Without a catalogue there is no slide to wait for, so the tool is made at once.
void open_decorating_tool(Kind tool, double depth) {
    if (auto* catalogue = the<obj_decor_spawner_controller>()) return catalogue->open_when_closed(tool, depth);
    instance_create(tool, {}, depth);
}

// The copy goes into the stored stock before the skin is tried on, and stays there even if the
// player then closes without accepting. Any other kind of instance gives an empty path.
std::string grant_skin(Instance& skin_changer, int index) {
    auto* changer = skin_changer.as<obj_skin_changer_controller>();
    if (!changer) return "";
    changer->reward_skin(index);
    changer->change_skin(index);
    return changer->path_of(index);
}

Value catalogue_entry(Instance& decor_spawner, int index) {
    const auto* spawner = decor_spawner.as<TabletSpawner>();
    return spawner ? spawner->list[index] : Value();
}

void spawn_catalogue_entry(Instance& decor_spawner, int index, Vec2 at) {
    if (auto* catalogue = decor_spawner.as<obj_decor_spawner_controller>()) catalogue->spawn(index, at);
}

// Changes the number on the icon alone; the stored stock has to be raised separately.
void raise_icon_count(Instance& icon) {
    if (auto* cell = icon.as<obj_planshet_icon>()) cell->count += 1;
}

std::vector<Instance*> tablet_parts_of(Instance& icon) {
    const auto* cell = icon.as<obj_planshet_icon>();
    return cell && cell->parent ? cell->parent->parts() : std::vector<Instance*>();
}
