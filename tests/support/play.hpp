#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/driver.hpp"
#include "engine/audio/sound.hpp"
#include "engine/core/color.hpp"
#include "engine/core/journal.hpp"
#include "engine/world/instances.hpp"

class ScratchFolder;
class RefusingDisk;

struct PlaySetup {
    /// At this size a window pixel is a room unit while the camera rests.
    Vec2 size = room_size;
    System system = System::desktop;
    std::string language = "en";
    bool online = true;
    bool pixels = false;
    std::uint64_t seed = 1;
    /// Where the lay-out tool may write.
    std::string project_dir = "";
    /// Wait for the disk as the real game does.
    bool sync_saves = false;
    /// Other shipped files than the game's own.
    std::string data_dir = "";
    /// Draw every frame whole, as a reference for drawing only what changed.
    bool redraws_all = false;
};

/// A game on a fresh save folder, played in plain verbs. Points are window pixels.
/// Plant saves through `storage()` or `plant_hotel` before the first step. One at a time.
class Play {
public:
    explicit Play(PlaySetup setup = {});
    ~Play();

    // Starting

    /// A saved hotel with the tutorial over and a guest in suite 2; `changes` replace its top-level keys.
    void plant_hotel(const Record& changes = {});
    /// Through start-up, until the menu takes touches.
    void reach_menu();
    /// Through the menu and the suite's window, until the floor takes touches. A locked suite is opened for nothing,
    /// with no guest. From another suite it goes home first.
    void enter_suite(int suite = 2);
    /// By the back key, until the menu takes touches.
    void leave_suite();
    /// An empty fitted room with only the touch dispatcher, for trying a kind alone.
    void start_empty();
    /// Quits, and makes a new game on the same saves. It starts at the next step.
    void restart();
    Driver& driver() { return *driver_; }

    // Time

    void step(int frames = 1) { driver_->step(frames); }
    /// False if that did not come about in time.
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition, int most_frames = 900);
    [[nodiscard]] bool wait_for_room(Room room);

    // Fingers and keys. Each verb runs the frames that it takes: one for `press`, `move` and `release`.

    void press(Vec2 at, int pointer = 0);
    void move(Vec2 to, int pointer = 0);
    void release(int pointer = 0);
    void tap(Vec2 at);
    void tap(const Instance& target) { tap(middle_of(target)); }
    /// A tap, and the frames up to a button's click.
    void click(Vec2 at);
    void click(const Instance& button) { click(middle_of(button)); }
    /// Presses, and keeps still for as long as it takes to lift an item.
    void hold(Vec2 at);
    /// Moves a finger that is down, in even steps.
    void slide(Vec2 to, int frames = 6);
    /// `hold`, `slide` and `release`.
    void drag(Vec2 from, Vec2 to);
    void right_click(Vec2 at);
    void hit_key(Key key);
    void hit_key(Key modifier, Key key);

    static Vec2 middle_of(const Instance& instance) { return window_box(instance).centre(); }

    // What happened since the start, or since `forget`

    /// The parameters of the events of that name that were reported with `text` in them.
    std::vector<std::string> events(std::string_view name, std::string_view text = "") const;
    int count_events(std::string_view name, std::string_view text = "") const;
    int count_sounds(Sound sound) const;
    bool has_logged(std::string_view text) const;
    void forget() { *journal() = {}; }

    /// Needs `pixels`.
    Color pixel(Vec2 at) const;

    /// From now on every file whose path holds that text fails to be written, as on a broken disk.
    void refuse_writes(std::string_view path_part);
    /// From now on the file whose path ends so can neither be read nor moved, nor another put in its place, as when the
    /// system holds it.
    void hold_file(std::string_view path_end);
    void let_go_of_files();

private:
    PlaySetup setup_;
    std::unique_ptr<ScratchFolder> saves_;
    std::shared_ptr<RefusingDisk> disk_;
    std::unique_ptr<Driver> driver_;
};
