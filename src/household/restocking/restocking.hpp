#pragma once

#include <string_view>

#include "items/interactions/drop_onto_target.hpp"
#include "items/rewards.hpp"

/// Brings used-up food back after a wait. The date at which that falls due is saved with the item.
template <class Base>
class Restocks : public Base, public FoodSource {
public:
    /// In minutes.
    static constexpr double spawn_delay = 10;

    /// `item`, if there is one, was made from `path` and is about to be eaten, thrown away, cooked or cut.
    void destroyed(std::string_view path, const obj_item* item);

    void spawn() override;
    void place_at_load() override;
    void on_alarm(int index) override;
    void on_step() override;

protected:
    /// Whether using that up starts the wait.
    virtual bool is_my_food(std::string_view path, const obj_item* item) const = 0;
    /// With no date pending, it restocks only while this is false.
    virtual bool is_stocked() const = 0;
    virtual void refill() = 0;

private:
    static constexpr int check_alarm = 1;
    static constexpr int steps_between_checks = 1024;

    bool is_due() const;
    bool is_in_use() const;

    int steps_to_check_ = steps_between_checks;
};

extern template class Restocks<obj_item>;
extern template class Restocks<obj_item_interact_test>;

/// A bag or a box that hands its pieces out, takes them back, and fills up again by itself.
class FoodPack : public Restocks<obj_item_interact_test> {
public:
    /// From the prefab path; -1 when that has no number.
    int _count = -1;

    void init() override;

protected:
    FoodPack(std::string_view stem, int most) : base_path(stem), _max_count(most) {}

    /// Becomes the prefab of that count. If there is none it stays as it is.
    void update_self(int count);
    /// Puts a piece into the hand that holds the pack. If it cannot, the pack itself is lifted, and the result is null.
    obj_item* give(std::string_view piece_path, int count_left);
    /// One piece more, unless it is full.
    void take_piece_back();

    bool is_stocked() const override;

private:
    std::string_view base_path;
    int _max_count;
};
