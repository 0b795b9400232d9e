#pragma once

#include <string>

#include "household/restocking/restocking.hpp"

/// An unseen spot on a shelf that keeps one piece of one food in the suite. It knows its own piece by the name that it
/// gave it: "batya_name" in its overrides is "batyana" in the piece's.
class obj_item_object_spawner : public Restocks<obj_item> {
public:
    obj_item_object_spawner() { mt_enable = false; }

    bool can_be_spawned() const override { return !is_stocked(); }
    void init() override;
    void on_draw() override {}

protected:
    virtual bool keeps(std::string_view path) const { return path == data.prefab_to_spawn(); }

    bool is_my_food(std::string_view path, const obj_item* item) const override;
    bool is_stocked() const override;
    void refill() override;
};

/// Its chicken is still its own once it is cooked.
class obj_item_object_spawner_double : public obj_item_object_spawner {
public:
    void spawn() override;

protected:
    bool keeps(std::string_view path) const override;

private:
    /// What its food turns into.
    std::optional<std::string_view> second_prefab() const;
};
