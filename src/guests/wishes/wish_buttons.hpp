#pragma once

#include "framework/widgets/button.hpp"

/// Hangs under the wish cloud, which places and fades it. It works only while it is fully shown.
class WishButton : public obj_btn {
public:
    void on_create() override;
    void on_press() override;
    void on_click() final;

protected:
    /// In the tutorial it is neither drawn nor pressed, unless the script asks for it.
    virtual bool is_available() const;
    virtual void act() = 0;
};

/// Offers a video for another wish.
class obj_btn_change_wish : public WishButton {
public:
    void on_create() override;
    void on_draw() override;

private:
    void act() override;
};

/// Sells the picture guide for the wish. Once that is bought, it waits in the screen's corner to show it again.
class obj_btn_help_wish : public WishButton {
public:
    static constexpr int price = 5;

    bool is_bought() const { return buyed; }

    void on_create() override;
    void on_window_resize() override;
    void on_end_step() override { follow_purchase(); }
    void on_draw() override;
    void on_draw_gui() override;

private:
    bool is_available() const override;
    void act() override;
    void buy();
    void follow_purchase();
    /// Below the zoom button, where there is one.
    void wait_in_corner();
    void draw_price() const;

    bool buyed = false;
};
