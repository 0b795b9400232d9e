/*
 * Changes rooms, directly or by way of rm_free_res, and animates the arrival. On the freeing path
 * a persistent carrier keeps a picture of the old room, releases the images in the free room, and
 * calls room_goto_ext again from its alarm. That second call takes the direct path, where
 * obj_swap_room copies the carrier's picture before the carrier goes. The swap then draws old
 * picture and new frame together until its position reaches 1.
 */
#include "framework/rooms/room_change.hpp"

#include <algorithm>

#include "engine/core/globals.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/view.hpp"
#include "framework/images/loading.hpp"
#include "framework/images/screenshots.hpp"
#include "framework/motion/curves.hpp"

namespace {

struct LatestChange {
    Room target;
};

constexpr int go_on_alarm = 1;

}  // namespace

void room_goto_ext(Room target, Transition type, bool free) {
    // Stored before the detour, so room_next_ gives the final target even while rm_free_res is the
    // room requested.
    globals<LatestChange>().target = target;
    if (free && !in_room(rm_free_res)) {
        // Of two requests in a frame the last wins; a second carrier would never arrive.
        obj_free_res* waiting = the<obj_free_res>();
        obj_free_res& carrier = waiting ? *waiting : instance_create<obj_free_res>(room_centre);
        carrier.rmm = target;
        carrier.type = type;
        request_room(rm_free_res);
        return;
    }
    // With `free` set, this is reached only inside rm_free_res, on the carrier's second call.
    if (free) FreeRes();
    request_room(target);
    auto& transition = instance_create<obj_swap_room>();
    transition.type = type;
    // The type must be set first: start reads it for the speed, and destroys the instance at once
    // for none.
    transition.start();
}

Room room_next_() {
    return globals<LatestChange>().target;
}

obj_free_res::~obj_free_res() {
    image().free();
}

void obj_free_res::on_create() {
    persistent = true;
    // Only the interface layer is drawn late enough to cover everything.
    depth = -100000;
    if (graphics().frame()) keep_picture();
}

void obj_free_res::keep_picture() {
    // The window rather than the frame: it has the interface too, and a zoom shows something else than the room.
    set_image(graphics().window_image(view().port()));
}

void obj_free_res::on_room_end() {
    // Leaving the free room ends the carrier's work. Leaving the old room is the last chance to
    // take a picture, if on_create had no frame yet.
    if (in_room(rm_free_res)) return destroy_now();
    if (!image()) keep_picture();
}

void obj_free_res::on_room_start() {
    // Another request may have replaced the one for the free room; the carrier then has nothing
    // left to do.
    if (!in_room(rm_free_res)) return destroy_now();
    FreeRes();
    // The 1 is the delay; go_on_alarm is only the slot.
    alarm[go_on_alarm] = 1;
}

void obj_free_res::on_alarm(int) {
    room_goto_ext(rmm, type, true);
}

void obj_free_res::on_draw_gui() {
    draw_image_stretched(image(), Rect::at({}, view().interface_size));
}

void obj_swap_room::start() {
    if (type == Transition::none) return destroy_now();
    persistent = true;
    // A push takes 25 draws after arrival (1 / 0.04), a fade 10 (1 / 0.1).
    anim_sped = type == Transition::push ? 0.04 : 0.1;
    const obj_free_res* carrier = the<obj_free_res>();
    // A copy, because the carrier frees its own image in its destructor.
    set_image(carrier ? carrier->image().copy() : screen_to_sprite());
    // From here on_post_draw paints the frame itself; finish must switch this back on.
    graphics().set_shows_frame(false);
}

void obj_swap_room::on_post_draw() {
    if (type == Transition::push) {
        draw_push();
    } else {
        draw_fade();
    }
    // Until the new room has started, pos stays at 0 and a fade shows the old picture alone.
    if (!has_arrived_) return;
    pos = std::min(pos + anim_sped, 1.0);
    // Repeated adding of 0.1 need not give exactly 1, hence the tolerant comparison.
    if (nearly(pos, 1)) finish();
}

void obj_swap_room::draw_push() const {
    const Rect port = view().port();
    const double eased = get_pos_easing_anim(Easing::in_out, pos);
    // On a port 1000 wide with eased at 0.25, the old picture sits at -250 and the new frame at
    // 750. The blur is then about 14, and peaks at 20 halfway.
    const double shift = eased * port.width();
    draw_clear(colors::black);
    const WithShader blur("shd_hrz_blur", {{"blur_lvl", std::sin(eased * std::numbers::pi) * 20},
                                           {"pixel_size", 1 / (image() ? image().width() : port.width())}});
    const WithBlend copying(blends::off);
    draw_image_stretched(image(), port.moved({-shift, 0}));
    draw_surface_stretched(graphics().frame(), port.moved({port.width() - shift, 0}));
}

void obj_swap_room::draw_fade() const {
    {
        // Copying ends with this block, since the frame drawn after it needs blending for its
        // opacity, pos.
        const WithBlend copying(blends::off);
        draw_image_stretched(image(), view().port());
    }
    draw_surface_stretched(graphics().frame(), view().port(), colors::white, pos);
}

void obj_swap_room::finish() {
    image().free();
    destroy_now();
    graphics().set_shows_frame(true);
}
