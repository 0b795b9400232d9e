#pragma once

#include "household/liquids/container.hpp"
#include "household/quest_flags.hpp"

/// A plant. It counts as a full container, yet takes a pour of cold water once a minute.
class obj_item_flowerpot : public LiquidContainer, public HasQuestFlags {
public:
    obj_item_flowerpot();

    bool is_need_water = true;

    std::vector<QuestBool> quest_bools() const override { return {{"was_spilled", !is_need_water}}; }
    bool has_room_for(const LiquidData* liquid) const override { return is_need_water && liquid == &liquids::water; }
    bool is_busy() const override { return !is_need_water || obj_item::is_busy(); }
    void on_alarm(int index) override;

protected:
    void on_anybody_interact_with_me_callback(LiquidContainer& source) override;
    void finish_filling() override;
    bool has_spout() const override { return false; }

private:
    enum AlarmIndex { thirst_alarm = 1, watered_alarm };
};
