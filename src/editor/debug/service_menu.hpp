#pragma once

#include <optional>
#include <string>

#include "framework/touch/touch_target.hpp"

/// The hidden menu in which a tester changes the coins and the rating. It opens after a sequence of taps on the
/// scene's quarters and a password, or at once with F10. Both secrets come from the environment; without either of
/// them the taps do nothing.
class obj_debug_gesture_activator : public mtObj {
public:
    void on_create() override;
    void on_global_press() override;
    void on_alarm(int) override { entered_combinations = 0; }
    void on_key_pressed(Key key) override;
    void on_service_answer(const Record& answer) override;

private:
    void check_password(const std::string& typed);
    void ask_for_option();

    /// Digits from 1 to 4: top left, top right, bottom left, bottom right.
    std::string combination;
    std::string password;
    size_t entered_combinations = 0;
    /// The latest prompts.
    std::optional<int> input_password_id;
    std::optional<int> input_select_mode;
};
