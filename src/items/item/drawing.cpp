/*
 * Draws an item in the room and, while it is held and an `obj_planshet` exists, once more on the
 * interface layer together with its descendants. `draw_event` writes the drawn position, scale and
 * tint into the item itself, so that whatever it calls meanwhile sees them, and puts them back
 * afterwards. A possible target of another dragged item also gets an outline, which is made when
 * first needed.
 */
#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/view.hpp"
#include "framework/images/outlines.hpp"
#include "framework/screen/screen.hpp"
#include "items/item/item.hpp"
#include "items/item/outline.hpp"
#include "items/placement/placement.hpp"

namespace {

/// A held item that is smaller than this both ways is enlarged, to show round the finger.
constexpr double small_size = 100;
constexpr double enlargement = 1.2;

bool is_small(const obj_item& item) {
    const Vec2 size = item.image().size() * item.scale;
    return size.x < small_size && size.y < small_size;
}

}  // namespace

void obj_item::draw_event(DrawMode mode) {
    const Stamp own = stamp();
    // `onMeDrawed` and the outline still run for an item with `draw` off, and alpha 0 hides the
    // outline.
    if (!draw) alpha = 0;
    tint = draw_tint();
    if (md && is_small(*this)) scale = scale * enlargement;
    if (mode == DrawMode::interface_copy) {
        set_position(standard_coords_to_GUI(position()));
        scale = scale * view().interface_size / view().camera.size();
        // Called at this point, the check sees the position in interface coordinates.
        if (md) watch_return_box();
    }
    draw_as(mode);

    set_position(own.at);
    scale = own.scale;
    tint = colors::white;
    if (!draw) alpha = 1;
    // Waits for the restored position, because `item_box` is worked out from it.
    if (debug && mode == DrawMode::room) draw_debug_marks();
}

void obj_item::draw_as(DrawMode mode) {
    if (draw) draw_self();
    onMeDrawed(mode);
    if (const obj_item* dragged = drag_id(); dragged && !md && check_can_interact(*dragged)) draw_outline();
}

void obj_item::draw_outline() {
    if (outline_spr) {
        draw_image(outline_spr, {.at = position(), .scale = scale, .angle = angle, .alpha = alpha});
    } else {
        // This drawing only makes the outline; the next one shows it.
        outline_spr = create_outline_spr();
    }
}

Image obj_item::create_outline_spr() {
    if (const Image ready = ready_made_outline(data.sprite())) return ready;
    if (!skeleton()) return outline_of_drawing(image().bounds(), [&] { draw_image(image(), {}); });

    // A pose may reach beyond the box that the skeleton has at rest.
    return outline_of_drawing(image().bounds().grown(both(60)),
                              [&] { draw_pose(image(), outline_animation(), skeleton().skin(), 0, {}); });
}

void obj_item::draw_debug_marks() {
    draw_rect_outline(item_box(), colors::white);
    if (md) positionate_v2(*this, Placing::draw_only);
}

void obj_item::on_draw_end() {
    if (is_need_overlay && !skeleton()) {
        draw_sprite_outline_v2(image(), image_frame, {.at = position(), .scale = {scale.x, 1}});
    }
}

void obj_item::on_draw_gui() {
    if (is_check_draging && !is_ignor_moving) draw_hold_ring();
    if (!md || !the(Kind::named("obj_planshet"))) return;
    draw_event(DrawMode::interface_copy);
    draw_gui_childs();
}

void obj_item::draw_gui_childs() {
    for (obj_item* item : descendants()) item->draw_event(DrawMode::interface_copy);
}

void obj_item::draw_hold_ring() const {
    const Vec2 finger = standard_coords_to_GUI(mt_mouse());
    // With a default of 5 and 2 left the ring is at 0.6, or 216 degrees. A default of 0 counts as
    // a full ring instead of dividing by zero.
    const double progress = cancel_time_default > 0 ? 1 - 1.0 * cancel_time / cancel_time_default : 1;
    const WithShader sector("shd_sectorCutOut",
                            {{"v_center", finger}, {"f_start_ang", 0}, {"f_shift_ang", progress * 360}});
    draw_image(Image::builtin("spr_drag_progress"), {.at = finger});
}
