#pragma once

#include "dialogs/boxes/slots.hpp"
#include "framework/widgets/button.hpp"

/// Something that stands in a slot of a dialog box. On the desktop, Tab switches its layout mode, in which it can be
/// dragged, and Home stores where it stands.
template <class Base>
class InSlot : public Base {
public:
    bool dev_mode = false;

    void take_slot(SlotTable table, int slot) {
        table_ = table;
        slot_ = slot;
        this->set_position(table(slot));
    }

    void on_key_pressed(Key key) override {
        if (key == Key::tab) dev_mode = !dev_mode;
        if (key == Key::home) table_.store(slot_, this->position());
    }
    void on_press() override {
        if (!dev_mode) return Base::on_press();
        grip_ = this->position() - this->mt_mouse();
    }
    void on_step() override {
        Base::on_step();
        if (!is_dragged()) return;
        this->set_position(this->mt_mouse() + *grip_);
        snap();
    }
    void on_global_release() override { grip_.reset(); }
    void on_draw_end() override {
        if (is_dragged()) draw_guides();
    }

protected:
    virtual void snap() = 0;
    virtual void draw_guides() const = 0;

private:
    bool is_dragged() const { return dev_mode && grip_; }

    SlotTable table_;
    int slot_ = -1;
    /// From the pointer that holds it to its position.
    std::optional<Vec2> grip_;
};

/// In layout mode it lines up with the other buttons.
class obj_dlg_btn : public InSlot<obj_btn> {
public:
    void (*use)() = nullptr;
    /// The label, which keeps its size through a bounce.
    Image spr;

    obj_dlg_btn() { btn_auto_align = false; }
    void on_click() override;
    void on_draw() override;

private:
    void snap() override;
    void draw_guides() const override;
};

/// In layout mode it is drawn to the middle of the room.
class CentredElement : public InSlot<mtObj> {
private:
    void snap() override;
    void draw_guides() const override;
};

class obj_dlg_text : public CentredElement {};
class obj_dlg_pic : public CentredElement {};
