#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/graphics/draw.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/furniture.hpp"
#include "items/placement/geometry.hpp"
#include "items/placement/placement.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

/// The holders that the item may go into: those under its contact point, those it overlaps, and those close by.
std::vector<obj_item*> get_colliding_holders(const obj_item& item) {
    if (item.objects_allowed_for_holders.empty()) return {};
    const Vec2 contact = item.contact_point();
    const auto accepts = [&](const obj_item& holder) {
        const auto is_its_kind = [name = holder.kind_name()](Kind kind) { return kind.name() == name; };
        return std::ranges::any_of(item.objects_allowed_for_holders, is_its_kind) && item.is_can_interact(holder);
    };

    const auto all = each<obj_item_object_holders>();
    std::vector<obj_item*> holders;
    for (auto group :
         {all.in_circle(contact, 0), all.in_box(item.box()), all.in_circle(contact, 1.3 * item.box().width() / 2)}) {
        std::ranges::stable_sort(group, {},
                                 [&](const obj_item* holder) { return distance(holder->position(), contact); });
        for (obj_item* holder : group) {
            if (accepts(*holder)) holders.push_back(holder);
        }
    }
    return holders;
}

bool is_floor_or_wall(const obj_item& item) {
    return item.is_exactly<obj_item_floor>() || item.is_exactly<obj_item_wall>();
}

/// Back to front.
std::vector<obj_item_furniture*> get_colliding_furnitures(const obj_item& item, Placing mode) {
    const bool needs_ground = mode == Placing::fast && item.is<obj_item_furniture>();
    auto furniture = each<obj_item_furniture>().where(
        [&](const obj_item& other) { return !needs_ground || is_floor_or_wall(other); });
    std::ranges::stable_sort(furniture, std::greater(), &Instance::depth);
    return furniture;
}

/// Is shown one holder after another, and keeps the best slot so far.
class SlotSearch {
public:
    SlotSearch(const obj_item& item, Placing mode)
        : item_(item),
          is_drawn_(mode == Placing::draw_only),
          stays_hidden_(mode == Placing::fast && item.data.hiden()),
          // The lessons hold the view still, so a thing put down out of it could never be reached again.
          stays_in_view_(mode == Placing::normal && !tutorial_over()),
          controls_(stays_in_view_ ? fixed_control_boxes() : std::vector<Rect>()),
          contact_(item.contact_point()),
          far_point_(item.position() - global().game_size() - both(20000)),
          size_(item.item_box().size()),
          tags_(item.data.tags()),
          path_(item.data.path()),
          best_distance_(distance(contact_, far_point_)) {}

    void visit(obj_item& holder) {
        if (holder.is_move_by_curve || holder.md || &holder == &item_) return;
        holder.debug_draw = false;
        for (const SlotZone& slot : holder.polygons) visit(holder, slot);
    }

    std::optional<Placement> finish() const {
        if (is_drawn_ && best_) {
            draw_disc(best_->point, 5, best_distance_ == 0 ? Color{255, 0, 255} : colors::blue);
            draw_rect_outline(best_span_, colors::yellow);
        }
        return best_;
    }

private:
    static Rect span_of(const obj_item& holder, const SlotZone& slot) {
        const Rect zone = Rect::around(slot.points);
        return {zone.left, holder.y - 50, zone.right, holder.y + 50};
    }

    void visit(obj_item& holder, const SlotZone& slot) {
        if (is_drawn_ && the(Kind::named("obj_debug_items_debug_drawer"))) {
            draw_polygon_outline(slot.points, colors::green);
        }
        const std::optional<bool> is_shut = check_doors(holder, slot.index);
        if (is_shut.value_or(false) != stays_hidden_) return;

        // Of the slots that contain the point the last wins; of the others, the first that is nearest.
        const bool is_inside = ray_cast(far_point_, contact_, slot.points);
        const std::optional<Vec2> point = is_inside ? contact_ : nearest_on_outline(contact_, slot.points);
        if (!point) return;
        if (stays_in_view_ && !is_in_view(*point)) return;
        const double gap = distance(contact_, *point);
        const bool is_better = is_inside || gap < best_distance_;
        if (!is_better && !is_drawn_) return;

        const std::optional<double> scale = scale_in_slot(holder, slot, is_shut.has_value());
        if (!is_better || !scale || !holder.slot_rules.check_tags(slot.index, tags_, path_) ||
            holder.lies_within(item_)) {
            return;
        }
        best_ = {holder, slot.index, *point, *scale};
        best_distance_ = gap;
        best_span_ = span_of(holder, slot);
    }

    /// Whether the whole item would be seen with its contact point there, clear of the controls that stay on the
    /// screen: a hand points at any part of it, and a finger there would press the control.
    bool is_in_view(Vec2 point) const {
        // What a control covers of its edge can still be pressed.
        constexpr double overlap_allowed = 4;
        const Rect box = item_.item_box().moved(point - contact_);
        const auto covers = [&](const Rect& control) {
            return std::min(box.right, control.right) - std::max(box.left, control.left) > overlap_allowed &&
                   std::min(box.bottom, control.bottom) - std::max(box.top, control.top) > overlap_allowed;
        };
        return box.left >= global().view_x && box.right <= global().view_x_2 && std::ranges::none_of(controls_, covers);
    }

    std::optional<double> scale_in_slot(const obj_item& holder, const SlotZone& slot, bool has_door) const {
        if (holder.is<obj_item_floor>()) return 1;
        const Rect zone = Rect::around(slot.points);
        const Vec2 room{has_door ? zone.width() : unlimited, slot.height ? zone.height() + *slot.height : unlimited};
        if (is_drawn_ && (size_.x > room.x || size_.y > room.y)) {
            draw_rect_outline(span_of(holder, slot).grown(both(5)),
                              size_.x > room.x ? Color{255, 160, 64} : colors::blue);
        }
        return fit_scale(size_, room);
    }

    const obj_item& item_;
    const bool is_drawn_;
    const bool stays_hidden_;
    const bool stays_in_view_;
    const std::vector<Rect> controls_;
    const Vec2 contact_;
    const Vec2 far_point_;
    const Vec2 size_;
    const std::vector<std::string> tags_;
    const std::string path_;

    std::optional<Placement> best_;
    double best_distance_;
    Rect best_span_;
};

/// Furniture never moves and takes every touch within its box, so whatever landed behind it would be lost for good.
/// A room file may stand things partly behind it, but it can also hold one that was saved in the sink or in mid-air.
void bring_in_front_of_furniture(const obj_item& item, Placement& placement, Placing mode) {
    // A piece with its contents and doors is as deep as ten units of floor.
    constexpr double clearance = 10.5;
    const Rect from_contact = item.item_box().moved(-item.contact_point());
    // By layer, which also takes in the stove, a holder. Every piece of that layer is furniture or a holder, and the
    // loose things that a room may hold thousands of are neither.
    const auto is_piece = [&](const obj_item& other) {
        return &other != &item && cast<obj_item_floor>(other.parent) && other.data.layer_name() == "furniture";
    };
    std::vector<const obj_item*> pieces;
    std::ranges::copy(each<obj_item_furniture>().where(is_piece), std::back_inserter(pieces));
    std::ranges::copy(each<obj_item_object_holders>().where(is_piece), std::back_inserter(pieces));
    std::ranges::sort(pieces, {}, [](const obj_item* piece) { return piece->handle().id; });
    // Back to front, since the step out from behind a table may lead behind its chair.
    std::ranges::stable_sort(pieces, std::greater(), &Instance::depth);
    for (const obj_item* piece : pieces) {
        const Rect landed = from_contact.moved(placement.point);
        if (!piece->box_contains(landed.centre())) continue;
        if (mode == Placing::fast && landed.top < piece->box().top) continue;
        placement.point.y = std::max(placement.point.y, piece->contact_point().y + clearance);
    }
}

}  // namespace

std::optional<Placement> find_placement(const obj_item& item, Placing mode) {
    SlotSearch search(item, mode);
    for (obj_item* holder : get_colliding_holders(item)) search.visit(*holder);
    for (obj_item* furniture : get_colliding_furnitures(item, mode)) search.visit(*furniture);
    std::optional<Placement> placement = search.finish();
    const bool is_on_floor = placement && placement->holder->is<obj_item_floor>();
    if (is_on_floor && !item.is<obj_item_furniture>()) bring_in_front_of_furniture(item, *placement, mode);
    return placement;
}

bool check_dist_to_new_pnt(const obj_item& item) {
    const std::optional<Placement> placement = find_placement(item, Placing::fast);
    return placement && distance(placement->point, item.contact_point()) < 20;
}

std::optional<bool> check_doors(const obj_item& holder, int slot) {
    const obj_item_door* door = holder.door_over(slot);
    return door ? std::optional(door->closed) : std::nullopt;
}
