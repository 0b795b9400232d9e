#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/instances.hpp"

class obj_room_controller;

/// One requirement of a quest: a flag of a kind of item.
struct QuestItemData {
    std::string obj_index_name;
    std::string quest_bool_name;
    /// The earlier steps, which are not worth mentioning once this one is met.
    std::vector<std::string> exclude_bools;
    bool is_required = false;
    /// Once it is met, the required ones are enough to end the quest.
    bool is_can_end_task = false;
    /// One item with the flag will do. Otherwise all of the kind need it.
    bool bitwase_or = true;
};

/// A developers' check of small goals in a room. Nothing in play depends on it.
struct Quest {
    std::vector<QuestItemData> objects;

    /// Writes to the debug log what is met, and then that all is or what is left to do.
    void check_tasks(const std::vector<const Instance*>& items) const;
};

bool is_QuestEtapComplate(const Instance& item, std::string_view name);

/// Checks its room's quest when Q is pressed.
class obj_quest_controller : public Instance {
public:
    Ref<obj_room_controller> room;
    Quest quest{{{.obj_index_name = "obj_item_kitchen_container_mini",
                  .quest_bool_name = "have_coffe_and_is_on_table",
                  .is_required = true,
                  .is_can_end_task = true}}};

    void on_key_pressed(Key key) override;
    void on_step() override;
};
