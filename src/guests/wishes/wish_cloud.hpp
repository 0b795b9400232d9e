#pragma once

#include "framework/touch/touch_target.hpp"
#include "guests/wishes/wishes.hpp"

class obj_btn_change_wish;
class obj_btn_help_wish;
class obj_pers;

/// The thought cloud that shows the guest's wish. A tap on it leads the player to what the wish needs.
class obj_wish : public mtObj {
public:
    Ref<obj_btn_change_wish> change_btn;
    Ref<obj_btn_help_wish> hint_btn;

    ~obj_wish() override { del_spr.free(); }

    void wish_init(const Wish& wish);
    /// `side` is 1 for the guest's right and -1 for its left.
    void wish_show(int side);
    void wish_hide();
    /// For good: it goes when its animation has played.
    void close();
    /// Fades its buttons with it.
    void fade_to(double opacity);

    void on_create() override;
    void on_destroy() override;
    void on_begin_step() override { follow_guest(); }
    void on_press() override;
    void on_animation_end() override;

private:
    void select_dir(int side);
    void follow_guest();
    /// Once the view has moved, a shown cloud opens towards its middle again, as it would if it appeared now.
    void face_middle_of_view(const obj_pers& guest);
    double button_alpha() const;

    /// The wish's picture, which it frees.
    Image del_spr;
    bool hide = true;
    bool closed = false;
    /// The middle of the view when the cloud last chose its side.
    double chosen_at_middle_ = 0;
};
