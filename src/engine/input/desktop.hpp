#pragma once

#include "engine/input/input.hpp"

// The keyboard and the mouse's extras as game code sees them: on a phone or a tablet there are none.

bool key_held(Key key);
bool key_pressed(Key key);
bool key_released(Key key);
bool shift_held();
bool ctrl_held();
bool alt_held();

int mouse_wheel();
Button mouse_button(MouseButton button);
