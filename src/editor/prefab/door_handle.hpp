#pragma once

#include "editor/kit/pop_up_list.hpp"
#include "editor/prefab/handles.hpp"

/// The skins of the door that is being placed. It closes with the door's handle and not before.
class obj_list_skins_dors : public PopUpList {
public:
    void edit_parameter(const std::string& row) override;
    void onClick() override {}
    void on_global_press() override;
};

/// A door or a drawer. Whatever changes it works out anew which zones it covers, and saves the prefab.
class obj_editor_door : public PicturedPartHandle {
public:
    obj_editor_door(Record prefab, int index);

    void update_data();

    void on_create() override;
    void on_destroy() override { instance_destroy(skin_list); }
    void on_global_press() override;
    void on_global_release() override;
    void on_key_pressed(Key key) override;
    void on_step() override;
    void on_draw() override;

private:
    double direct() const { return part.number("direct") < 0 ? -1 : 1; }
    void show_door();
    void open_skin_list();
    List covered_slots() const;

    Ref<obj_list_skins_dors> skin_list;
};

/// For every step: the arrows move the instance, or with Alt scale it, and the keypad sets its depth and angle.
/// Enter logs the result.
void debug_position(Instance& instance);
