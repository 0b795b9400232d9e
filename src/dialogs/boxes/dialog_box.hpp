#pragma once

#include <string>
#include <string_view>

#include "dialogs/boxes/modal_box.hpp"

/// The classic dialog box. Its creator gives it a layout's name, and it fills itself in the next frame.
class obj_dlg : public ModalBox {
public:
    std::string name;

    /// At most once in three seconds.
    void show_network_toast();

    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int event) override;

private:
    /// An unknown name leaves the frame empty.
    void get_dialog();
};

/// Actions for a box's buttons. The first two close every box, and the last ends the game.
void scr_ok();
void scr_no_exit();
void scr_yes_exit();
