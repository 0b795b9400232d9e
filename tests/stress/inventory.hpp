#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/world/room.hpp"

/// Watches that coins never fall below 0, and that no furniture, device or ornament is doubled or lost: each sort is
/// counted over the suite on screen, the files of the other rooms and the catalogue. Only food comes and goes.
class Inventory {
public:
    /// After every frame. Fails the trial.
    void check();

private:
    using Counts = std::map<std::string, double>;

    void take_stock(bool may_have_bought);
    void learn_sorts();
    std::string sort_of(const std::string& prefab) const;
    void count(Counts& counts, const std::string& prefab, double number = 1) const;
    Counts count_rooms_on_file() const;
    Counts count_everything() const;

    /// A piece of furniture stays the same piece in any of its skins.
    std::map<std::string, std::string> sort_of_skin_;
    std::set<std::string> for_sale_;
    Room room_;
    Counts on_file_;
    Counts owned_;
    int coins_ = 0;
    std::uint64_t sum_of_ids_ = 0;
};
