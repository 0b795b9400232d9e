#pragma once

#include <string_view>

#include "dialogs/online/banner_glow.hpp"
#include "engine/world/instances.hpp"

/// The one instance that talks to the ad service: the menu's banner, interstitials and rewarded videos.
class mediation : public Instance {
public:
    /// Gets user event `cb_ev`, in place of its own alarm 0, when an interstitial has ended or failed to show.
    Ref<Instance> cb_obj;
    int cb_ev = 0;

    /// Shows one only if the cool-down and the first launch's rules allow it.
    void request_interstitial();
    /// Whether one is loaded and the cool-down is over. If none is loaded, it will be soon.
    bool prepare_interstitial();
    /// Its end pays the pending reward. Does nothing while no video is ready.
    void request_rewarded_video();
    void set_banner_visible(bool shown);
    void recheck_banner();

    void on_create() override;
    void on_service_answer(const Record& answer) override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_room_end() override;
    void on_draw_gui() override;

private:
    bool is_interstitial_allowed() const;
    void end_interstitial();
    void place_banner();

    void hear_of_interstitial(std::string_view action, bool success);
    void hear_of_video(std::string_view action, bool success);
    void hear_of_banner(std::string_view action, bool success);

    /// No cool-down is running.
    bool time_inter = true;
    bool int_load = false;
    /// The service is asked for a ready video whenever this comes round to 0.
    int poll_counter_ = 58;
    /// In display pixels.
    Rect banner_;
    BannerGlow glow_;
};
