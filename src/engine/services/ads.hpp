#pragma once

#include <array>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/storage/record.hpp"

/// What an ad network knows the game by.
struct AdAccount {
    std::string_view app_key;
    int flag = 1;
    std::array<std::string_view, 3> unit_ids;
};

/// Answers `{"id":"ads","type":T,"action":A,"sta":1 or 0}`, where T is "banner", "inter" or "reward", and A is
/// "load", "show", "congrat" (watched to the end), "close" or "click".
///
/// The stand-in has no banner or interstitial to give; its rewarded video is always ready and completes at once.
class Ads {
public:
    static constexpr std::string_view answer_id = "ads";
    static Record answer(std::string_view type, std::string_view action, bool success);

    virtual ~Ads() = default;

    virtual void start(const AdAccount&) {}

    virtual void add_banner();
    virtual bool has_banner() const { return false; }
    /// In display pixels.
    virtual Vec2 banner_size() const { return {320, 50}; }
    /// In the network's own codes: (1, 5) is the bottom right corner.
    virtual void set_banner_position(int /*across*/, int /*down*/) {}
    virtual void set_banner_visible(bool) {}
    virtual bool is_banner_on_display() const { return false; }

    virtual void load_interstitial();
    virtual void show_interstitial();

    virtual bool is_rewarded_video_ready() const { return true; }
    virtual void show_rewarded_video();
};
