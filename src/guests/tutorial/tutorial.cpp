#include "guests/tutorial/tutorial.hpp"

#include "framework/upcalls.hpp"
#include "guests/tutorial/lesson.hpp"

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

}  // namespace

void prepare_tutorial_stage(obj_scenario_controller& controller) {
    const Lesson* lesson = present_lesson();
    if (!lesson) return;
    lesson->prepare(controller);
    send_event("other", "new_ftue", "start", static_cast<int>(tutorial_stage()));
    ring_in(controller, lesson->first_hint);
}

void run_tutorial_step(obj_scenario_controller& controller) {
    const Lesson* lesson = present_lesson();
    if (!lesson || controller.stage_ftue >= std::ssize(lesson->steps)) return;
    ring_in(controller, lesson->repeat);
    lesson->steps[controller.stage_ftue](controller);
}
