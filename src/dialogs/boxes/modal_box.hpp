#pragma once

#include "framework/widgets/screen_locker.hpp"

inline constexpr Color box_text_color{120, 72, 41};

/// A frame in the middle of the room with a close button. That button, the back key and a press beside the frame
/// all send it `user_event::close`; a press on the frame does nothing.
class ModalBox : public mtObj {
public:
    void on_back_key() override;
    void on_destroy() override;

protected:
    void put_up(Image frame, double frame_scale);
    /// Leaves the box's own buttons as the only way out.
    void insist();

private:
    Ref<obj_screen_locker> locker_;
    Ref<Instance> close_button_;
};
