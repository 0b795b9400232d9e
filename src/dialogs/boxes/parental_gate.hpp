#pragma once

#include <string>
#include <vector>

#include "dialogs/boxes/modal_box.hpp"
#include "framework/widgets/button.hpp"

/// Asks for a sum of up to ten. There is one try, and only the right answer is told to the requester.
class obj_captcha : public ModalBox {
public:
    /// The requester, and the user event that it is to get.
    Ref<Instance> obj;
    int ev = user_event::gate_passed;
    int num1 = 0;
    int num2 = 0;

    /// The right answer.
    int num3() const { return num1 + num2; }
    /// `otvet` is the number that the player chose.
    void answer(int otvet);

    void on_create() override;
    void on_user_event(int event) override;
    void on_draw() override;

private:
    std::vector<int> pick_answers() const;
};

/// One of the gate's four answers.
class obj_capBtn : public obj_btn {
public:
    Ref<obj_captcha> gate;
    int num = 0;

    void on_create() override;
    void on_click() override;
    void on_draw() override;
};
