#pragma once

#include "framework/saves/hotel_state.hpp"
#include "framework/widgets/button.hpp"
#include "items/item/item.hpp"

/// Pops out of a tapped piece of furniture: change its skin, paint it, or wash the paint off.
class obj_item_btn : public MovesByCurve<obj_btn> {
public:
    Ref<obj_item> spawner;
    void (*callback)(obj_item&) = nullptr;
    /// It is fading out.
    bool destroy = false;

    void start_move(Vec2 target);

    void on_press() override;
    void on_click() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override { draw_self(); }
};

/// Brings up the buttons that apply to the item, around its position.
void createAvailableButtons(obj_item& item);
void cleanAvailableButtons();

/// The painting game and the skin changer open at this depth.
inline constexpr double decorating_tool_depth = -15005;

/// Whether either of them is open.
bool is_decorating();

/// Opens one of them, which moves the tutorial on if that is its present lesson.
void open_decorating_tool_for(Tutorial lesson, Kind tool);
