#pragma once

#include "framework/widgets/button.hpp"

/// A button of a window on the interface layer. With `track_back_key` the back key clicks it at once.
/// With no image and frozen, it is a label.
class obj_dialog_gui_btn : public obj_gui_btn {
public:
    /// A picture over the face. It moves and shrinks with the button.
    struct Overlay {
        Image image;
        Vec2 offset;
    };

    std::function<void()> callback;
    Overlay spr;
    Overlay add_spr;
    /// The tint of both overlays.
    Color color = colors::white;
    /// While no rewarded video can be had it is grey, shows a spinner and ignores presses.
    bool needs_video = false;

    bool is_waiting_for_video() const;

    void on_press() override;
    void on_click() override;
    void on_back_key() override { on_click(); }
    void on_draw_gui() override;

private:
    void draw_overlay(const Overlay& overlay) const;
};
