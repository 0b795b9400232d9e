#include "guests/rewards/burst.hpp"

#include "engine/core/random.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/rewards/pickups.hpp"
#include "hotel/floor/camera.hpp"
#include "items/kinds/furniture.hpp"
#include "items/placement/geometry.hpp"
#include "items/placement/placement.hpp"

namespace {

/// Two rewards of a burst are further apart than this, across or down.
constexpr double elbow_room = 20;

/// They leave a gap in the middle, where the guest stands.
constexpr double spot_columns[] = {-200, -180, -160, -140, -120, -100, -80, -60, 50, 70, 90, 110, 130, 150, 170, 190};

void add_spots_in(const Polygon& zone, Vec2 around, std::vector<Vec2>& spots) {
    const Rect box = Rect::around(zone);
    const Vec2 far_away{std::round(around.x - global().game_width), std::round(around.y - global().game_height)};
    for (const double column : spot_columns) {
        for (int row = 70; row <= 560; row += 10) {
            const Vec2 spot = vec2(std::round(around.x + column), row);
            if (box.contains(spot) && ray_cast(far_away, spot, zone)) spots.push_back(spot);
        }
    }
}

/// Scrolling is refused during the lessons, so there they land where the view will show them; none is left out
/// afterwards.
std::optional<Rect> lesson_sight() {
    const camera* view_camera = the<camera>();
    if (tutorial_over() || !view_camera) return std::nullopt;
    // Whole, and with the hand that points just above them.
    constexpr double margin = 40;
    return view_camera->resting_view().grown({-margin, 0});
}

bool is_across(const Rect& area, Vec2 spot) {
    return spot.x >= area.left && spot.x <= area.right;
}

std::vector<Vec2> find_spots(Vec2 around) {
    // Then round the nearest point from which they all land in sight.
    if (const std::optional<Rect> sight = lesson_sight()) {
        around.x = clamp(around.x, sight->left + RewardBurst::reach, sight->right - RewardBurst::reach);
    }
    std::vector<Vec2> spots;
    for (const obj_item& piece : each<obj_item_furniture>()) {
        if (piece.is<obj_item_wall>() || std::abs(piece.x - around.x) >= global().game_width) continue;
        for (size_t i = piece.is<obj_item_floor>() ? 1 : 0; i < piece.polygons.size(); ++i) {
            const SlotZone& zone = piece.polygons[i];
            if (!check_doors(piece, zone.index).value_or(false)) add_spots_in(zone.points, around, spots);
        }
    }
    return spots;
}

}  // namespace

void RewardBurst::start(int hearts, Vec2 origin, Vec2 around) {
    hearts_ = {hearts, hearts};
    origin_ = origin;
    around_ = around;
    spawn_p = find_spots(around);
}

int RewardBurst::release_heart() {
    const std::optional<Vec2> spot = take_spot(hearts_);
    if (!spot) return Alarm::off;
    instance_create<obj_heart>(origin_).set_end_point(*spot);
    return hearts_.count_one_out();
}

int RewardBurst::release_coin() {
    const std::optional<Vec2> spot = take_spot(coins_);
    if (!spot) return Alarm::off;
    instance_create<obj_coin>(origin_).set_end_point(*spot - Vec2{0, 90});
    return coins_.count_one_out();
}

std::optional<Vec2> RewardBurst::take_spot(const Batch& batch) {
    if (batch.left <= 0) return std::nullopt;
    if (const std::optional<Rect> sight = lesson_sight()) {
        // The window may have changed shape since the burst began.
        std::erase_if(spawn_p, [&](Vec2 spot) { return !is_across(*sight, spot); });
        if (spawn_p.empty()) spawn_p = find_spots(around_);
    }
    if (spawn_p.empty()) return std::nullopt;
    const Vec2 spot = dice().pick(spawn_p);
    const Rect taken = Rect::centred(spot, both(2 * elbow_room));
    std::erase_if(spawn_p, [&](Vec2 other) { return taken.contains(other); });
    return spot;
}

int RewardBurst::Batch::count_one_out() {
    const double share = static_cast<double>(left--) / size;
    return to_int(std::round((dice().integer(5, 7) - 4 * share) * (2 - share)));
}
