/*
 * Shows the guest's wishes as rows of icons with marks, and ticks those already fulfilled. The
 * rows are built once, in on_create, from the suite's saved list, and an alarm then compares them
 * with the items present. Whether a wish is done is kept in the saved state, not in the row. The
 * marks are separate instances, so on_end_step keeps them beside the board and brings their ticks
 * up to date, while the icons are drawn by the board itself.
 */
#include "household/living/wish_board.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/sound/sound.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "household/upcalls.hpp"
#include "items/tutorial_steps.hpp"

namespace {

constexpr double mark_column = -32;
constexpr double icon_column = 20;
constexpr Vec2 icon_box{60, 35};

bool is_player_occupied() {
    return is_screen_locked() || the<obj_menu_transition>() || is_any_tablet_busy() || is_any_item_touched() ||
           is_guest_touched() || is_guest_carried();
}

}  // namespace

Image wish_list_icon(const std::string& prefab_path) {
    const std::string icon = get_prefab_data(prefab_path).text("planshet_icon");
    return icon.empty() ? Image() : loadSprite(icon, icon + "_wish_list");
}

Vec2 obj_item_wish_list::row_position(int row, double across) const {
    // Rows lie 46.5 apart, starting 85 above the board's position: row 2 is at -85 + 93 = 8.
    return position() + Vec2{across, -85 + 46.5 * row};
}

void obj_item_wish_list::on_create() {
    obj_item::on_create();
    // Without a guest rows_ stays empty, which also makes the board deaf to taps.
    if (!guest_of(current_suite())) return;
    const List list_names = suite_record(current_suite()).list("wish_list_names");
    for (int row = 0; row < std::min(list_names.size(), wish_list_length); ++row) {
        Instance* mark = instance_create(Kind::named("obj_wish_list_mark"), row_position(row, mark_column), depth - 1);
        if (mark) mark->visible = is_wish_list_entry_done(current_suite(), row);
        // The row is added even if no mark could be made, because a row's index must stay equal to
        // its index in the saved list.
        rows_.push_back({list_names[row].text(), wish_list_icon(list_names[row].text()), mark});
        created_items.push_back(mark);
    }
    // The stocktaking waits for the alarm, since other items of the suite may not exist yet while
    // this one is being created.
    alarm[stocktaking_alarm] = 1;
}

void obj_item_wish_list::on_alarm(int index) {
    obj_item::on_alarm(index);
    if (index == stocktaking_alarm) tick_what_stands_in_suite();
}

void obj_item_wish_list::tick_what_stands_in_suite() {
    bool has_ticked = false;
    for (const obj_item& item : each<obj_item>()) {
        const auto row = std::ranges::find(rows_, item.data.path(), &Row::prefab_path);
        // Wishes already done are passed over, so has_ticked means a real change and the tablets
        // are refreshed only then.
        if (row == rows_.end() || is_wish_list_entry_done(current_suite(), static_cast<int>(row - rows_.begin()))) {
            continue;
        }
        set_wish_list_done(current_suite(), row->prefab_path, true);
        has_ticked = true;
    }
    if (!has_ticked) return;
    // Once after the loop, however many wishes were ticked.
    for (obj_planshet& tablet : each<obj_planshet>()) tablet.update_objects();
}

void obj_item_wish_list::onTapCallback() {
    // The open list keeps a locker up.
    if (rows_.empty() || is_player_occupied()) return;
    snd(snd_menu_switch_between_game_screens);
    open_wish_list();

    // Outside this step of the lesson the tap has done its work by opening the list.
    if (!is_tutorial_at(Tutorial::wish_list, list_step::tap_board)) return;
    help_hide();
    mt_enable = false;
    go_to_tutorial_step(list_step::read_list, 1);
}

void obj_item_wish_list::update_marks() {
    // During the lesson the marks hold still until its tick step; their position and depth are
    // still updated.
    const bool may_change = !in_lesson(Tutorial::wish_list) || tutorial_step() >= list_step::tick;
    for (int row = 0; row < std::ssize(rows_); ++row) {
        Instance* mark = rows_[row].mark;
        if (!mark) continue;
        mark->set_position(row_position(row, mark_column));
        mark->depth = depth - 1;
        // The order matters: while changes are barred, the mark is not touched at all.
        if (may_change && set_wish_mark_ticked(*mark, is_wish_list_entry_done(current_suite(), row))) {
            snd(snd_wish_mark);
        }
    }
}

void obj_item_wish_list::on_end_step() {
    obj_item::on_end_step();
    update_marks();
}

void obj_item_wish_list::onMeDrawed(DrawMode /*mode*/) {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        const Image icon = rows_[row].icon;
        if (icon) {
            // Fits the icon into 60 by 35; one of 120 by 70 needs a scale of 0.5.
            draw_image(icon,
                       {.at = row_position(row, icon_column), .scale = both(scale_to_fit(icon.size(), icon_box))});
        }
    }
}
