#pragma once

#include <limits>

#include "framework/motion/animation_curve.hpp"
#include "framework/touch/touch_target.hpp"
#include "framework/upcalls.hpp"

class obj_planshet;

/// One cell of a tablet: an entry's picture with its stock or its price. Decor is dragged out; a skin is tapped.
/// Its start position is its cell, which the tablet keeps current.
class obj_planshet_icon : public MovesByCurve<obj_drag_callback> {
public:
    static constexpr double cell_size = 125;

    Ref<obj_planshet> parent;
    /// Its entry's place in the tablet's list.
    int ind = -1;
    /// The stock as it is shown.
    double count = std::numeric_limits<double>::infinity();
    int price = 1;
    /// While ads are on, a copy costs a video and no coins.
    bool is_by_reward = false;
    /// The suite's wish list still asks for it.
    bool wish_mark = false;
    /// It is the skin that the item shows now.
    bool visual_selected = false;
    /// Fits the picture into the cell.
    double use_scale = 1;

    ~obj_planshet_icon() override;

    /// Takes a copy of the picture, and shrinks it if it is larger than that share of the cell.
    void show(Image picture, double share_of_cell);
    void rest_at_scale(double size) { use_scale = picture_scale_ = size; }
    void set_cell(Vec2 centre);
    /// Forgets a press that has not lifted it yet.
    void let_go() { press_.reset(); }
    /// Ends a flight without landing.
    void cancel_return() { is_move_by_curve = false; }

    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void move_end() override;

protected:
    /// A short press on any tablet but the decor one.
    virtual void tap();

private:
    /// A finger that is down, but has neither tapped nor lifted the icon yet.
    struct Press {
        Vec2 at;
        double pre_shift;
        /// Frames left until it counts as held.
        int time;
    };

    bool is_only_tap() const;
    bool is_resting() const { return !md && !is_move_by_curve; }
    bool costs_a_video() const;

    void watch_press();
    /// A hold lifts the icon; a quick tap buys a copy.
    void press_drag_element(bool from_hold);
    void start_drag();
    void fly_home();
    void buy_without_drag();
    bool drop();
    bool pay(double offer_depth) const;
    bool buy_decor();
    void offer_video(void (*delivery)(), OfferCaption caption);

    void draw_picture(Vec2 at, double size) const;
    void draw_stock(Vec2 at) const;
    void draw_price(Vec2 at) const;
    void draw_selection_mark() const;

    std::optional<Press> press_;
    /// The picture's own scale; the touch box stays a cell.
    double picture_scale_ = 1;
    double start_depth = 0;
    /// The badge leaves out the copy that is being carried.
    bool is_copy_out_ = false;
    /// Where it hangs while a video is offered for it.
    std::optional<Vec2> wait_reward;
};
