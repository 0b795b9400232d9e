#include "guests/tutorial/tutorial.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "framework/globals.hpp"
#include "framework/upcalls.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/tutorial/lesson.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/floor/camera.hpp"

namespace {

const Lesson* present_lesson() {
    switch (tutorial_stage()) {
    case Tutorial::fish: return &fish_lesson;
    case Tutorial::paint: return &paint_lesson;
    case Tutorial::skin: return &skin_lesson;
    case Tutorial::wish_list: return &wish_list_lesson;
    case Tutorial::eggs: return &egg_lesson;
    default: return nullptr;
    }
}

/// The hearts come first, as they are what the hand points at while there are any, and the guest last, as it can walk.
Boxes what_to_keep_in_view(const Lesson& lesson, const obj_pers* guest) {
    Boxes boxes;
    for (const obj_heart& heart : each<obj_heart>()) {
        const Vec2 ends[]{heart.position(), heart.landing_place()};
        boxes.push_back(Rect::around(ends));
    }
    std::ranges::copy(lesson.things(), std::back_inserter(boxes));
    // Most hearts come out of the guest, to either side.
    if (guest) boxes.push_back(Rect::centred({guest->tar_x, guest->y}, {2 * RewardBurst::reach, 0}));
    return boxes;
}

/// The guest, and while it voices a wish the cloud with the buttons that hang from it.
Boxes guest_and_its_cloud(const obj_pers& guest) {
    Boxes boxes{guest.box()};
    for (const obj_wish& cloud : each<obj_wish>()) {
        if (!cloud.visible) continue;
        boxes.push_back(cloud.box());
        for (const Instance* button : {Ref<Instance>(cloud.change_btn).get(), Ref<Instance>(cloud.hint_btn).get()}) {
            if (button && !button->is_on_interface() && button->alpha > 0) boxes.push_back(button->box());
        }
    }
    return boxes;
}

/// Once the view has come to rest, a hand points where the thing is, and stays on it; and the child sees the guest
/// whose wish the lesson answers, with its cloud. A guest that is out of the window walks into it.
bool is_ready_for_hand() {
    const camera* view_camera = the<camera>();
    if (view_camera && !view_camera->is_at_rest()) return false;
    obj_pers* guest = the<obj_pers>();
    if (!guest || guest->cur_state == Posture::carried || !the<obj_wish>()) return true;
    // The guest counts also while its cloud is hidden.
    const Boxes boxes = guest_and_its_cloud(*guest);
    const Rect shown = global().view_box();
    const Rect reach = std::accumulate(boxes.begin(), boxes.end(), boxes.front(), joined);
    if (!shown.contains(reach.corner()) || !shown.contains({reach.right, reach.bottom})) {
        guest->keep_within(shown.left + guest->x - reach.left, shown.right - (reach.right - guest->x));
        return false;
    }
    // A cloud that hid while its guest was out of the window shows again once she has walked in.
    for (const obj_wish& cloud : each<obj_wish>()) {
        if (!cloud.visible) return false;
    }
    return true;
}

}  // namespace

void prepare_tutorial_stage(obj_scenario_controller& controller) {
    const Lesson* lesson = present_lesson();
    if (!lesson) return;
    lesson->prepare(controller);
    // A window that changed shape in an earlier lesson may have left the view elsewhere than this one expects.
    for (camera& view_camera : each<camera>()) view_camera.bring_into_view(lesson->things());
    send_event("other", "new_ftue", "start", static_cast<int>(tutorial_stage()));
    ring_in(controller, lesson->first_hint);
}

void keep_lesson_in_view() {
    const Lesson* lesson = present_lesson();
    camera* view_camera = the<camera>();
    if (!lesson || !view_camera) return;
    obj_pers* guest = the<obj_pers>();
    view_camera->bring_into_view(what_to_keep_in_view(*lesson, guest));
    if (!guest) return;
    const Rect resting = view_camera->resting_view();
    guest->keep_within(resting.left + RewardBurst::reach, resting.right - RewardBurst::reach);
}

void run_tutorial_step(obj_scenario_controller& controller) {
    const Lesson* lesson = present_lesson();
    if (!lesson || controller.stage_ftue >= std::ssize(lesson->steps)) return;
    // Not for ever, so that a guest who cannot walk into the window holds up no lesson.
    constexpr int most_delay = seconds(4);
    constexpr int look_again = 5;
    if (controller.hand_delay < most_delay && !is_ready_for_hand()) {
        controller.hand_delay += look_again;
        controller.alarm[Script::tutorial_alarm] = look_again;
        return;
    }
    controller.hand_delay = 0;
    ring_in(controller, lesson->repeat);
    lesson->steps[controller.stage_ftue](controller);
}
