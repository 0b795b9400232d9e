#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/links.hpp"
#include "engine/services/prompts/scripted_prompts.hpp"
#include "engine/services/store.hpp"
#include "engine/services/voice_packs.hpp"
#include "engine/storage/record.hpp"

struct EngineConfig;

/// What the game knows of the machine it runs on.
struct Device {
    /// Two letters.
    std::string language;
    bool online = true;
    /// Pixels to a point. Touches already arrive in pixels.
    double scale_factor = 1;
    /// The name by which a store knows the game.
    std::string package_id = "org.bramlecote.game";

    static void keep_awake(bool awake);
};

/// Everything outside the game. Each service's class is also its local stand-in, which needs no network;
/// a test or a port overrides what it must: `services().ads = std::make_unique<FilledAds>();`
///
/// A service answers on a later frame with a record whose "id" says what it is. Each header gives its own shapes,
/// and on Android the first frame brings `{"id":"assets_copy"}`: the shipped files are in place.
class Services {
public:
    explicit Services(const EngineConfig& config);

    Device device;
    std::unique_ptr<Ads> ads = std::make_unique<Ads>();
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
    std::unique_ptr<RemoteValues> remote_values = std::make_unique<RemoteValues>();
    std::unique_ptr<Promotion> promotion = std::make_unique<Promotion>();
    std::unique_ptr<Updates> updates = std::make_unique<Updates>();
    std::unique_ptr<VoicePacks> voice_packs = std::make_unique<VoicePacks>();
    std::unique_ptr<Links> links = std::make_unique<Links>();

    /// Drawn in the window; in a game that keeps a journal, `scripted_prompts`.
    Prompts& prompts() { return drawn_prompts_ ? *drawn_prompts_ : scripted_prompts; }
    ScriptedPrompts scripted_prompts;

    void deliver(Record answer);
    /// Call it once a frame before any handler, so that no answer comes in the frame that asked for it.
    std::vector<Record> take_answers();

    /// Once a frame, after `Input::begin_frame` and before the game looks at the input.
    void update();
    /// Once a frame, after `Graphics::end_frame`: lays toasts and open boxes over the finished picture.
    void draw() { prompts().draw(); }

private:
    std::unique_ptr<Prompts> drawn_prompts_;
    std::vector<Record> answers_;
};

Services& services();

inline Prompts& prompts() {
    return services().prompts();
}
