#pragma once

#include <functional>
#include <string_view>

#include "framework/widgets/button.hpp"

class obj_btn_editor_btn : public obj_gui_btn {
public:
    std::function<void()> callback;

    void on_click() override;
};

/// A button that belongs to one row of a panel.
class obj_btn_editor_btn_ind : public obj_gui_btn {
public:
    std::function<void(int)> callback;
    int ind = -1;

    void on_click() override;
};

/// A button in the row along the top of the screen, with a built-in picture.
obj_btn_editor_btn& create_toolbar_button(double x, double depth, std::string_view icon,
                                          std::function<void()> callback);
