#include "support/looks.hpp"

#include "engine/world/instances.hpp"
#include "guests/guest/guest.hpp"

namespace {

/// Half the width of a guest's head, and how far above and below its top the top of a thing would look worn.
constexpr double head_reach = 45;
constexpr double above_head = 70;
constexpr double below_head_top = 25;
/// Lamps, plants and stands reach a guest's head from the floor; tables and chairs do not.
constexpr double tall = 180;

bool stands_tall_on_floor(const obj_item& item) {
    const bool on_floor = item.parent && item.parent->data.record.text("object_name_to_spawn") == "obj_item_floor";
    return on_floor && item.box().height() > tall;
}

}  // namespace

bool is_scenery(const obj_item& item) {
    const std::string kind = item.data.record.text("object_name_to_spawn");
    return kind == "obj_item_wall" || kind == "obj_item_floor";
}

std::vector<std::string> things_on_head(const obj_pers& guest) {
    const double head_top = guest.box().top;
    std::vector<std::string> found;
    for (const obj_item& item : each<obj_item>()) {
        if (!item.visible || is_scenery(item) || item.depth <= guest.depth || !stands_tall_on_floor(item)) continue;
        const Rect box = item.box();
        const double across = std::min(box.right, guest.x + head_reach) - std::max(box.left, guest.x - head_reach);
        const bool tops_head = box.top > head_top - above_head && box.top < head_top + below_head_top;
        if (across > 10 && tops_head) found.push_back(item.data.path());
    }
    return found;
}
