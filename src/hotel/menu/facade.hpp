#pragma once

#include <array>
#include <optional>

#include "framework/saves/hotel_state.hpp"
#include "framework/touch/touch_target.hpp"

/// The price tag on a locked suite's window. The window stays shaded for as long as it hangs there.
class obj_menu_lock : public Instance {
public:
    int price = 0;
    /// It fades out, and then goes.
    bool destroy = false;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// The hotel seen from the street. A tap on a window enters that suite, or buys it.
class obj_menu_hotel : public mtObj {
public:
    /// Shows the first day's hand.
    static constexpr int tutorial_hint_alarm = 1;

    /// The suite that is being entered.
    std::optional<int> transition;

    Rect window(int suite) const;
    void choose_room(int suite);

    void on_create() override;
    void on_press() override;
    void on_global_release() override { md = false; }
    void on_alarm(int index) override;
    void on_draw() override;
    void on_post_draw() override;

private:
    void tap_window(int suite);
    void unlock(int suite);
    void hint_at_second_suite();
    /// The last frame with the suite's window cut out.
    Image create_transition_spr(int suite) const;
    void draw_window(int suite) const;
    void draw_guest(int suite, int guest_type) const;
    void draw_stars() const;

    /// What is seen through each window.
    std::array<Image, room_cnt> scr_arr;
    std::array<Ref<obj_menu_lock>, room_cnt> lock_arr;
    /// A finger is on it.
    bool md = false;
    /// A window's wish marker hops while this plus its number runs from 0 to 1.
    double heart_cntr = -1;
};

/// Once the cheapest suite can be afforded, the menu lets the player do nothing else until it is bought.
bool must_buy_second_suite();
