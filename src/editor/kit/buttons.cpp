/*
 * Passes each click on to the callback its owner has set, with ind where the button has one;
 * without a callback a click does nothing.
 */
#include "editor/kit/buttons.hpp"

void obj_btn_editor_btn::on_click() {
    if (callback) callback();
}

void obj_btn_editor_btn_ind::on_click() {
    if (callback) callback(ind);
}

obj_btn_editor_btn& create_toolbar_button(double x, double depth, std::string_view icon,
                                          std::function<void()> callback) {
    auto& button = instance_create<obj_btn_editor_btn>({x, 32}, depth);
    button.set_image(Image::builtin(icon));
    button.callback = std::move(callback);
    return button;
}
