/*
 * Decides whether a slot takes an item. A rule by name is looked up first and settles the matter;
 * otherwise the tag rules for the slot are tried. Both go through `compare_tags_names`, a name
 * rule with the path as the only tag.
 */
#include "items/placement/slot_rules.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "framework/helpers/arrays.hpp"

namespace {

constexpr std::string_view only = "only_";

bool is_exclusive(const std::string& tag) {
    return contains(tag, only);
}

}  // namespace

bool compare_tags_names(const std::vector<std::string>& tags, const SlotRule& rule) {
    const auto is_listed = [&](const std::string& tag) { return array_contains(rule.list, tag); };
    // A whitelist needs one listed tag, a blacklist none, so an untagged item passes only a
    // blacklist.
    if (std::ranges::none_of(tags, is_exclusive)) return std::ranges::any_of(tags, is_listed) == rule.is_whitelist;

    return rule.is_whitelist && std::ranges::any_of(tags, [&](std::string tag) {
               // `tag` is a copy, so "only_tv" can be cut to "tv" for the lookup.
               return is_exclusive(tag) && is_listed(tag.erase(tag.find(only), only.size()));
           });
}

bool SlotRules::check_tags(int slot, const std::vector<std::string>& tags, const std::string& path) const {
    if (by_tags.empty() && std::ranges::any_of(tags, is_exclusive)) return false;

    const auto named = std::ranges::find(by_names.rbegin(), by_names.rend(), slot, &SlotRule::slot);
    if (named != by_names.rend()) return compare_tags_names({path}, *named);

    const auto lets_in = [&](const SlotRule& rule) { return rule.slot == slot && compare_tags_names(tags, rule); };
    // A slot without tag rules takes anything; otherwise one rule that agrees is enough.
    return std::ranges::count(by_tags, slot, &SlotRule::slot) == 0 || std::ranges::any_of(by_tags, lets_in);
}
