#pragma once

#include <optional>

#include "framework/widgets/button.hpp"

class obj_planshet;

/// The tab that sticks out of the closed catalogue and opens it. On any other tablet it is an ornament.
class obj_planshet_lentochka : public mtObj {
public:
    /// Null for an ornament.
    Ref<obj_planshet> papa;
    /// It takes touches again when its slide ends.
    bool turnonafterpath = false;

    /// How far it slips under its tablet while that is open.
    double tuck() const { return 0.75 * image().width(); }
    /// It bounces out with a plate for something to be put on, and back again with that thing's picture.
    void do_signal();
    void undo_signal(std::string_view picture_path = "");

    void on_create() override;
    /// Also raised by hints, to open the catalogue for the player.
    void on_press() override;
    void on_path_end() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    struct Plate {
        /// How far it has moved out.
        double podloshka_offset_current = 0;
        bool move_back = false;
        Image spr_item;
    };

    void draw_plate() const;

    std::optional<Plate> plate_;
};

/// The box that comes down from the top of the screen to take a dragged item back into the catalogue.
class obj_planshet_return_indicator : public obj_empty_gui {
public:
    /// How far it comes down.
    static constexpr double yoff = 128;

    void do_signal();
    void undo_signal();

    void on_create() override;
};

class TabletButton : public obj_gui_btn {
public:
    Ref<obj_planshet> papa;
};

/// Keeps the skin that is being tried.
class obj_planshet_btn_accept : public TabletButton {
public:
    void on_create() override;
    void on_press() override;
    void on_click() override;
};

class obj_planshet_btn_close : public TabletButton {
public:
    void on_create() override;
    void on_click() override;
    void on_back_key() override { on_click(); }
};
