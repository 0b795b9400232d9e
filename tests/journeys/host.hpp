#pragma once

#include "guests/wishes/wishes.hpp"
#include "support/housekeeper.hpp"

/// A child who knows the game well, and plays it by touch alone: it even scrolls with its finger.
/// A verb that cannot be done throws.
class Host : public Housekeeper {
public:
    using Housekeeper::Housekeeper;

    /// Also gets the guest and any hearts out of the way.
    void look_at(double x) override;
    /// Also moves aside what hides it.
    Vec2 reach(const Instance& target) override;

    /// The wish in the guest's cloud, if one appears soon.
    std::optional<Wish> hear_wish();
    /// Does what it takes, and waits for the guest's verdict.
    void grant(const Wish& wish);
    /// Taps every heart and coin that can be reached.
    void gather_rewards();

private:
    void scroll(double x);
    void swipe(double distance);
    void push_at_edge(double distance);
    void gather_rewards_in_view();
    void await(std::string_view what, const std::function<bool()>& condition, int most_frames = seconds(30));

    void do_activity(std::string_view name);
    void move_picture();
    void put_guest_to_sleep();

    LiquidContainer& make_drink(std::string_view name);
    void fill_at_tap(LiquidContainer& container);
    void put_on_floor();

    obj_item& make_dish(std::string_view name);
    void take_bread();
    obj_item& lay_out_bread();
    obj_item& fry_egg();
    void light_stove();
    void serve(obj_item& meal);

    void open_tool(std::string_view piece_picture, void (*tool)(obj_item&));
    void paint(const Wish& wish);
    void change_skin(const Wish& wish);
};
