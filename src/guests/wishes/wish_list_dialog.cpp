/*
 * Shows the guest's wish list as a dialog, with one icon and one tick mark for each entry.
 * `open_wish_list` creates the dialog and then calls `init` to build the rows. The dialog owns its
 * close button, screen locker and marks, and destroys them along with itself. While drawing, it
 * reads afresh which entries are done, so a tick can appear while the list is open. The tutorial
 * restricts when it may be closed and when ticks are updated.
 */
#include "guests/wishes/wish_list_dialog.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/loading.hpp"
#include "framework/screen/screen.hpp"
#include "framework/widgets/popup_button.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/hints.hpp"
#include "guests/stay/suites.hpp"
#include "household/living/wish_board.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr double mark_column = -32;
constexpr double icon_column = 20;
constexpr Vec2 icon_box{102, 60};

}  // namespace

void obj_wish_list_mark::on_create() {
    set_image(loadSprite("sprites/items/wish_list/checkmark/checkmark.json"));
    skeleton().play("idle");
    visible = false;
}

bool obj_wish_list_mark::set_ticked(bool ticked) {
    // Has to be worked out before `visible` is overwritten. As this is called at each drawing, the
    // test makes the animation start once, when the tick first appears, and not in every frame.
    const bool appears = ticked && !visible;
    if (appears) skeleton().play("action");
    visible = ticked;
    return appears;
}

void obj_wish_list_mark::on_animation_end() {
    if (skeleton().is_playing("action")) skeleton().play("idle");
}

void obj_wish_list_mark::on_draw() {
    if (!draw_gui) draw_self();
}

void obj_wish_list_mark::on_draw_gui() {
    if (draw_gui) draw_self();
}

void open_wish_list() {
    auto& dialog = instance_create<obj_wish_list_dlg>(view().interface_size / 2, -15596);
    // `on_create` destroys the dialog at once if there is no board to take the picture from, and
    // then no rows may be added.
    if (dialog.is_alive()) dialog.init();
}

void obj_wish_list_dlg::on_create() {
    const Instance* board = the<obj_item_wish_list>();
    if (!board) return destroy_now();
    set_image(board->image());
    scale = both(1.8);

    // The button and the locker both keep this callback, so it holds a `Ref` and checks it instead
    // of relying on the dialog still being there.
    const auto close_dialog = [dialog = Ref<obj_wish_list_dlg>(this)] {
        if (dialog) dialog->close();
    };
    constexpr Vec2 middle{0.5, 0.5};
    keep_to_edges(this, middle);
    auto& button = instance_create<obj_dialog_gui_btn>(position() + Vec2{156, -250}, depth - 1);
    keep_to_edges(&button, middle);
    button.set_image(loadSprite("UI/reward_change_wish/btn_close.png", "spr_popup_change_wish_close"));
    button.track_back_key = true;
    button.callback = close_dialog;
    close_btn = button;

    // The locker lies one depth behind the dialog and the button one in front. A tap that reaches
    // the locker closes the list too.
    obj_screen_locker& locker = create_locker(depth + 1);
    locker.callback = close_dialog;
    scr_locker = locker;
}

void obj_wish_list_dlg::init() {
    // Without a guest the dialog stays open with no rows.
    if (!guest_of(current_suite())) return;
    const List list_names = suite_record(current_suite()).list("wish_list_names");
    for (int i = 0; i < std::min(list_names.size(), wish_list_length); ++i) {
        auto& mark = instance_create<obj_wish_list_mark>(row_position(i, mark_column), depth - 1);
        mark.draw_gui = true;
        mark.scale = scale;
        // Entries that were done before opening show their tick at once, without the animation. In
        // the tutorial the marks start hidden, so that the tick is seen to appear when its step
        // comes.
        mark.visible = is_wish_list_entry_done(current_suite(), i) && tutorial_over();
        rows_.push_back({wish_list_icon(list_names[i].text()), mark});
    }
}

void obj_wish_list_dlg::close() {
    if (in_lesson(Tutorial::wish_list)) {
        // In the lesson a request to close is ignored except at these two steps, so that the
        // script can't lose the dialog early.
        if (tutorial_step() != list_step::close_list && tutorial_step() != list_step::tick) return;
        help_hide();
    }
    destroy_now();
}

void obj_wish_list_dlg::on_destroy() {
    instance_destroy(close_btn);
    instance_destroy(scr_locker);
    for (const Row& row : rows_) instance_destroy(row.mark);
}

Vec2 obj_wish_list_dlg::row_position(int row, double across) const {
    // At the scale of 1.8, row 0 lies 153 above the dialog's centre and row 2, from -85 + 93 = 8,
    // lies 14.4 below it.
    return position() + Vec2{across, -85 + 46.5 * row} * scale;
}

void obj_wish_list_dlg::on_end_step() {
    // The marks are separate instances, so they have to be placed again whenever the dialog moves.
    // A mark that no longer exists is passed over.
    for (int i = 0; i < std::ssize(rows_); ++i) {
        if (obj_wish_list_mark* mark = rows_[i].mark) {
            mark->set_position(row_position(i, mark_column));
            mark->depth = depth - 1;
        }
    }
}

void obj_wish_list_dlg::on_draw_gui() {
    draw_self();
    const bool shows_ticks = !in_lesson(Tutorial::wish_list) || tutorial_step() >= list_step::tick;
    for (int i = 0; i < std::ssize(rows_); ++i) {
        const auto& [icon, mark] = rows_[i];
        if (icon) {
            // The box is not multiplied by the dialog's scale, so the icon is fitted to 102 by 60
            // as drawn, while its position does follow that scale.
            const double fit = scale_to_fit(icon.size(), icon_box);
            draw_image(icon, {.at = row_position(i, icon_column), .scale = both(fit)});
        }
        if (mark && shows_ticks) mark->set_ticked(is_wish_list_entry_done(current_suite(), i));
    }
}
