#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// In the tutorial an egg cannot be mislaid: dropped onto nothing, it flies back to where it came from.
class TutorialEgg : public obj_item_interact_test {
public:
    void init() override;
    bool drop_onto_target(bool load) override;

protected:
    virtual obj_item* home() const = 0;

private:
    bool is_from_tutorial_ = false;
};

/// A raw egg, for the pan or to put back into its box.
class obj_item_interact_egg : public TutorialEgg {
public:
    obj_item_interact_egg();

    void init() override;
    bool drop_onto_target(bool load) override;
    void _i_am_interact_with_he(obj_item& target) override;
    void on_trash_can_interact() override;

protected:
    obj_item* home() const override;
};

/// Both the skeleton that cracks and fries in the pan, and the finished egg, a plain picture, that it turns into.
class obj_item_interact_fried_egg : public TutorialEgg {
public:
    obj_item_interact_fried_egg();

    /// Starts a raw egg frying. It then finishes with or without the stove.
    void friing();

    bool is_can_interact(const obj_item& target) const override;
    void _i_am_interact_with_he(obj_item& target) override;
    void animation_end_callback() override;

protected:
    obj_item* home() const override;

private:
    void finish_frying();
};
