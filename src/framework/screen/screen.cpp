/*
 * Fits the visible area to the window and converts between interface and room coordinates. A
 * set-up function picks an area from the window's aspect, centres the camera on it and copies the
 * result into the globals. Elements that keep to an edge are registered in one shared list, and
 * refit_view moves them by the difference between the view before and after a new set-up. Camera
 * moves must go through set_view_box, or the globals fall out of step.
 */
#include "framework/screen/screen.hpp"

#include <algorithm>

#include "engine/core/globals.hpp"
#include "engine/world/instances.hpp"
#include "engine/world/ref.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"

namespace {

/// The smallest area of that shape that holds the design area.
Vec2 area_of_aspect(double aspect) {
    // One side always stays at its design size; only the other grows.
    return aspect > ref_width / ref_height ? Vec2{ref_height * aspect, ref_height}
                                           : Vec2{ref_width, ref_width / aspect};
}

/// A window held upright counts as turned on its side.
double landscape_aspect(double widest) {
    const auto [height, width] = std::minmax(view().window_size.x, view().window_size.y);
    // The lower bound keeps the area's height within max_height, the upper one its width within
    // `widest`. A window of 1080 by 1920 counts as 1920 / 1080, about 1.78, before clamping.
    return clamp(width / height, ref_width / max_height, widest / ref_height);
}

void show_centred(Vec2 area) {
    set_view_box(Rect::centred(room_centre, area));
    view().port_size = area;
    view().fit_port();
    global().game_width = area.x;
    global().game_height = area.y;
}

void fit_view_and_interface(Vec2 area) {
    show_centred(area);
    view().interface_size = area;

    Globals& state = global();
    state.view_width = area.x;
    state.view_height = area.y;
    // Copied after show_centred has set view_x and view_y. Later camera moves change those two but
    // not these margins.
    state.view_delta_w = state.view_x;
    state.view_delta_h = state.view_y;
    sd("window", view().window_size.x, view().window_size.y);
    sd("port", display_w(), display_h());
    sd("view", area.x, area.y);
}

// Guards the divisions by the window's size; with no usable window the previous view stays.
bool has_window() {
    return view().window_size.x >= 1 && view().window_size.y >= 1;
}

/// Moves with the window's edges: by `anchor` times the interface's growth, and by `side` times the growth of the
/// margin round the design area, as `align_ui` moved it.
struct EdgeKeeper {
    Ref<Instance> element;
    Vec2 anchor;
    Vec2 side;
};

/// What keeps to an edge, in the scenes that are running.
struct EdgeKeepers {
    std::vector<EdgeKeeper> keepers;
};

Vec2 design_margin() {
    return {global().view_delta_w, global().view_delta_h};
}

}  // namespace

void setup_view() {
    if (has_window()) fit_view_and_interface(area_of_aspect(landscape_aspect(max_width)));
}

void setup_view_start() {
    setup_view();
}

void setup_view_() {
    if (has_window()) fit_view_and_interface(area_of_aspect(view().window_size.x / view().window_size.y));
}

void setup_view__old__() {
    setup_view_();
}

void setup_view_old() {
    if (!has_window()) return;
    const Vec2 area = area_of_aspect(landscape_aspect(1440));
    // Scales both sides so that the height becomes max_height: an area 640 high would grow by
    // 1.25.
    show_centred(area * (max_height / area.y));
}

double display_w() {
    return view().port_size.x;
}

double display_h() {
    return view().port_size.y;
}

void set_view_box(Rect box) {
    view().camera = box;
    Globals& state = global();
    state.view_x = box.left;
    state.view_y = box.top;
    state.view_x_2 = box.right;
    state.view_y_2 = box.bottom;
}

Vec2 GUI_to_standard_coords(Vec2 point) {
    // With an interface 1000 wide and a camera 500 wide whose left edge is 100, x = 400 becomes
    // 400 / 1000 * 500 + 100 = 300. The inverse below starts from the camera's corner, which
    // set_view_box keeps equal to this one.
    return point / view().interface_size * view().camera.size() + global().view_box().corner();
}

Vec2 standard_coords_to_GUI(Vec2 point) {
    return (point - view().camera.corner()) / view().camera.size() * view().interface_size;
}

void refit_view() {
    // Both old values must be read before setup_view overwrites them.
    const Vec2 interface_before = view().interface_size;
    const Vec2 margin_before = design_margin();
    setup_view();
    const Vec2 growth = view().interface_size - interface_before;
    const Vec2 margin_growth = design_margin() - margin_before;

    std::vector<EdgeKeeper>& keepers = globals<EdgeKeepers>().keepers;
    // Drops elements that no longer exist, so that the loop below can follow each reference.
    std::erase_if(keepers, [](const EdgeKeeper& keeper) { return !keeper.element; });
    for (const EdgeKeeper& keeper : keepers) {
        // If the margin goes from -100 to -150, an element with side 1 moves 50 left and one with
        // side -1 moves 50 right.
        keeper.element->move_by(growth * keeper.anchor + margin_growth * keeper.side);
    }
}

void keep_to_edges(Instance* instance, Vec2 anchor) {
    // A null instance is ignored. The zero side leaves the margin's growth out of its movement.
    if (instance) globals<EdgeKeepers>().keepers.push_back({*instance, anchor, {}});
}

void align_ui(Instance& instance, int type) {
    if (type != 0 || is_room_persistent()) return;
    const Vec2 margin = global().view_box().corner();
    const Vec2 centre = global().game_size() / 2 + margin;
    // An element exactly on the centre line counts as left or top. With a margin of -100, x = 50
    // moves to -50 and an element on the right moves 100 further right.
    const Vec2 side{at_most(instance.x, centre.x) ? 1.0 : -1.0, at_most(instance.y, centre.y) ? 1.0 : -1.0};
    instance.x += margin.x * side.x;
    instance.y += margin.y * side.y;
    globals<EdgeKeepers>().keepers.push_back({instance, {}, side});
}
