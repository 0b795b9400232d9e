#pragma once

#include <vector>

#include "framework/widgets/button.hpp"
#include "household/upcalls.hpp"

/// The tick beside an entry of the wish list, on the board and in the dialog. It starts hidden.
class obj_wish_list_mark : public Instance {
public:
    bool draw_gui = false;

    /// A tick that appears is drawn before the player's eyes, and gives true.
    bool set_ticked(bool ticked);

    bool is_on_interface() const override { return draw_gui; }
    void on_create() override;
    void on_animation_end() override;
    void on_draw() override;
    void on_draw_gui() override;
};

/// The wish-list board, enlarged. It does not open in a room without one.
class obj_wish_list_dlg : public obj_empty_gui {
public:
    /// Fills it from the suite's list.
    void init();
    /// In the tutorial's lesson on the list, only when the script is ready for that.
    void close();

    void on_create() override;
    void on_destroy() override;
    void on_room_end() override { close(); }
    void on_end_step() override;
    void on_draw_gui() override;

private:
    struct Row {
        Image icon;
        Ref<obj_wish_list_mark> mark;
    };

    Vec2 row_position(int row, double across) const;

    std::vector<Row> rows_;
    Ref<Instance> close_btn;
    Ref<Instance> scr_locker;
};
