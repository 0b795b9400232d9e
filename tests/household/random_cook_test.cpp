/*
 * Lets a cook make up to 300 random gestures in the kitchen and checks after each one that no
 * device is lost and no food doubled. RestlessCook chooses the gestures, often starting one before
 * the last has played out. After every twentieth gesture the game runs on for six seconds, and
 * then no cookware may still be moving, busy or wrongly marked as holding something. The seed is
 * fixed, so the same choices come up on each run.
 */
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "framework/upcalls.hpp"
#include "items/rewards.hpp"
#include "support/housekeeper.hpp"

namespace {

// Goes by the prefab's folder, which takes in food as well as devices; move_something tells the
// two apart by "/food/".
bool is_cookware(const obj_item& item) {
    return item.data.path().starts_with("prefabs/interacts/");
}

/// Does one thing after another at random, and seldom waits for it to finish.
class RestlessCook : public Cook {
public:
    // Begins with a cut loaf and a swung fridge door, so that there is loose bread and fridge food
    // within reach from the first gesture.
    explicit RestlessCook(std::uint64_t seed) : random_(seed) {
        slice_loaf();
        swing_door(fridge(), 1);
    }

    // The low numbers are the rare events, and everything from 6 up, by far the largest share,
    // moves an item.
    void do_something() {
        remove_return_box();
        const int choice = random_.integer(0, 39);
        if (choice == 0) {
            come_back();
            tap_door(fridge(), 1);
        } else if (choice == 1) {
            reward_video_resore_foods();
        } else if (choice < 4) {
            // 2 gives door 0 and 3 gives door 1.
            tap_door(fridge(), choice % 2);
        } else if (choice < 6) {
            poke(find_item("item_stove"));
        } else {
            move_something();
        }
        // Two of the four entries are 0, so about half the time the next gesture follows with no
        // steps between.
        step(random_.pick({0, 0, 5, 30}));
        close_popups();
    }

private:
    // Chooses among cookware less than 700 from the fridge, and returns null when nothing suits.
    obj_item* pick(const std::function<bool(obj_item&)>& suits) {
        const double middle = fridge().x;
        const std::vector<obj_item*> found = each<obj_item>().where(
            [&](obj_item& item) { return std::abs(item.x - middle) < 700 && is_cookware(item) && suits(item); });
        return found.empty() ? nullptr : random_.pick(found);
    }

    void move_something() {
        const bool wants_food = random_.chance(0.7);
        // Looks for food seven times in ten and otherwise only for things that are not food. If
        // there is none, the gesture does nothing.
        const obj_item* wanted = pick([&](obj_item& item) {
            return item.mt_enable && !item.check_parent_doors_closed() &&
                   wants_food == contains(item.data.path(), "/food/");
        });
        if (!wanted) return;
        const Rect box = wanted->box();
        scroll_to(*this, box.centre().x);
        // Grabs off the centre: for a box 100 high, y lies between 30 less and 10 more than the
        // middle.
        hold(view().room_to_window(box.centre() + Vec2{0, random_.real(-0.3, 0.1) * box.height()}));

        // The hold may catch another item than the wanted one, or nothing, so what is in the hand
        // is asked for again.
        if (const obj_item* held = drag_id()) {
            Ref<obj_item> target = pick([&](obj_item& item) { return item.check_can_interact(*held); });
            // Now and then ignores what the held item fits, so that refused drops are tried too.
            if (!target || random_.chance(0.3)) target = pick([](obj_item&) { return true; });
            carry_to(target->item_box().centre());
            // The Ref turns empty if the target was destroyed on the way. This path lets go of the
            // item itself, hence the early return.
            if (target && random_.chance(0.3)) return release_while_pressing(*target, random_.integer(0, 7));
        }
        release();
    }

    Random random_;
};

void expect_nothing_doubled_or_lost() {
    for (const char* kind :
         {"obj_item_interact_pan", "obj_item_interact_knife", "obj_item_interact_slicer", "obj_interact_test_toaster",
          "obj_item_interact_bread_pack", "obj_item_interact_eggs_pack"}) {
        EXPECT_EQ(each(Kind::named(kind)).count(), 1) << kind;
    }
    // Raw and cooked are two states of one piece of chicken, so they share a limit. These are
    // upper limits, since food may also be gone for the moment.
    EXPECT_LE(Cook::count("item_chicken_raw") + Cook::count("item_chicken_coocked"), 1);
    EXPECT_LE(Cook::count("item_sausage"), 1);
    EXPECT_LE(Cook::count("item_item_bread_fill") + Cook::count("item_bread_pack_6"), 1);
    // Counts eggs, not objects: a box of one and a loose egg make 2, while a box of two and a
    // loose egg make 3 and fail.
    EXPECT_LE(Cook::count("item_egg_png") + Cook::count("item_egg_pack_1") + 2 * Cook::count("item_egg_pack_2"), 2);
}

void expect_everything_free() {
    for (const obj_item& item : each<obj_item>()) {
        const std::string path = item.data.path();
        if (!is_cookware(item)) continue;
        EXPECT_TRUE(item.is_at_rest()) << path;
        EXPECT_TRUE(!item.is_busy_variable || contains(path, "egg_anim")) << path;
        // Whatever claims to hold something must have a child to show for it; only items under
        // "/pan_/" may hold without one.
        EXPECT_TRUE(!item.is_hold_some || !item.children().empty() || contains(path, "/pan_/")) << path;
    }
}

}  // namespace

TEST(Cooking, NoOrderOfGesturesDoublesFoodLosesADeviceOrLeavesAnythingBusy) {
    RestlessCook cook(1);
    // Stops at the first failure, because later gestures would only add errors that follow from
    // it.
    for (int gesture = 1; gesture <= 300 && !HasFailure(); ++gesture) {
        SCOPED_TRACE(gesture);
        cook.do_something();
        expect_nothing_doubled_or_lost();
        if (gesture % 20 != 0) continue;
        cook.step(seconds(6));
        expect_everything_free();
    }
}
