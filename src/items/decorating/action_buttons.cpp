/*
 * Offers up to three actions around a tapped item and runs the chosen one on it.
 * createAvailableButtons clears the old buttons, filters the table of actions by item and tutorial
 * stage, and sends the new buttons out from the item along a curve. A button takes no press until
 * it has arrived. A click runs its action and then marks the buttons for removal, after which each
 * fades out in its own step.
 */
#include "items/decorating/action_buttons.hpp"

#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"
#include "items/decorating/paint.hpp"
#include "items/decorating/skins.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr double button_depth = -15500;

struct Action {
    std::string_view name;
    bool (*applies_to)(const obj_item&);
    void (*run)(obj_item&);
    /// The stage of the tutorial in which it is the only one offered.
    std::optional<Tutorial> lesson;
};

constexpr Action actions[] = {
    {"btn_skin", [](const obj_item& item) { return !get_avaiable_skins(item).entries.empty(); }, callChangeSkin,
     Tutorial::skin},
    {"btn_paint", [](const obj_item& item) { return !item.data.paint_info().item().empty(); }, callPaint,
     Tutorial::paint},
    {"btn_paint_clean", [](const obj_item& item) { return !item.data.paint_info().item_painted().empty(); },
     resetPaintInfo},
};

/// For one, two and three buttons.
constexpr Vec2 layouts[][std::size(actions)] = {
    {{0, -40}},
    {{-65, -40}, {65, -40}},
    {{-85, -10}, {0, -50}, {85, -10}},
};

std::vector<const Action*> actions_for(const obj_item& item) {
    std::vector<const Action*> offered;
    for (const Action& action : actions) {
        // An action without a lesson, such as btn_paint_clean, equals no stage, so it is held back
        // during the lesson.
        if (in_sofa_lesson() && action.lesson != tutorial_stage()) continue;
        if (action.applies_to(item)) offered.push_back(&action);
    }
    return offered;
}

void pop_out(const Action& action, obj_item& item, Vec2 offset) {
    const std::string name(action.name);
    auto& button = instance_create<obj_item_btn>(item.position(), button_depth);
    button.set_image(loadSprite("UI/btns/" + name + ".png", "spr_" + name));
    button.spawner = item;
    button.callback = action.run;
    button.start_move(item.position() + offset);
}

}  // namespace

void createAvailableButtons(obj_item& item) {
    // This comes before the checks, so old buttons go even when no new ones follow.
    cleanAvailableButtons();
    if (is_decorating()) return;
    if (in_sofa_lesson()) go_to_tutorial_step(sofa_step::choose_action, 3);

    const std::vector<const Action*> offered = actions_for(item);
    if (offered.empty()) return;
    // The count picks the row and the order picks the place in it: two buttons use row 1 and land
    // at (-65, -40) and (65, -40) from the item. An empty list has to return above, because size()
    // - 1 would wrap around.
    for (size_t i = 0; i < offered.size(); ++i) pop_out(*offered[i], item, layouts[offered.size() - 1][i]);
    // Set after the cleanup above, which clears this flag on every item.
    item.is_need_overlay = true;
    snd(snd_menu_switch_between_game_screens);
    put_decor_tablet_away();
}

void cleanAvailableButtons() {
    for (obj_item_btn& button : each<obj_item_btn>()) button.destroy = true;
    for (obj_item& item : each<obj_item>()) item.is_need_overlay = false;
}

bool is_decorating() {
    return the(Kind::named("obj_paint_controller")) || the(Kind::named("obj_skin_changer_controller"));
}

void open_decorating_tool_for(Tutorial lesson, Kind tool) {
    open_decorating_tool(tool, decorating_tool_depth);
    if (in_lesson(lesson)) go_to_next_tutorial_step();
}

void obj_item_btn::start_move(Vec2 target) {
    constexpr double speed = 9;
    start_move_by_curve(speed, target);
}

void obj_item_btn::on_press() {
    if (!is_move_by_curve) obj_btn::on_press();
}

void obj_item_btn::on_click() {
    // The item may have gone since the buttons came up; then the click just clears them.
    if (callback && spawner) callback(*spawner);
    cleanAvailableButtons();
}

void obj_item_btn::on_step() {
    if (is_move_by_curve) move_by_curve(move_channel::pop_x, move_channel::pop_y);
    if (!destroy) return obj_btn::on_step();
    mt_enable = false;
    // From an alpha of 1 it takes three steps: 0.6, 0.2, then below 0, where the button is
    // destroyed.
    alpha -= 0.4;
    if (at_most(alpha, 0)) destroy_now();
}
