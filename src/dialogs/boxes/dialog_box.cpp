/*
 * Builds the classic box in two steps: creation puts up the frame and sets an alarm, and when that
 * goes off the box reads `name` and creates its buttons, texts and pictures. The delay is needed
 * because `open_dialog_box` can set the name only after `instance_create` has returned. The parts
 * are instances of their own, placed through the slot tables and at depths in front of the frame.
 * The box keeps no list of them, so closing destroys all instances of these kinds.
 */
#include "dialogs/boxes/dialog_box.hpp"

#include "dialogs/boxes/elements.hpp"
#include "dialogs/online/links.hpp"
#include "dialogs/texts/texts.hpp"
#include "engine/services/services.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/language_room.hpp"
#include "framework/upcalls.hpp"

namespace {

constexpr int build_alarm = 1;
/// No toast is shown while it runs.
constexpr int toast_alarm = 2;

enum class Length { standard, wide };

// `slot` is a number in the button table's own file. Texts and pictures have files of their own,
// so the same slot number can stand for a different place in each.
void add_button(const obj_dlg& box, int slot, Length length, DialogText label, void (*action)()) {
    auto& button = instance_create<obj_dlg_btn>({}, box.depth - 1);
    button.take_slot(get_btn_pos, slot);
    button.set_image(length == Length::wide ? loadSprite("UI/dlg/btn_l_size.png", "spr_btn_long")
                                            : Image::builtin("spr_dlg_btn"));
    button.spr = spr_text(label);
    button.use = action;
}

void add_text(const obj_dlg& box, int slot, DialogText text) {
    auto& element = instance_create<obj_dlg_text>({}, box.depth - 2);
    element.take_slot(get_text_pos, slot);
    element.set_image(spr_text(text));
    element.tint = box_text_color;
}

void add_picture(const obj_dlg& box, int slot, Image picture) {
    auto& element = instance_create<obj_dlg_pic>({}, box.depth - 3);
    element.take_slot(get_pic_pos, slot);
    element.set_image(picture);
}

Image no_network_sign() {
    return loadSprite("UI/dlg/spr_dlg5_6.png", "no_inet");
}

}  // namespace

void obj_dlg::on_create() {
    put_up(loadSprite("UI/dlg/spr_base_dlg7_7.png", "spr_base_dlg7_7"), 0.9);
    alarm[build_alarm] = 1;
}

void obj_dlg::on_alarm(int index) {
    if (index == build_alarm) get_dialog();
}

void obj_dlg::on_user_event(int event) {
    if (event == user_event::close) close_dialog_boxes();
}

void obj_dlg::get_dialog() {
    if (name == "no_inet") {
        add_button(*this, 3, Length::wide, DialogText::ok, scr_ok);
        add_text(*this, 2, DialogText::no_internet);
        add_picture(*this, 1, no_network_sign());
    } else if (name == "start_lang") {
        // Takes away what put_up made, so it relies on on_create having run before this alarm.
        insist();
        // Undoes the 0.9 of on_create. The close button was placed for the smaller frame, but it
        // has just been removed.
        scale = both(1);
        add_button(*this, 4, Length::standard, DialogText::retry_download, scr_retry_download);
        add_button(*this, 5, Length::standard, DialogText::start_in_english, scr_def_lang);
        add_button(*this, 6, Length::standard, DialogText::another_language, scr_another_lang);
        add_text(*this, 3, DialogText::no_internet_wide);
        add_picture(*this, 2, no_network_sign());
    } else if (name == "exit") {
        add_button(*this, 2, Length::wide, DialogText::ok, scr_yes_exit);
        add_text(*this, 1, DialogText::exit);
    } else if (name == "rate_us") {
        add_button(*this, 0, Length::standard, DialogText::rate_us, scr_rate);
        add_button(*this, 1, Length::wide, DialogText::leave_feedback, scr_feedback);
        add_text(*this, 0, DialogText::like_game);
        add_picture(*this, 0, loadSprite("UI/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic"));
    }
}

void obj_dlg::show_network_toast() {
    // A running alarm means that the last toast is less than three seconds old. Calls in that time
    // are dropped, not queued. Nothing happens when this alarm goes off, as on_alarm acts only on
    // `build_alarm`.
    if (alarm[toast_alarm].is_set()) return;
    prompts().toast("Check your network connection");
    alarm[toast_alarm] = seconds(3);
}

void scr_ok() {
    close_dialog_boxes();
}

void scr_no_exit() {
    scr_ok();
}

void scr_yes_exit() {
    quit_game();
}

void open_dialog_box(std::string_view name) {
    instance_create<obj_dlg>().name = name;
}

// Takes down whatever boxes are open, not just the one whose button was pressed. CentredElement
// stands for texts and pictures, which both derive from it.
void close_dialog_boxes() {
    each<obj_dlg>().destroy_all();
    each<obj_dlg_btn>().destroy_all();
    each<CentredElement>().destroy_all();
}

// Does nothing without an open box, since the alarm that spaces out the toasts belongs to the box.
void show_network_toast() {
    if (auto* box = the<obj_dlg>()) box->show_network_toast();
}
