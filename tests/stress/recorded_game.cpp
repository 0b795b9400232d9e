/*
 * Plays a game through text commands and writes each one to a launch script before running it.
 * Each launch opens a new script and adds a line to replay.sh that feeds it to the driving tool,
 * so the scripts run again in order on a copy of the planted saves. Frames are stepped singly,
 * which lets the hang timer, the watcher and the journal be dealt with around each.
 */
#include "stress/recorded_game.hpp"

#include <fmt/core.h>

#include "drive/commands.hpp"
#include "engine/core/journal.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::pair<System, const char*> profiles[]{
    {System::desktop, "desktop"}, {System::android, "android"}, {System::ios, "ios"}};

const auto& profile_of(const Trial& trial) {
    return profiles[trial.number % std::size(profiles)];
}

void begin_replay(const Trial& trial) {
    fs::create_directories(saves_of(trial));
    fs::copy(saves_of(trial), trial.folder / "planted", fs::copy_options::recursive);
    std::ofstream(trial.folder / "replay.sh")
        << "set -e\ncd \"$(dirname \"$0\")\"\nrm -rf replayed\ncp -r planted replayed\n";
}

// Scripts of earlier launches are kept, because replay.sh names each of them.
fs::path unused_script(const Trial& trial) {
    for (int launch = 1;; ++launch) {
        const fs::path file = trial.folder / fmt::format("launch-{}.txt", launch);
        if (!fs::exists(file)) return file;
    }
}

}  // namespace

RecordedGame::RecordedGame(Trial trial, EngineConfig config) : trial_(std::move(trial)), config_(std::move(config)) {
    config_.data_dir = DATA_DIR;
    config_.save_dir = saves_of(trial_);
    config_.system = profile_of(trial_).first;
    config_.seed = trial_.number;
    // A disk of the trial's own decides for itself what syncing means.
    config_.sync_saves = config_.disk != nullptr;
    // A second game on the same trial must not overwrite the planted saves or the lines already
    // there.
    if (!fs::exists(trial_.folder / "replay.sh")) begin_replay(trial_);
    launch();
}

void RecordedGame::launch() {
    const fs::path script = unused_script(trial_);
    script_ = std::ofstream(script);
    std::ofstream(trial_.folder / "replay.sh", std::ios::app) << fmt::format(
        "'{}' --save-dir replayed --seed {} --system {} --size {}x{} {}< {} > answers.txt\n",
        (config_.data_dir.parent_path() / "bramlecote-drive").string(), config_.seed, profile_of(trial_).second,
        config_.window_size.x, config_.window_size.y, config_.pixels ? "" : "--no-pixels ", script.filename().string());
    driver_ = std::make_unique<Driver>(config_);
}

void RecordedGame::relaunch() {
    // Assigning the new driver directly would build it while the old one still lived on the same
    // saves.
    driver_.reset();
    launch();
}

void RecordedGame::send(const std::string& command) {
    // The flush gets the command into the file even if running it kills the process.
    script_ << command << std::endl;
    const Record answer = run_command(*driver_, command);
    if (!answer.flag("ok")) throw std::runtime_error(command + ": " + answer.text("error"));
}

void RecordedGame::step(int frames) {
    for (int frame = 0; frame < frames && is_running(); ++frame, ++frames_) {
        note_progress();
        send("step 1");
        if (watch) watch();
        *journal() = {};
    }
}

bool RecordedGame::wait_until(const std::function<bool()>& condition, int most_frames) {
    for (int frame = 0; frame < most_frames && !condition(); ++frame) step();
    return condition();
}
