#pragma once

#include <vector>

#include "engine/world/ref.hpp"
#include "framework/widgets/button.hpp"
#include "guests/hints/storyboards.hpp"

/// A picture of the guide that needs a skeleton of its own: to be coloured as a liquid, or to move.
class obj_wish_hint_item : public obj_empty_gui {
public:
    void show(const HintPicture& picture);
};

/// The window that a bought hint opens: a storyboard of how to fulfil the wish. It closes into the hint button.
class obj_wish_hint_dlg : public mtObj {
public:
    Ref<Instance> close_btn;

    ~obj_wish_hint_dlg() override { storyboard_.spr_to_delete.free(); }

    void init(const Wish& wish);
    void close();

    void on_create() override;
    void on_destroy() override;
    void on_room_end() override { close(); }
    void on_press() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    Storyboard storyboard_;
    /// They shrink with the window.
    std::vector<Ref<Instance>> objs_to_move;
    Ref<Instance> scr_locker;
    bool is_closing_ = false;
    double destr_cntr = 0;
};
