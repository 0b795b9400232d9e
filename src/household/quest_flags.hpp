#pragma once

#include <string_view>
#include <vector>

/// One small goal, such as "stove_is_turn_on", and whether it is met.
struct QuestBool {
    std::string_view name;
    bool bol = false;
};

/// An item that tells the developers' quest check how it stands. Nothing in play reads this.
class HasQuestFlags {
public:
    virtual std::vector<QuestBool> quest_bools() const = 0;

protected:
    ~HasQuestFlags() = default;
};
