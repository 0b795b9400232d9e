/*
 * Plays a full hotel by script and times what a player would feel: entering suites, looking
 * around, dropping items, using the tablet and painting. FullHotel plants the saved state, reaches
 * the menu and offers the timed actions; the trials below string them together and report the
 * figures. Trials that need the fullest suite find it first in a hotel without pixels, which is
 * gone before they build their own.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "game/trials.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/paint.hpp"
#include "items/upcalls.hpp"
#include "support/decorating.hpp"
#include "yardstick/figures.hpp"
#include "yardstick/scene.hpp"

namespace {

constexpr Vec2 tablet_button{40, 515};
constexpr Vec2 paint_blob{155, 281};
constexpr Vec2 painted_part_middle{400, 287};

constexpr int crowded_suite = 2;
constexpr std::string_view crowding_toy = "prefabs/paks/toys/item_toy_04.json";

// The text completes the sentence in the message. A trial that can't go on thus ends with an error
// rather than a misleading figure.
void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("The trial could not " + what);
}

Vec2 pixel_in_view(Vec2 from_corner) {
    // Worked out from the camera at the time of the call, so a point must be asked for again after
    // the view has scrolled.
    return view().room_to_window(view().camera.corner() + from_corner);
}

// Copies the numbers out, so a caller can scroll and step the game while it goes through them.
std::vector<double> room_middles() {
    std::vector<double> middles;
    for (const obj_room_controller& room : each<obj_room_controller>()) middles.push_back(room.x);
    return middles;
}

/// Every suite is open and has its guest, and the day outlasts the trial.
class FullHotel : public Play {
public:
    explicit FullHotel(bool pixels) : Play({.size = scene::window, .pixels = pixels, .sync_saves = true}) {
        Record hotel{{"day_timer", seconds(1000)}};
        for (int suite = 0; suite < room_cnt; ++suite) {
            hotel.set(suite_key(suite), Record{{"locked", false}, {"pers", suite}});
        }
        // The record has to be in place before the menu is reached, as the menu is to open on this
        // hotel.
        plant_hotel(hotel);
        reach_menu();
    }

    double next_frame() {
        return time_of([&] { step(); });
    }
    double usual_frame() {
        // Plays fifty frames of the game, of which the last 45 are timed.
        return usual_time_of([&] { step(); });
    }

    /// In the room where frames take longest.
    double usual_frame_of_suite() {
        double slowest = 0;
        for (const double x : room_middles()) {
            scroll_to(*this, x);
            // The largest of the rooms' medians, so one stray slow frame doesn't decide it.
            slowest = std::max(slowest, usual_frame());
        }
        return slowest;
    }

    /// From the tap on its window until it takes touches.
    double longest_frame_entering(int suite) {
        // Taken while the menu is still there, since its windows are looked up through it.
        const Vec2 window = view().room_to_window(the<obj_menu_hotel>()->window(suite).centre());
        double longest = time_of([&] { press(window); });
        longest = std::max(longest, time_of([&] { release(); }));
        // Reaching the room is not enough: the screen lock must be gone as well. The frames waited
        // through all count towards the longest.
        for (int frame = 0; !in_room(rm_debug_house_loading) || is_screen_locked(); ++frame) {
            require(frame < seconds(10), "enter a suite");
            longest = std::max(longest, next_frame());
        }
        return longest;
    }

    /// Lifts an item and lets it fall. Gives the time of the frame that saves its room.
    double frame_saving_drop(const obj_item& item) {
        const Vec2 grip = scroll_into_view(*this, item);
        hold(grip);
        slide(grip - Vec2{0, 40});
        // An earlier "Room saved!" must not pass for the one that this drop causes.
        forget();
        input().set_button(0, MouseButton::left, false);
        for (int frame = 0; frame < seconds(3); ++frame) {
            // Which frame saves is known only afterwards from the log, so each one is timed and
            // the time is kept only if the line has appeared.
            const double time = next_frame();
            if (!has_logged("Room saved!")) continue;
            // Gives the room another second to settle before the caller lifts the item again.
            step(seconds(1));
            return time;
        }
        throw std::runtime_error("The dropped item was never saved");
    }

    void open_tablet() {
        tap(pixel_in_view(tablet_button));
        step(2);
        // Waits for the opening to end, or its frames would be mixed into the figures taken next.
        require(wait_until([] { return decor_tablet()->is_open && !is_any_tablet_busy(); }), "open the tablet");
    }

    // Opens the painting screen through the item's paint action, picks a paint and then holds the
    // button down while the pointer moves. The button is still down on return.
    double frame_with_stroke(const obj_item& furniture) {
        choose_action(*this, furniture, callPaint);
        step(seconds(1.5));
        require(the<obj_paint_controller>() != nullptr, "start painting");
        click(pixel_in_view(paint_blob));
        press(pixel_in_view(painted_part_middle));
        int strokes = 0;
        // Each frame jumps to another point at distance 100 from the middle: angle 70, then 140,
        // then 210. The pointer never rests, so each frame has a new stretch to paint.
        return usual_time_of([&] { move(pixel_in_view(painted_part_middle + rotated({100, 0}, 70 * ++strokes))); });
    }
};

// Visits the suites in order, so an index in the counts is a suite's number. On a tie the first
// one wins: counts of 12, 30 and 30 give suite 1.
int fullest_suite() {
    FullHotel hotel(false);
    std::vector<int> item_counts;
    for (int suite = 0; suite < room_cnt; ++suite) {
        hotel.enter_suite(suite);
        item_counts.push_back(each<obj_item>().count());
    }
    return static_cast<int>(std::ranges::max_element(item_counts) - item_counts.begin());
}

obj_item& any_item(const std::string& sort) {
    // The first item whose data path contains the given text.
    obj_item* found =
        each<obj_item>().first_where([&](const obj_item& item) { return contains(item.data.path(), sort); });
    require(found != nullptr, "find any " + sort);
    return *found;
}

obj_item& paintable_item() {
    obj_item* found =
        each<obj_item>().first_where([](const obj_item& item) { return !item.data.paint_info().item().empty(); });
    require(found != nullptr, "find anything to paint");
    return *found;
}

/// Strews that many more toys over the floor of the room's file.
void crowd_room(const std::string& path, int extra_items) {
    Record room = get_prefab_data(path);
    List items = room.list("items");
    for (int toy = 0; toy < extra_items; ++toy) {
        // Toy 0 lies at x -600, toy 1 at -593, and toy 172 wraps round to -596, since 1204 % 1200
        // is 4. So x stays within -600 to 599 and y within 175 to 224, and spots repeat after 1200
        // toys.
        items.push_back(Record{{"item_path", crowding_toy}, {"x", -600 + toy * 7 % 1200}, {"y", 175 + toy % 50}});
    }
    room.set("items", items);
    require(storage().write(path, to_json(room)), "crowd a room");
}

}  // namespace

void enter_crowded_suite(int extra_items) {
    FullHotel hotel(false);
    hotel.enter_suite(crowded_suite);
    const std::string path = the<obj_room_controller>()->path_to_file;
    // The first visit only tells where the room's file is. The suite is left before the file is
    // changed, so that the timed visit has to load the toys.
    hotel.leave_suite();
    crowd_room(path, extra_items);
    const double took = time_of([&] { hotel.enter_suite(crowded_suite); });
    // Strictly more, because the room has items of its own besides the toys.
    require(each<obj_item>().count() > extra_items, "bring every toy in");
    report(fmt::format("entering_{}", extra_items), took / 1000);
}

void plant_full_hotel(const std::string& save_dir) {
    const int suite = fullest_suite();
    FullHotel hotel(false);
    const Vec2 window = view().room_to_window(the<obj_menu_hotel>()->window(suite).centre());
    // Writes still pending would be missing from the copy.
    require(storage().flush(), "save the hotel");
    std::filesystem::copy(storage().save_folder(), save_dir, std::filesystem::copy_options::recursive);
    fmt::print("{:.0f} {:.0f}\n", window.x, window.y);
}

void tour_hotel() {
    FullHotel hotel(true);
    double longest = 0;
    for (int suite = 0; suite < room_cnt; ++suite) {
        longest = std::max(longest, hotel.longest_frame_entering(suite));
        // Only looks through the rooms; these frames are not part of the entering figure.
        for (const double x : room_middles()) scroll_to(hotel, x);
        hotel.open_tablet();
        put_decor_tablet_away();
        hotel.step(seconds(1.5));
        hotel.leave_suite();
    }
    report("entering_frame", longest);
    report("menu_frame", hotel.usual_frame());
    // Comes last, so that the peak covers the whole tour.
    report_peak_memory("memory");
}

void play_fullest_suite() {
    const int suite = fullest_suite();
    FullHotel hotel(true);
    hotel.enter_suite(suite);
    report("suite_frame", hotel.usual_frame_of_suite());

    scroll_into_view(hotel, any_item("watering"));
    report("ordinary_frame", hotel.usual_frame());
    std::vector<double> drops(5);
    // The item is looked up afresh for each drop. The median of five is the third slowest.
    for (double& time : drops) time = hotel.frame_saving_drop(any_item("watering"));
    report("saving_frame", median(drops));

    hotel.open_tablet();
    report("tablet_frame", hotel.usual_frame());
    put_decor_tablet_away();
    hotel.step(seconds(1.5));

    // Comes last because it leaves the button pressed.
    report("stroke_frame", hotel.frame_with_stroke(paintable_item()));
}

void step_fullest_suite() {
    constexpr int frames = seconds(60);
    const int suite = fullest_suite();
    FullHotel hotel(false);
    hotel.enter_suite(suite);
    // One long stretch divided by its frames gives the mean, so slow frames count here, unlike in
    // a median.
    report("logic_frame", time_of([&] { hotel.step(frames); }) / frames);
}
