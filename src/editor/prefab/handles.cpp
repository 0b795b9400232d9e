/*
 * Provides the drag handles that edit a prefab's record from the place where they stand. The base
 * closes a handle on a press that misses it, and the picture handle loads one array element into
 * `part` and writes it back. An offset is the handle's position less the prefab's, added on
 * opening and taken off on storing.
 */
#include "editor/prefab/handles.hpp"

#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/services/services.hpp"
#include "framework/images/loading.hpp"
#include "items/records/item_data.hpp"

PrefabHandle::PrefabHandle(Record prefab) : prefab_data(std::move(prefab)) {
    mt_global = true;
}

void PrefabHandle::on_global_press() {
    if (mt_prec ? shape_contains(mt_mouse()) : box_contains(mt_mouse())) {
        obj_drag::on_press();
    } else {
        destroy_now();
    }
}

PicturedPartHandle::PicturedPartHandle(Record prefab, std::string_view key, int index)
    : PrefabHandle(prefab),
      part{{"index", index}, {"sprite", ""}, {"offset", List{0, 0}}},
      parts_(prefab.list(key)),
      index_(index) {}

bool PicturedPartHandle::open_part(std::string_view dialog_title) {
    // With two stored parts, 0 and 1 open those and 2 adds a third.
    const bool is_new = index_ == parts_.size();
    if (is_new) part.set("sprite", prompts().choose_file(dialog_title, "anim|*.png;*.json", "sprites/items"));
    part.merge(parts_[index_].record());
    set_position(origin() + read_pair(part.list("offset")));
    // A cancelled dialog leaves the sprite empty, and the gear stands in so that the handle can
    // still be seen and grabbed.
    set_image(part.text("sprite").empty() ? spr_gear() : loadSprite(part.text("sprite")));
    return is_new;
}

void PicturedPartHandle::store_part() {
    part.set("offset", List{offset().x, offset().y});
    parts_.set(index_, part);
}

void obj_editor_shadow::on_create() {
    // `create_handle` puts it 1 in front of the preview, so adding 2 puts it 1 behind. For a
    // preview at 0 the depth is 1, and -9 while Alt is held.
    s_depth = depth += 2;
    if (open_part("Choose shadow")) store_part();
}

void obj_editor_shadow::on_global_press() {
    // With no grab offset, the picture's centre jumps to the pointer.
    md = Rect::centred(position(), image().size()).contains(mt_mouse());
    if (!md) destroy_now();
}

void obj_editor_shadow::on_global_release() {
    if (md) store_part();
    md = false;
}

void obj_editor_shadow::on_step() {
    PicturedPartHandle::on_step();
    depth = alt_held() ? s_depth - 10 : s_depth;
}

void obj_editor_shadow::on_draw_end() {
    draw_image(Image::builtin("spr_debug_origin"), {.at = position()});
}

void obj_editor_origin::on_create() {
    set_image(Image::builtin("spr_debug_origin_handle"));
    set_position(origin() + ItemData(prefab_data).unmirrored_collision_point());
}

void obj_editor_origin::on_step() {
    PrefabHandle::on_step();
    // Written on each step, moved or not, so no release has to be handled.
    prefab_data.set("furniture_collision_point", Record{{"_x", offset().x}, {"_y", offset().y}});
    refresh_selected_prefab();
}
