#include "framework/screen/screen.hpp"

#include <algorithm>

#include "engine/world/instance.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"

namespace {

/// The smallest area of that shape that holds the design area.
Vec2 area_of_aspect(double aspect) {
    return aspect > ref_width / ref_height ? Vec2{ref_height * aspect, ref_height}
                                           : Vec2{ref_width, ref_width / aspect};
}

/// A window held upright counts as turned on its side.
double landscape_aspect(double widest) {
    const auto [height, width] = std::minmax(view().window_size.x, view().window_size.y);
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
    state.view_delta_w = state.view_x;
    state.view_delta_h = state.view_y;
    sd("window", view().window_size.x, view().window_size.y);
    sd("port", display_w(), display_h());
    sd("view", area.x, area.y);
}

bool has_window() {
    return view().window_size.x >= 1 && view().window_size.y >= 1;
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
    return point / view().interface_size * view().camera.size() + global().view_box().corner();
}

Vec2 standard_coords_to_GUI(Vec2 point) {
    return (point - view().camera.corner()) / view().camera.size() * view().interface_size;
}

void align_ui(Instance& instance, int type) {
    if (type != 0 || is_room_persistent()) return;
    const Vec2 margin = global().view_box().corner();
    const Vec2 centre = global().game_size() / 2 + margin;
    instance.x += at_most(instance.x, centre.x) ? margin.x : -margin.x;
    instance.y += at_most(instance.y, centre.y) ? margin.y : -margin.y;
}
