#pragma once

#include <fstream>
#include <functional>

#include "drive/driver.hpp"
#include "stress/trials.hpp"

/// A game on a trial's "saves" folder that is played by the driving tool's commands alone. Each is written down before
/// it runs, so the trial's replay.sh repeats everything up to a crash, starting from the saves as they first were.
class RecordedGame {
public:
    /// The trial decides the folders, the seed and the profile.
    explicit RecordedGame(Trial trial, EngineConfig config = {});

    /// Called after every frame.
    std::function<void()> watch;

    void send(const std::string& command);
    void step(int frames = 1);
    /// False if that did not come about in time.
    bool wait_until(const std::function<bool()>& condition, int most_frames);

    /// Quits, and makes a new game on the same saves.
    void relaunch();
    bool is_running() const { return driver_->is_running(); }
    int frames() const { return frames_; }

private:
    void launch();

    Trial trial_;
    EngineConfig config_;
    std::ofstream script_;
    std::unique_ptr<Driver> driver_;
    int frames_ = 0;
};

inline std::filesystem::path saves_of(const Trial& trial) {
    return trial.folder / "saves";
}
