#pragma once

#include "engine/world/instance.hpp"

/// What the next video that is watched to its end will grant: `reward_video_data() = {reward_video_coins};`
struct RewardVideoData {
    /// One of the six below; null while nothing is on offer.
    void (*delivery)() = nullptr;
    /// The decor spawner or the skin changer, the icon that was bought, and its place in the list.
    Ref<Instance> spawner;
    Ref<Instance> icon;
    int index = -1;
    /// Where the icon was dropped, on the interface layer.
    Vec2 at;
};

RewardVideoData& reward_video_data();

/// Runs the pending delivery, if there is one.
void deliver_video_reward();

// Each of these ends by clearing `reward_video_data`.
void reward_video_coins();
void reward_video_decor_get();
void reward_video_decor_get_spawn();
void reward_video_skin_get();
void reward_video_change_wish();
void reward_video_resore_foods();

/// An item that keeps some food in stock: a spawner or a pack.
class FoodSource {
public:
    /// Whether any of that food is missing.
    virtual bool can_be_spawned() const = 0;
    /// Restocks if its date allows.
    virtual void spawn() = 0;

protected:
    ~FoodSource() = default;
};
