/*
 * Checks on a key press whether the items in a room carry the flags that a quest asks for, and
 * logs the outcome. The controller gathers the room's objects and hands them to the quest, which
 * tests each requirement against the items of its kind. Beside the verdict it keeps a copy of the
 * requirements and strikes out what is met or overtaken, so that the rest can be logged as still
 * to do. Nothing is stored between two checks.
 */
#include "guests/quests/quests.hpp"

#include <algorithm>

#include "framework/helpers/arrays.hpp"
#include "framework/helpers/log.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "hotel/upcalls.hpp"
#include "household/quest_flags.hpp"

namespace {

using Requirements = std::vector<QuestItemData>;

// The items come by value because the filter erases those of other kinds. If none of the kind is
// left, any_of gives false but all_of gives true, so a requirement without bitwase_or then counts
// as met.
bool is_met(const QuestItemData& requirement, Kind kind, std::vector<const Instance*> items) {
    std::erase_if(items, [&](const Instance* item) { return !item->is(kind); });
    const auto has_flag = [&](const Instance* item) {
        return is_QuestEtapComplate(*item, requirement.quest_bool_name);
    };
    return requirement.bitwase_or ? std::ranges::any_of(items, has_flag) : std::ranges::all_of(items, has_flag);
}

/// Removes the first that is named, then the first that this one names, and so on down the chain.
void removeItemsRecursively(Requirements& list, const std::vector<std::string>& excludes) {
    const auto found = std::ranges::find_if(
        list, [&](const QuestItemData& entry) { return array_contains(excludes, entry.quest_bool_name); });
    if (found == list.end()) return;
    // Taken out before the erase, which destroys the entry that holds them. Each round removes one
    // entry, so even names that exclude each other in a circle come to an end.
    const std::vector<std::string> earlier = std::move(found->exclude_bools);
    list.erase(found);
    removeItemsRecursively(list, earlier);
}

void cross_off(Requirements& list, const QuestItemData& met) {
    removeItemsRecursively(list, met.exclude_bools);
    // Searches from the back, so of several entries with the same name the last one goes. A
    // reverse iterator's base() is one place further on, hence the std::prev.
    const auto last =
        std::ranges::find(list.rbegin(), list.rend(), met.quest_bool_name, &QuestItemData::quest_bool_name);
    if (last != list.rend()) list.erase(std::prev(last.base()));
}

}  // namespace

bool is_QuestEtapComplate(const Instance& item, std::string_view name) {
    const auto* flagged = dynamic_cast<const HasQuestFlags*>(&item);
    if (!flagged) {
        sd("quest_error", "is_QuestEtapComplate", "variable_dosent_exsists in ", item.kind_name(), "quest_bools");
        return false;
    }
    return std::ranges::any_of(flagged->quest_bools(),
                               [&](const QuestBool& flag) { return flag.name == name && flag.bol; });
}

// An optional step may stay undone: if a required one that can end the task is met and an optional
// one is not, all_met is false, but may_end and required_met are both true and the quest is
// complete. With no requirements at all, all_met keeps its initial true.
void Quest::check_tasks(const std::vector<const Instance*>& items) const {
    bool all_met = true;
    bool required_met = true;
    bool may_end = false;
    Requirements left = objects;
    for (const QuestItemData& requirement : objects) {
        const Kind kind = Kind::named(requirement.obj_index_name);
        if (!kind) {
            sd("quest_error", "no object index", requirement.obj_index_name);
            continue;
        }
        const bool met = is_met(requirement, kind, items);
        sd("quest", met ? "complated" : "not_complated", requirement.quest_bool_name, requirement.obj_index_name);
        // Strikes from the copy, since the loop is still walking through objects.
        if (met) cross_off(left, requirement);
        all_met &= met;
        required_met &= met || !requirement.is_required;
        may_end |= met && requirement.is_can_end_task;
    }
    if (all_met || (may_end && required_met)) return sd("quest", "complated ALL");

    List names;
    for (const QuestItemData& requirement : left) names.push_back(requirement.quest_bool_name);
    log_as_one_line(names);
}

void obj_quest_controller::on_key_pressed(Key key) {
    if (key != Key::q || !room) return;
    std::vector<const Instance*> room_objects;
    for (const auto& member : room->room_items) {
        if (member.object) room_objects.push_back(member.object);
    }
    quest.check_tasks(room_objects);
}

void obj_quest_controller::on_step() {
    if (!room) destroy_now();
}

void start_room_quests(obj_room_controller& room) {
    // The room is set straight after creation, because on_step destroys a controller that has
    // none.
    instance_create<obj_quest_controller>({}, 0).room = room;
}
