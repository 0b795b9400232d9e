/*
 * Runs a whole game for a test and plays it through the engine's input state. One driver runs the
 * game, on a scratch save folder and a disk that can be told to fail; both outlive the driver, so
 * `restart` brings up a new game on the old saves. The finger and key verbs first change the input
 * and then step frames, because the game sees a change in the frame that follows. The verbs that
 * travel between rooms wait for a condition and throw when it takes too long.
 */
#include "support/play.hpp"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/text.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/world.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/screen/screen.hpp"
#include "framework/touch/dispatcher.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/menu/facade.hpp"
#include "support/scratch_folder.hpp"

/// The real disk, but for the files that it is told to refuse.
class RefusingDisk : public Disk {
public:
    void refuse(std::string_view path_part) {
        const std::lock_guard lock(mutex_);
        refused_.emplace_back(path_part);
    }
    // Matched against the end of a path, whereas `refuse` matches text anywhere in it.
    void hold(std::string_view path_end) {
        const std::lock_guard lock(mutex_);
        held_.emplace_back(path_end);
    }
    void let_go() {
        const std::lock_guard lock(mutex_);
        held_.clear();
    }

    // A refused write reports failure without touching the disk. The held list plays no part here;
    // it acts on reads and renames.
    bool write(const std::string& file, std::string_view bytes) override {
        return !is_refused(file) && Disk::write(file, bytes);
    }
    std::optional<std::string> read_at(int folder, const std::string& name, const std::string& path) override {
        // A held file gives the empty result, whether or not it exists.
        return is_held(path) ? std::nullopt : Disk::read_at(folder, name, path);
    }
    bool rename(const std::string& from, const std::string& to) override {
        // Both ends count: a held file can neither be moved away nor be replaced by another.
        return !is_held(from) && !is_held(to) && Disk::rename(from, to);
    }

private:
    bool is_refused(const std::string& file) {
        const std::lock_guard lock(mutex_);
        return std::ranges::any_of(refused_, [&](const std::string& part) { return contains(file, part); });
    }
    bool is_held(const std::string& file) {
        const std::lock_guard lock(mutex_);
        return std::ranges::any_of(held_, [&](const std::string& end) { return file.ends_with(end); });
    }

    // Guards both lists, so a test can change them while another thread is using the disk.
    std::mutex mutex_;
    std::vector<std::string> refused_;
    std::vector<std::string> held_;
};

// The folder and the disk must exist before `restart`, which hands them to the driver. They are
// also declared before the driver, so on destruction the game goes first and its save folder after
// it.
Play::Play(PlaySetup setup)
    : setup_(std::move(setup)), saves_(std::make_unique<ScratchFolder>()), disk_(std::make_shared<RefusingDisk>()) {
    restart();
}

void Play::refuse_writes(std::string_view path_part) {
    disk_->refuse(path_part);
}

void Play::hold_file(std::string_view path_end) {
    disk_->hold(path_end);
}

void Play::let_go_of_files() {
    disk_->let_go();
}

// Defined here because the header only declares the scratch folder and the disk, and the owning
// pointer to the folder needs the complete type to delete it.
Play::~Play() = default;

void Play::restart() {
    // The old game has to be gone before the new one is built; a plain assignment would build the
    // new one while the old still lived.
    driver_.reset();
    driver_ = std::make_unique<Driver>(EngineConfig{.data_dir = setup_.data_dir.empty() ? DATA_DIR : setup_.data_dir,
                                                    .save_dir = saves_->path(),
                                                    .project_dir = setup_.project_dir,
                                                    .system = setup_.system,
                                                    .window_size = setup_.size,
                                                    .device_language = setup_.language,
                                                    .online = setup_.online,
                                                    .pixels = setup_.pixels,
                                                    .seed = setup_.seed,
                                                    .sync_saves = setup_.sync_saves,
                                                    .disk = disk_});
    graphics().set_redraws_all(setup_.redraws_all);
}

void Play::plant_hotel(const Record& changes) {
    Record hotel{{"FTUE", 0}, {"camera_mode", false}, {"room_2", Record{{"locked", false}, {"pers", 0}}}};
    hotel.merge(changes);
    storage().write_map("hotel_data.json", hotel);
}

void Play::reach_menu() {
    // Being in the menu is not enough: the room swap must be over and the screen unlocked before a
    // touch counts.
    const auto is_ready = [] { return in_room(rm_menu) && !the<obj_swap_room>() && !is_screen_locked(); };
    if (!wait_until(is_ready, seconds(60))) throw std::runtime_error("The menu never came to rest");
}

void Play::enter_suite(int suite) {
    if (in_room(rm_debug_house_loading)) leave_suite();
    reach_menu();
    // Unlocked before the window is touched, so that the tap enters the suite.
    suite_record(suite).set("locked", false);
    obj_menu_hotel& facade = *the<obj_menu_hotel>();
    if (must_buy_second_suite()) {
        // The windows are dead to a rich player, and a test may want to be one.
        facade.choose_room(suite);
    } else {
        tap(view().room_to_window(facade.window(suite).centre()));
    }
    const auto is_ready = [] { return in_room(rm_debug_house_loading) && !is_screen_locked(); };
    if (!wait_until(is_ready, seconds(3))) throw std::runtime_error("The suite was never entered");
}

void Play::leave_suite() {
    hit_key(Key::backspace);
    reach_menu();
}

void Play::start_empty() {
    constexpr Room empty{"rm_empty"};
    // The room has to be known to the world before the driver can start in it, and the dispatcher
    // is created after that, inside the new room.
    world().add_room(empty, setup_view);
    driver_->start_in(empty);
    instance_create<obj_mtPool>();
}

// The condition is tested before each frame and once more at the end, so one that already holds
// costs no frame. On success it is evaluated twice in a row, so it should have no side effects.
bool Play::wait_until(const std::function<bool()>& condition, int most_frames) {
    for (int frame = 0; frame < most_frames && !condition(); ++frame) step();
    return condition();
}

bool Play::wait_for_room(Room room) {
    return wait_until([&] { return in_room(room); });
}

void Play::press(Vec2 at, int pointer) {
    // The pointer is placed before the button goes down, so the press lands at the new point and
    // not at the old one.
    input().move_pointer(pointer, at);
    input().set_button(pointer, MouseButton::left, true);
    step();
}

void Play::move(Vec2 to, int pointer) {
    input().move_pointer(pointer, to);
    step();
}

// Lets go wherever the pointer was last put; move it first to drop something elsewhere.
void Play::release(int pointer) {
    input().set_button(pointer, MouseButton::left, false);
    step();
}

void Play::tap(Vec2 at) {
    press(at);
    release();
}

// Nine frames in all: two for the tap and seven more.
void Play::click(Vec2 at) {
    tap(at);
    step(7);
}

// Seven frames in all with the finger still: one for the press and six more.
void Play::hold(Vec2 at) {
    press(at);
    step(6);
}

void Play::slide(Vec2 to, int frames) {
    const Vec2 from = input().pointer(0).at;
    // Counts from 1, as the finger is already at the start. From x 0 to 60 in 6 frames it visits
    // 10, 20, 30, 40, 50 and 60. The start is read once above, because each move changes the
    // pointer's place.
    for (int frame = 1; frame <= frames; ++frame) move(mix(from, to, static_cast<double>(frame) / frames));
}

void Play::drag(Vec2 from, Vec2 to) {
    hold(from);
    slide(to);
    release();
}

void Play::right_click(Vec2 at) {
    input().move_pointer(0, at);
    // Down and up both come before the first frame, so no frame runs with the button held.
    input().set_button(0, MouseButton::right, true);
    input().set_button(0, MouseButton::right, false);
    step(2);
}

void Play::hit_key(Key key) {
    input().set_key(key, true);
    input().set_key(key, false);
    step(2);
}

void Play::hit_key(Key modifier, Key key) {
    // The modifier is down before the key and stays so for both frames of `hit_key`; the extra
    // frame afterwards shows the game its release.
    input().set_key(modifier, true);
    hit_key(key);
    input().set_key(modifier, false);
    step();
}

std::vector<std::string> Play::events(std::string_view name, std::string_view text) const {
    std::vector<std::string> found;
    for (const Journal::Event& event : journal()->events) {
        // The name must match exactly, while the text may stand anywhere in the parameters.
        if (event.name == name && contains(event.params, text)) found.push_back(event.params);
    }
    return found;
}

int Play::count_events(std::string_view name, std::string_view text) const {
    return static_cast<int>(events(name, text).size());
}

int Play::count_sounds(Sound sound) const {
    return static_cast<int>(std::ranges::count(journal()->sounds, sound.name));
}

bool Play::has_logged(std::string_view text) const {
    return std::ranges::any_of(journal()->debug, [&](const std::string& line) { return contains(line, text); });
}

Color Play::pixel(Vec2 at) const {
    // Reads back the whole window for a single texel, so it is costly in a loop.
    const Bitmap window = graphics().read_window();
    const std::uint8_t* texel = window.at(to_int(at.x), to_int(at.y));
    return {texel[0], texel[1], texel[2]};
}
