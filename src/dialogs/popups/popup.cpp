/*
 * Runs the life of a popup and of the parts that belong to it. Creation puts up a screen locker,
 * and init places the popup and has the catalogue add buttons, labels and pictures. Each of these
 * goes into created_objects, through which on_destroy removes them all, whichever way the popup
 * ends.
 */
#include "dialogs/popups/popup.hpp"

#include "dialogs/popups/catalogue.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"
#include "framework/screen/screen.hpp"
#include "framework/widgets/screen_locker.hpp"

void obj_dialog_gui_sprite::on_draw_gui() {
    draw_self();
    draw_image(spr, stamp());
}

void obj_dialog_gui::on_create() {
    mt_gui = true;
    // The locker takes the depth on one side of the popup and the parts the depth on the other, so
    // the popup lies between them.
    obj_screen_locker& locker = create_locker(depth + 1);
    locker.callback = [this] { close_popup(); };
    created_objects.push_back(locker);
}

void obj_dialog_gui::init(std::string_view name, OfferCaption caption) {
    // The position must come before build_popup, because add() places each part relative to it.
    set_position(view().interface_size / 2 + Vec2{0, 5});
    build_popup(*this, name, caption);
    // It and its parts stay in the middle of a window that changes shape; its locker covers the whole of it anyway.
    constexpr Vec2 middle{0.5, 0.5};
    keep_to_edges(this, middle);
    for (Instance* part : created_objects) {
        if (part && !dynamic_cast<obj_screen_locker*>(part)) keep_to_edges(part, middle);
    }
}

void obj_dialog_gui::close_popup(bool report) {
    // The report runs while the popup that owns it still exists. Passing false leaves it out.
    if (report && report_closing) report_closing();
    destroy_now();
}

void obj_dialog_gui::on_destroy() {
    for (Instance* part : created_objects) instance_destroy(part);
}

template <class Part>
Part& obj_dialog_gui::add(Vec2 offset, Image face) {
    // The offset counts only at this moment, as the part gets a position of its own.
    Part& part = instance_create<Part>(position() + offset, depth - 1);
    part.set_image(face);
    created_objects.push_back(part);
    return part;
}

obj_dialog_gui_btn& obj_dialog_gui::add_button(Vec2 offset, Image face, std::function<void()> action) {
    auto& button = add<obj_dialog_gui_btn>(offset, face);
    button.callback = std::move(action);
    return button;
}

obj_dialog_gui_btn& obj_dialog_gui::add_close_button(Vec2 offset, Image face) {
    obj_dialog_gui_btn& button = add_button(offset, face, [this] { close_popup(); });
    // Marks the one kind of button here that also answers to the back key.
    button.track_back_key = true;
    return button;
}

obj_dialog_gui_btn& obj_dialog_gui::add_label(Vec2 offset, Image text) {
    // A label is a button with no face and its touch switched off, so it shows text without taking
    // taps.
    auto& label = add<obj_dialog_gui_btn>(offset, {});
    label.spr.image = text;
    label.mt_enable = false;
    label.btn_frozen = true;
    return label;
}

obj_dialog_gui_sprite& obj_dialog_gui::add_picture(Vec2 offset, Image face) {
    return add<obj_dialog_gui_sprite>(offset, face);
}

void open_popup(std::string_view name, double depth, OfferCaption caption) {
    // The locker from on_create is already in the list when init adds the other parts.
    instance_create<obj_dialog_gui>(room_centre, depth).init(name, caption);
}

bool is_popup_open() {
    return the<obj_dialog_gui>() != nullptr;
}

void close_popups() {
    for (obj_dialog_gui& popup : each<obj_dialog_gui>()) popup.close_popup();
}
