#pragma once

#include <vector>

#include "engine/world/ref.hpp"
#include "framework/widgets/popup_button.hpp"
#include "guests/stay/days.hpp"

class obj_day_end_win;

/// Takes each tip, and then starts the next day.
class obj_day_end_win_btn_next : public obj_dialog_gui_btn {
public:
    Ref<obj_day_end_win> obj;

    void on_press() override;
    void on_back_key() override { on_press(); }
    void on_click() override;
};

/// The day's results: one guest after another shows its mood and pays its tip. It also ends the tutorial.
class obj_day_end_win : public obj_empty_gui {
public:
    /// A guest is being revealed or is paying.
    bool is_busy() const { return guest_move_cntr > 0 || guest_show_cntr > 0; }
    /// What the button does.
    void advance();
    /// It counts up as the guest is revealed, and down as it is paid.
    int shown_tip() const;
    /// The button now starts the next day.
    bool is_all_paid() const { return is_all_paid_; }

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int) override;
    void on_step() override;
    void on_draw_gui() override;

private:
    /// The part of a reveal that lies above 1 is a pause before the needle swings.
    static constexpr double reveal_start = 1.5;

    int tip() const { return list_guests.empty() ? 0 : list_guests.front().money; }
    Vec2 coin_position() const { return position() + Vec2{-28, 64}; }
    void reveal();
    void start_payout();
    void pay_out();
    void finish_payout();
    void start_next_day();
    void draw_guests() const;

    /// The first one is shown. The last one stays after it has paid.
    std::vector<GuestTip> list_guests;
    /// These two run down to 0.
    double guest_show_cntr = reveal_start;
    double guest_move_cntr = 0;
    double cntr_inc = 0.08;
    bool mood_scale_snd = false;
    bool is_all_paid_ = false;
    Ref<obj_day_end_win_btn_next> obj_btn_next;
    Ref<Instance> scr_lock;
};
