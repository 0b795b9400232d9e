/*
 * Turns the list of entries into icons on a three-column grid and keeps them in their cells while
 * the tablet slides or scrolls. A rebuild makes one icon for each entry, sets the scroll range and
 * then tells the spawner. From then on the end step passes the window to the scroll zone and moves
 * the icons by its shift. Icons and the plates behind them get their places from the same
 * `cell_centre`, so they stay together.
 */
#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "items/records/catalogue_counts.hpp"

// Searches by `ind`, not by place in `objects`, and passes over references that have gone null.
obj_planshet_icon* obj_planshet::icon(int index) const {
    const auto found = std::ranges::find_if(objects, [&](const auto& icon) { return icon && icon->ind == index; });
    return found == objects.end() ? nullptr : found->get();
}

void obj_planshet::show_entries(List entries) {
    sprites_struct_list = std::move(entries);
    // Before the set-up the list is just kept, since a rebuild already needs `scroll_object`.
    if (inited) update_objects();
}

void obj_planshet::update_objects() {
    // `objects` is emptied before the first icon goes, so `icon()` finds none of the old ones
    // while they are being destroyed.
    for (obj_planshet_icon* old : std::exchange(objects, {})) instance_destroy(old);

    const std::vector<std::string> wished = get_undone_wishlish_items(current_suite());
    for (int index = 0; index < sprites_struct_list.size(); ++index) add_entry(index, wished);
    set_scroll_range(sprites_struct_list.size(), 4);
    if (spawner) spawner->icons_rebuilt();
}

void obj_planshet::add_entry(int index, const std::vector<std::string>& wished) {
    Record entry = sprites_struct_list[index].record();
    const std::string path = entry.text("_path");
    // A missing count is logged, and the entry still gets its icon.
    if (!global().hotel_data.record("tablet_items_cnt").has(path)) sd("WTF item count not find", path);

    obj_planshet_icon& added = make_icon(loadSprite(entry.text("_sprite", "spr_gear")), index, 0.8);
    added.count = catalogue_count(path);
    // Without a `_price` the icon keeps the price it was made with; a negative one becomes 0.
    added.price = std::max(0, entry.integer("_price", added.price));
    added.is_by_reward = entry.flag("_is_reward");
    added.wish_mark = array_contains(wished, path);
    // `make_icon` puts the icon at the tablet's corner, so it is moved to its cell here and not
    // first at the next end step.
    added.set_cell(cell_centre(index));
    entry.set("_scale", added.use_scale);
    objects.emplace_back(added);
}

obj_planshet_icon& obj_planshet::create_icon(Vec2 at, double icon_depth) {
    return instance_create<obj_planshet_icon>(at, icon_depth);
}

obj_planshet_icon& obj_planshet::make_icon(Image picture, int index, double share_of_cell) {
    obj_planshet_icon& made = create_icon(position(), depth - 2);
    made.parent = this;
    made.ind = index;
    made.show(picture, share_of_cell);
    return made;
}

void obj_planshet::set_scroll_range(int cells, int rows_in_view) {
    // Rounds up, so a last row that is partly filled counts: 13 cells make (13 + 2) / 3 = 5 rows.
    const int rows = (cells + column - 1) / column;
    // The shift is negative because the list moves up. With 4 rows in view, 5 rows allow -130, and
    // 12 cells or fewer allow no scrolling.
    scroll_object->max_shift = -draw_y_off * std::max(rows - rows_in_view, 0);
}

Vec2 obj_planshet::cell_centre(int place) const {
    // Place 7 is row 2, column 1: 110 + 145 = 255 to the right of `x`, and 260 below the first row
    // before the shift.
    const int row = place / column;
    return {x + 110 + draw_x_off * (place % column), draw_y_start + draw_y_off * row + scroll_object->shift};
}

void obj_planshet::on_end_step() {
    const Rect area = window();
    scroll_object->px1 = area.left;
    scroll_object->py1 = area.top;
    scroll_object->px2 = area.right;
    scroll_object->py2 = area.bottom;
    for (int place = 0; place < std::ssize(objects); ++place) {
        // A null icon leaves its cell empty; the ones after it don't move up.
        if (objects[place]) objects[place]->set_cell(cell_centre(place));
    }
}

void obj_planshet::on_draw_gui() {
    // `is_open` flips at the end of a slide, so `busy` is what keeps the tablet visible on its way
    // in.
    if (!inited || !(is_open || busy)) return;
    // The tablet itself is drawn before the clip begins, so its frame isn't cut off.
    draw_self();
    const WithShader clip = clip_to_tablet_screen(window());
    for (int place = 0; place < std::ssize(objects); ++place) draw_image(cell_plate_, {.at = cell_centre(place)});
}

/// For developers: 1 to 4 with an arrow key move an edge of the list, and Alt adds up the prices.
void obj_planshet::tune_window() {
    constexpr std::pair<Key, double Rect::*> edges[] = {{Key::digit1, &Rect::left},
                                                        {Key::digit2, &Rect::top},
                                                        {Key::digit3, &Rect::right},
                                                        {Key::digit4, &Rect::bottom}};
    // Opposite arrows cancel out, and right with down gives 2.
    const int nudge = key_held(Key::right) + key_held(Key::down) - key_held(Key::left) - key_held(Key::up);
    for (const auto& [key, edge] : edges) {
        if (nudge == 0 || !key_held(key)) continue;
        window_.*edge += nudge;
        sd(window_.left, window_.top, window_.right, window_.bottom);
    }

    if (!key_pressed(Key::left_alt) && !key_pressed(Key::right_alt)) return;
    double sum = 0;
    // Takes in the icons of every tablet that exists, not just this one's.
    for (const obj_planshet_icon& each_icon : each<obj_planshet_icon>()) sum += each_icon.price;
    sd("sum price", sum);
}

WithShader clip_to_tablet_screen(const Rect& screen) {
    return WithShader("shd_rectCutOut", {{"v_rect", screen}, {"f_border", 40}});
}
