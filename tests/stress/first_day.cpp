#include <fmt/core.h>

#include <set>

#include "engine/world/view.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/button.hpp"
#include "guests/hints/hands.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"
#include "stress/errands.hpp"
#include "stress/proofs.hpp"

namespace {

constexpr Vec2 shapes[]{{1280, 720}, {1024, 768}, {1560, 720}};
/// A child who does as the hand shows gets on faster than this, and a hand comes back sooner.
constexpr int most_frames_without_progress = 3000;
constexpr int most_frames_without_hand = 900;

/// It has moved on when any of this changes.
struct Progress {
    std::string room;
    Tutorial stage = Tutorial::menu;
    int step = 0;

    bool operator==(const Progress&) const = default;
    static Progress now() { return {std::string(current_room().name), tutorial_stage(), tutorial_step()}; }
};

/// A first day from a fresh save, by a child who mostly does what the hand shows. Now and then it touches something
/// else, hits the back key, turns the device, or has the game killed, and then starts again on the same save.
class FirstDay {
public:
    FirstDay(RecordedGame& game, std::uint64_t seed, Vec2 shape) : game_(game), chance_(seed), shape_(shape) {
        game_.watch = [this] { watch(); };
    }

    /// False if the day did not end in time.
    bool play(int most_frames) {
        while (game_.frames() < most_frames && !(tutorial_over() && in_room(rm_menu))) {
            take_a_turn();
            if (game_.is_running()) continue;
            ++restarts_;
            game_.relaunch();
            forget_the_wait();
        }
        return tutorial_over();
    }

    int restarts() const { return restarts_; }
    int hands() const { return hands_; }
    int hands_off_window() const { return hands_off_window_; }
    int strokes_after_accepting() const { return strokes_after_accepting_; }
    int late_taps() const { return late_taps_; }
    const std::string& first_hand_off_window() const { return first_hand_off_window_; }

private:
    void take_a_turn() {
        if (is_popup_open()) return answer_prompt();
        const double roll = chance_.real(0, 1);
        if (roll < 0.8) {
            follow_the_hand();
        } else if (roll < 0.88) {
            stray_touch();
        } else if (roll < 0.92) {
            game_.send("key-down Backspace");
            game_.send("key-up Backspace");
            game_.step();
        } else if (roll < 0.95) {
            shape_ = chance_.pick(shapes);
            game_.send(fmt::format("resize {} {}", shape_.x, shape_.y));
            game_.step();
        } else if (roll < 0.96) {
            game_.step(chance_.integer(0, 120));
            ++restarts_;
            game_.relaunch();
            game_.send(fmt::format("resize {} {}", shape_.x, shape_.y));
            forget_the_wait();
        } else {
            game_.step(chance_.integer(1, 300));
        }
    }

    /// Mostly as shown; but now and then what the hand carried is let go of somewhere else, or a button is pressed
    /// soon after, before the next hand.
    void follow_the_hand() {
        std::optional<Gesture> shown = watch_the_hand(game_, most_frames_without_hand);
        if (!shown || shown->trail.empty() || !view().port().contains(shown->trail.front())) return;
        const double whim = chance_.real(0, 1);
        if (whim < 0.1 && shown->trail.size() > 1) shown = Gesture::hold(shown->trail.front()).slide(anywhere(), 10);
        if (is_tutorial_at(Tutorial::paint, paint_step::accept) && chance_.chance(0.5)) {
            accept_while_painting(*shown);
        } else {
            Finger(game_, 0).perform(*shown);
        }
        if (chance_.chance(0.3)) tap_as_screens_close();
        if (whim < 0.9) return;
        game_.step(chance_.integer(0, 150));
        if (const std::optional<Aim> aim = aim_at_any(touchable(Kind::of<BouncingTarget>()), chance_)) {
            Finger(game_, 0).perform(Gesture::tap(aim->at));
        }
    }

    /// A second finger paints the finished part before, during and after the tick, until the screen has gone.
    void accept_while_painting(const Gesture& tick) {
        const obj_paint_controller* screen = the<obj_paint_controller>();
        if (!screen) return Finger(game_, 0).perform(tick);
        ++strokes_after_accepting_;
        const Vec2 middle = view().interface_to_window(screen->position() + obj_paint_controller::pos_draw);
        Gesture strokes = Gesture::hold(middle);
        for (int stroke = 0; stroke < 20; ++stroke)
            strokes.slide(middle + Vec2{chance_.real(-150, 150), chance_.real(-60, 60)}, 3);
        Finger painter(game_, 1);
        painter.begin(strokes);
        Finger accepter(game_, 0);
        const int delay = chance_.integer(0, 20);
        for (int frame = 0; painter.is_busy() && game_.is_running(); ++frame) {
            if (frame == delay) accepter.begin(tick);
            painter.advance();
            if (frame >= delay) accepter.advance();
            game_.step();
        }
        for (; accepter.is_busy() && game_.is_running(); game_.step()) accepter.advance();
    }

    /// Taps every other frame for a while, so that some land as a screen that the hand's gesture closed slides away.
    void tap_as_screens_close() {
        ++late_taps_;
        for (int frame = chance_.integer(10, 60); frame > 0 && game_.is_running(); frame -= 2) {
            const std::optional<Aim> aim = aim_at_any(touchable(Kind::of<mtObj>()), chance_);
            Finger(game_, 0).perform(Gesture::tap(aim && chance_.chance(0.8) ? aim->at : anywhere()));
        }
    }

    /// Yes, no, or the cross, after a while: a yes to the question of quitting ends the game.
    void answer_prompt() {
        game_.step(chance_.integer(10, 600));
        const std::optional<Aim> aim = aim_at_any(touchable(Kind::of<BouncingTarget>()), chance_);
        Finger(game_, 0).perform(Gesture::tap(aim ? aim->at : view().port().centre()));
        game_.step(20);
    }

    /// Anything that takes touches, tapped, held or dragged anywhere, or a point anywhere.
    void stray_touch() {
        Vec2 at = anywhere();
        if (chance_.chance(0.7)) {
            if (const std::optional<Aim> aim = aim_at_any(touchable(Kind::of<mtObj>()), chance_)) at = aim->at;
        }
        const double roll = chance_.real(0, 1);
        Gesture gesture = roll < 0.4 ? Gesture::tap(at) : Gesture::hold(at);
        if (roll > 0.7) gesture.slide(anywhere(), chance_.integer(3, 20));
        Finger(game_, 0).perform(gesture);
        game_.step(chance_.integer(1, 30));
    }

    Vec2 anywhere() {
        const Rect port = view().port();
        return {chance_.real(port.left, port.right), chance_.real(port.top, port.bottom)};
    }

    void watch() {
        if (tutorial_over()) return;
        bool is_hand_shown = false;
        for (const PointingHand& hand : each<PointingHand>()) {
            is_hand_shown = true;
            if (!seen_hands_.insert(hand.handle().id).second) continue;
            ++hands_;
            note_path_off_window(hand);
            ensure(!is_popup_open(), "A hand shows behind a prompt " + where());
        }
        const bool may_wait =
            is_popup_open() || the<obj_menu_transition>() || !(in_room(rm_menu) || in_room(rm_debug_house_loading));
        frames_without_hand_ = is_hand_shown || may_wait ? 0 : frames_without_hand_ + 1;
        ensure(frames_without_hand_ < most_frames_without_hand, "No hand comes " + where());

        const Progress now = Progress::now();
        frames_without_progress_ = now == progress_ && !is_popup_open() ? frames_without_progress_ + 1 : 0;
        progress_ = now;
        ensure(frames_without_progress_ < most_frames_without_progress, "The child gets no further " + where());
    }

    /// A finger cannot follow a hand beyond the screen's edge.
    void note_path_off_window(const PointingHand& hand) {
        for (const Vec2 point : hand.gesture()) {
            const Vec2 at = window_point(hand, point);
            if (view().port().contains(at)) continue;
            if (hands_off_window_++ == 0) {
                first_hand_off_window_ = fmt::format("at ({:.0f}, {:.0f}) {}", at.x, at.y, where());
            }
            return;
        }
    }

    /// After a restart, whose instances are numbered anew.
    void forget_the_wait() {
        frames_without_hand_ = 0;
        frames_without_progress_ = 0;
        seen_hands_.clear();
    }

    std::string where() const {
        return fmt::format("in {} at stage {}, step {}, at {}x{}", current_room().name,
                           static_cast<int>(tutorial_stage()), tutorial_step(), shape_.x, shape_.y);
    }

    RecordedGame& game_;
    Random chance_;
    Vec2 shape_;
    Progress progress_;
    int frames_without_progress_ = 0;
    int frames_without_hand_ = 0;
    std::set<std::uint32_t> seen_hands_;
    int hands_ = 0;
    int strokes_after_accepting_ = 0;
    int late_taps_ = 0;
    int hands_off_window_ = 0;
    std::string first_hand_off_window_;
    int restarts_ = 0;
};

/// Trials take turns at the three systems, and every nine cover each system at each shape.
Record play_first_day(const Trial& trial) {
    const Vec2 shape = shapes[trial.number / 3 % std::size(shapes)];
    RecordedGame game(trial, {.window_size = shape});
    FirstDay day(game, trial.number, shape);
    ensure(day.play(seconds(60 * 60)), "The first day does not end within an hour");
    ensure(day.hands_off_window() == 0, fmt::format("{} hands' paths leave the window, the first {}",
                                                    day.hands_off_window(), day.first_hand_off_window()));
    return {{"days", 1},
            {"frames", game.frames()},
            {"restarts", day.restarts()},
            {"hands", day.hands()},
            {"strokes_after_accepting", day.strokes_after_accepting()},
            {"late_taps", day.late_taps()}};
}

}  // namespace

void prove_the_first_day(Trials& trials, Length length) {
    trials.run("first-day", length == Length::full ? 20'007 : 3, play_first_day);
}
