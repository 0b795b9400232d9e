#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/upcalls.hpp"
#include "framework/widgets/popup_button.hpp"

/// A picture in a popup, with another one over it.
class obj_dialog_gui_sprite : public obj_empty_gui {
public:
    Image spr;

    void on_draw_gui() override;
};

/// A modal window in the middle of the interface layer. It owns its locker and everything that stands on it.
/// Its face takes presses and ignores them, so that only a press beside it closes it.
class obj_dialog_gui : public mtObj {
public:
    /// Tells analytics that the player turned the popup down.
    std::function<void()> report_closing;

    /// Builds the named popup. An unknown name leaves only the locker.
    void init(std::string_view name, OfferCaption caption = OfferCaption::place_item);
    void close_popup(bool report = true);

    // Offsets are from the popup's centre.
    obj_dialog_gui_btn& add_button(Vec2 offset, Image face, std::function<void()> action);
    /// It also takes the back key.
    obj_dialog_gui_btn& add_close_button(Vec2 offset, Image face);
    obj_dialog_gui_btn& add_label(Vec2 offset, Image text);
    obj_dialog_gui_sprite& add_picture(Vec2 offset, Image face);

    void on_create() override;
    void on_room_end() override { close_popup(); }
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override { draw_self(); }

private:
    template <class Part>
    Part& add(Vec2 offset, Image face);

    std::vector<Ref<Instance>> created_objects;
};
