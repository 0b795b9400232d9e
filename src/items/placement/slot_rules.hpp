#pragma once

#include <string>
#include <vector>

#include "items/records/item_data.hpp"

/// Whether a rule lets in an item with these tags. Tagged "only_tv", an item needs a whitelist that names "tv".
bool compare_tags_names(const std::vector<std::string>& tags, const SlotRule& rule);

/// Which items a holder's slots take.
struct SlotRules {
    std::vector<SlotRule> by_tags;
    /// By prefab path. The last one for a slot overrules all else.
    std::vector<SlotRule> by_names;

    bool check_tags(int slot, const std::vector<std::string>& tags, const std::string& path) const;
};
