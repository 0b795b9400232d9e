#pragma once

#include "dialogs/online/update_prompt.hpp"

/// Lives for the whole run: keeps the music playing and the dialog texts in the player's language.
class obj_app_services : public UpdatePrompt {
public:
    static constexpr int show_no_internet = 1;

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_user_event(int event) override;

private:
    /// The room that was left last; never the free room.
    Room room_pre_;
};
