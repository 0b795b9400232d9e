#pragma once

#include "engine/world/instances.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/wishes/wishes.hpp"

/// Runs the wishes of the suite on screen: chooses and shows them, and judges what the player does about them.
/// It also keeps the tutorial's place, and rings for its script.
class obj_scenario_controller : public Instance {
public:
    /// Looks at the suite's wish. It repeats by itself only once the tutorial is over.
    static constexpr int poll_alarm = 1;
    /// Runs `run_tutorial_step`.
    static constexpr int tutorial_alarm = 10;

    /// The wish that is being shown.
    std::optional<Wish> active_wish;
    /// The skins that are a close answer to a skin wish. They are known only in the visit that chose the wish.
    std::vector<std::string> close_skins;
    /// The step within the tutorial's stage.
    int stage_ftue = 0;
    /// Frames for which the present step has waited for the view to come to rest and the guest into the window.
    int hand_delay = 0;

    /// True when the action answered the wish, rightly or closely. `color` is that of a painting.
    bool check_scen(WishType type, std::string_view name, int color = -1);
    /// Drops the wish, and has the suite wish for something else.
    void change_wish();

    void start_ftue();
    void next_ftue();

    void on_create() override;
    void on_alarm(int index) override;
    void on_key_pressed(Key key) override;
    /// The camera, which is older, has fitted the view to the window by then.
    void on_window_resize() override;

private:
    enum class Verdict { none, close, right };

    void poll();
    std::optional<Wish> scenario_select();
    void start_scen(const Wish& wish);
    Verdict judge(WishType type, std::string_view name, int color) const;
    void end_wish();
};
