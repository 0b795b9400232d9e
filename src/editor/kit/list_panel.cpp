/*
 * Runs a scrolling window of rows: turns presses into a selection or an opened row, and draws rows
 * with shortened text and shrunken pictures. A press goes from `on_global_press` to the row under
 * it; pressing the selected row again while `db_click_time` still runs leads through
 * `on_selected_row_pressed` to `onClick`, and `on_step` runs that timer down. Pressing and drawing
 * both take a row's place from `row_band`, so scrolling changes `shift_y` alone. The frame of the
 * last press is kept in the globals, not in a panel, for `is_press_on_list` to compare.
 */
#include "editor/kit/list_panel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/globals.hpp"
#include "engine/core/utf8.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "engine/world/world.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/fonts.hpp"

namespace {

/// The most frames from one press to the next that still open a row.
constexpr int db_click_timer = 8;
constexpr double widest_window = 300;
constexpr double text_margin = 5;
constexpr Color legible_red{255, 120, 110};

struct LastListPress {
    std::int64_t frame = -1;
};

// Counts the dots first, then adds whole letters while they fit. For a long text, a width of 50,
// dots of 6 and letters of 10, four letters reach 46 and a fifth would reach 56, so four are kept.
// If not even one letter fits, the dots come back alone.
std::string start_within(std::string_view text, double width) {
    if (text_width(font0, text) <= width) return std::string(text);
    double used = text_width(font0, "...");
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = next_letter(text, end);
        used += text_width(font0, text.substr(end, next - end));
        if (used > width) break;
        end = next;
    }
    return std::string(text.substr(0, end)) + "...";
}

// Drops leading folders one by one: "a/b/c.png" becomes "/b/c.png", then "/c.png". The search
// starts at 1 to pass the slash that the previous cut left in front. A last name that is still too
// wide is returned whole, and `start_within` then shortens it. The result points into the caller's
// text.
std::string_view last_folders_within(std::string_view path, double width) {
    while (text_width(font0, path) > width) {
        const size_t slash = path.find('/', 1);
        // Holds for npos too, and keeps a path that ends in a slash from being cut down to that
        // slash.
        if (slash >= path.size() - 1) break;
        path.remove_prefix(slash);
    }
    return path;
}

}  // namespace

obj_gui_clickable_list::obj_gui_clickable_list() {
    mt_gui = true;
    mt_global = true;
}

Rect obj_gui_clickable_list::row_band(int row) const {
    return Rect::at({x, y + draw_start_y + row * column_height + shift_y}, {column_width, column_height});
}

// Goes by the middle of the band, so a row that sticks out by less than half its height is still
// drawn and can be pressed.
bool obj_gui_clickable_list::is_row_shown(int row) const {
    const double middle = row_band(row).centre().y;
    return middle >= y + draw_start_y && middle < window().bottom;
}

bool obj_gui_clickable_list::is_on_rows(Vec2 point) const {
    const Rect rows = Rect::at(row_band(0).corner(), {column_width, row_count() * column_height});
    return row_count() > 0 && rows.contains(point);
}

void obj_gui_clickable_list::on_global_press() {
    was_click_on_list = is_on_rows(mt_mouse());
    if (!was_click_on_list) return;
    globals<LastListPress>().frame = world().frame();
    for (int row = 0; row < row_count(); ++row) {
        // A row scrolled out of sight cannot be selected, though the press has already been
        // counted as one on the list.
        if (!is_row_shown(row) || !row_band(row).contains(mt_mouse())) continue;
        if (row == selected_ind) return on_selected_row_pressed();
        selected_ind = row;
        db_click_time = db_click_timer;
        return;
    }
}

void obj_gui_clickable_list::on_selected_row_pressed() {
    if (db_click_time >= 0) {
        onClick();
    } else {
        // Too late to open the row, so this press becomes the first of a new pair.
        db_click_time = db_click_timer;
    }
}

void obj_gui_clickable_list::close_on_stray_press() {
    // A press on the rows closes the panel too if it leaves nothing selected, as when `onClick`
    // clears the selection.
    if (!was_click_on_list || !has_selection()) destroy_now();
}

void obj_gui_clickable_list::on_step() {
    if (db_click_time >= 0) --db_click_time;
    if (mouse_wheel() != 0 && !shift_held() && window().contains(pointer_on_interface())) scroll(mouse_wheel());
}

void obj_gui_clickable_list::scroll(int notches) {
    // With 30 rows of 20 in a window 200 high, this is 30 + 2 - 10 = 22, so `shift_y` can go down
    // to -440.
    const double rows_beyond = row_count() + 2 - std::floor(window_height / column_height);
    shift_y = clamp(shift_y + notches * column_height * (alt_held() ? 5 : 1), -rows_beyond * column_height, 0);
}

void obj_gui_clickable_list::on_draw_gui() {
    draw_rect(window(), colors::black, 0.6);
    draw_line({x, y + draw_start_y}, {window().right, y + draw_start_y}, colors::red);
    for (int row = 0; row < row_count(); ++row) {
        if (is_row_shown(row)) draw_row(row);
    }
}

void obj_gui_clickable_list::draw_row(int row) {
    const std::string text = row_text(row);
    darken_if_lit(row);
    draw_row_text(row, text, text_margin);
    // Comes after the drawing, so the new width counts from the next row drawn.
    widen_for(text);
}

void obj_gui_clickable_list::darken_if_lit(int row) const {
    if (is_row_lit(row)) draw_rect(row_band(row), colors::black, 0.6);
}

void obj_gui_clickable_list::draw_row_text(int row, std::string_view text, double indent, Keep keep) const {
    // `text_width` measures the font unscaled, so the room is converted to match: 120 at a scale
    // of 0.6 holds 200.
    const double width = room_for_text(indent) / text_scale;
    if (keep == Keep::end) text = last_folders_within(text, width);
    const Stamp stamp{.at = {x + indent, row_band(row).centre().y},
                      .scale = both(text_scale),
                      .tint = is_row_lit(row) ? legible_red : colors::white};
    draw_text(font0, start_within(text, width), stamp, {.vertical = VerticalAlign::middle});
}

void obj_gui_clickable_list::draw_row_picture(int row, Image picture, double indent, std::string_view skin) const {
    const Rect area = Rect::centred({x + indent, row_band(row).centre().y}, {2 * indent, column_height});
    draw_thumbnail(picture, area.grown(both(-column_height / 20)), skin);
}

void obj_gui_clickable_list::draw_row_frame(int row) const {
    draw_rect_outline(row_band(row).grown(both(-1)), colors::lime);
}

double obj_gui_clickable_list::room_for_text(double indent) const {
    return std::min(window().right, view().interface_size.x) - text_margin - (x + indent);
}

void obj_gui_clickable_list::widen_for(std::string_view text, double indent) {
    const double wanted = (text_width(font0, text) + 15) * text_scale + indent;
    if (wanted > column_width) update_column_width(std::min(wanted, widest_window));
}

bool is_press_on_list() {
    return globals<LastListPress>().frame == world().frame();
}

void draw_at_rest(Image picture, std::string_view skin, const Stamp& stamp) {
    if (picture.is_skeleton()) {
        draw_pose(picture, "idle", skin, 0, stamp);
    } else {
        draw_image(picture, stamp);
    }
}

void draw_thumbnail(Image picture, const Rect& area, std::string_view skin) {
    const Rect bounds = picture.bounds();
    if (bounds.width() <= 0 || bounds.height() <= 0) return;
    const double fit = scale_to_fit(bounds.size(), area.size());
    // The bounds need not be centred on the picture's origin, so their scaled centre is taken off:
    // with a centre of (10, 10) and a fit of 0.5, the origin goes 5 left of and 5 above the middle
    // of the area.
    draw_at_rest(picture, skin, {.at = area.centre() - bounds.centre() * fit, .scale = both(fit)});
}
