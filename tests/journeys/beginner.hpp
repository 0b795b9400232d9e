#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/world/instances.hpp"
#include "engine/world/view.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/hints/hands.hpp"
#include "support/play.hpp"

/// A child who knows nothing of the game: it watches the pointing hand, and then does the same with its finger.
class Beginner {
public:
    explicit Beginner(Play& play) : play_(play) {}

    /// False if the hands stop coming, or lead nowhere.
    [[nodiscard]] bool follows_hands_until(Tutorial stage) {
        for (int hint = 0; hint < 80 && tutorial_stage() != stage; ++hint) {
            if (!follows_next_hand(stage)) return false;
        }
        return tutorial_stage() == stage;
    }

    /// Stops waiting for one when the tutorial reaches that stage.
    [[nodiscard]] bool follows_next_hand(Tutorial stage) {
        const auto new_hand = [] {
            return each<PointingHand>().first_where(
                [](const PointingHand& hand) { return hand.alpha <= 0.2 && !hand.is_pressing(); });
        };
        if (!play_.wait_until([&] { return new_hand() || tutorial_stage() == stage; }, seconds(30))) return false;
        if (tutorial_stage() == stage) return true;
        hand_path.clear();
        for (const Vec2 point : new_hand()->gesture()) hand_path.push_back(window_point(*new_hand(), point));
        imitate(watch(new_hand()));
        return true;
    }

    /// Runs in every frame in which it watches a hand.
    std::function<void(const PointingHand&)> on_watching;
    /// Where the last hand that it followed appeared and what it was to pass through, in window pixels.
    std::vector<Vec2> hand_path;

    /// The points of the last hand's path that lie outside the window.
    std::vector<Vec2> hand_path_off_window() const {
        std::vector<Vec2> off;
        std::ranges::copy_if(hand_path, std::back_inserter(off),
                             [](Vec2 point) { return !view().port().contains(point); });
        return off;
    }

private:
    /// Where the hand is down, frame by frame, in window pixels.
    std::vector<Vec2> watch(Ref<PointingHand> hand) {
        std::vector<Vec2> trail;
        for (; hand; play_.step()) {
            if (on_watching) on_watching(*hand);
            if (hand->is_pressing() || !trail.empty()) trail.push_back(window_position(*hand));
            if (!hand->is_pressing() && !trail.empty()) return trail;
        }
        return {};
    }

    /// No finger reaches beyond the screen.
    void imitate(const std::vector<Vec2>& trail) {
        const Rect screen = view().port();
        if (trail.empty() || !screen.contains(trail.front())) return;
        if (Rect::around(trail).size() == Vec2()) return play_.tap(trail.front());
        play_.press(trail.front());
        for (const Vec2 point : trail) play_.move(screen.nearest_to(point));
        play_.release();
    }

    Play& play_;
};
