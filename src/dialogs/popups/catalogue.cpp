/*
 * Fills an empty popup according to its name. build_popup looks the name up in a table and runs
 * one builder, which loads the pictures, adds the buttons and binds their actions. The reward
 * offers share a window and a watch button, and that button leads through call_reward_video to the
 * ad controller. Texts and lettered pictures follow global().current_mod as it stands when the
 * popup is built.
 */
#include "dialogs/popups/catalogue.hpp"

#include <fmt/core.h>

#include "dialogs/boxes/dialog_box.hpp"
#include "dialogs/online/ads.hpp"
#include "dialogs/popups/popup.hpp"
#include "dialogs/settings/music.hpp"
#include "dialogs/settings/settings_screen.hpp"
#include "dialogs/texts/texts.hpp"
#include "engine/core/system.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/languages.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/wishes/wishes.hpp"
#include "items/rewards.hpp"

// A popup's buttons go with it, so their actions may hold on to the popup and to each other.

namespace {

using Popup = obj_dialog_gui;

constexpr Color text_color{102, 30, 130};

/// The picture in the current language; its code goes where the path has "{}".
Image lettered(std::string_view path) {
    // The path is put together while the game runs, so its format cannot be checked at compile
    // time and has to be marked as runtime. With the code "en", "UI/settings_popup/music_{}.png"
    // becomes "UI/settings_popup/music_en.png".
    return loadSprite(fmt::format(fmt::runtime(path), global().current_mod));
}

Image button_face(std::string_view folder, std::string_view name) {
    return loadSprite(fmt::format("UI/{}/{}.png", folder, name), fmt::format("spr_popup_btn_{}", name));
}

void build_window(Popup& popup) {
    popup.set_image(loadSprite("UI/fon.png", "spr_popup_default_fon"));
    const Image cross = loadSprite("UI/btns/btn_close.png", "spr_popup_btn_close");
    // The offset is scaled with the popup so that the cross stays at its corner: at a scale of
    // 0.75 it sits at 225, -191.25. The popup's scale must therefore be set before this function
    // runs.
    popup.add_close_button(Vec2{300, -255} * popup.scale, cross).scale = both(0.75);
}

// Returns the button so that the caller can still resize it.
obj_dialog_gui_btn& add_ok_button(Popup& popup, Vec2 offset, std::function<void()> action) {
    const Image face = loadSprite("UI/langs_popup/language_2.png", "spr_popup_btn_exit");
    obj_dialog_gui_btn& button = popup.add_button(offset, face, std::move(action));
    button.spr.image = spr_text(DialogText::ok);
    button.color = text_color;
    return button;
}

/// For a popup that does not open over another.
bool gives_way(Popup& popup) {
    // The count includes this popup, so anything above 1 means that another is open and the
    // newcomer closes, without a closing report. After a true result the caller must stop
    // building.
    if (each<Popup>().count() > 1) popup.close_popup(false);
    return !popup.is_alive();
}

// Messages

void build_message(Popup& popup, DialogText text, std::function<void()> on_ok) {
    // On a first run the texts were rendered before the language was known.
    rebuild_dialog_texts();
    popup.scale = both(0.75);
    build_window(popup);
    // Puts the button 64 above the bottom edge of the scaled window: a face 600 high at 0.75 gives
    // 225 - 64 = 161 below the centre.
    add_ok_button(popup, {0, popup.image().height() * popup.scale.y / 2 - 64}, std::move(on_ok));
    popup.add_label({0, -32}, spr_text(text)).color = text_color;
}

// Languages and settings

/// In the order of `interface_languages`.
using LanguageButtons = std::array<Ref<obj_dialog_gui_btn>, interface_languages.size()>;

// Sets every button afresh, so the one that was marked before loses its mark through the empty
// image.
void mark_current_language(const LanguageButtons& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool is_current = interface_languages[i] == global().current_mod;
        buttons[i]->set_image(is_current ? loadSprite("UI/langs_popup/language_4.png")
                                         : button_face("langs_popup", "language_2"));
        buttons[i]->add_spr = {is_current ? loadSprite("UI/langs_popup/language_3.png") : Image(), {92, 0}};
    }
}

void select_language(std::string_view code, const LanguageButtons& buttons) {
    if (code == global().current_mod) return;
    // The new code has to be in place before the rest runs, because marking the buttons compares
    // against it.
    global().current_mod = code;
    set_setting();
    mark_current_language(buttons);
    rebuild_dialog_texts();
    send_user_event(the<obj_settings_shop_ctrl>(), user_event::reload_texts);
}

void build_language_choice(Popup& popup) {
    constexpr size_t rows = 4;
    build_window(popup);
    LanguageButtons buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Fills the left column with the first four and then the right: the sixth button, i = 5,
        // lands at 146, -22.
        buttons[i] = popup.add_button({i < rows ? -142.0 : 146.0, -118 + 96.0 * (i % rows)}, {}, {});
        buttons[i]->spr.image = loadSprite(fmt::format("UI/langs_popup/{}.png", interface_languages[i]));
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Each action holds its own copy of the whole list, since the local one is gone when a
        // button is tapped. That is why this needs a second loop: a copy made in the first would
        // lack the buttons still to come.
        buttons[i]->callback = [=] { select_language(interface_languages[i], buttons); };
    }
    mark_current_language(buttons);
}

Image setting_face(const std::string& name, bool is_on = true) {
    // The picture for a setting that is off has a 2 after its name, such as music2.png.
    return button_face("settings_popup", is_on ? name : name + "2");
}

obj_dialog_gui_btn& add_setting(Popup& popup, double y, const std::string& name) {
    obj_dialog_gui_btn& button = popup.add_button({0, y}, setting_face(name), {});
    button.spr.image = lettered("UI/settings_popup/" + name + "_{}.png");
    return button;
}

void add_switch(Popup& popup, double y, const std::string& name, const bool& is_on, void (*toggle)()) {
    obj_dialog_gui_btn& button = add_setting(popup, y, name);
    button.set_image(setting_face(name, is_on));
    // is_on refers to the live setting and not to a copy, so after toggle() it gives the new state
    // and the face follows. The setting must outlive the button.
    button.callback = [&button, &is_on, name, toggle] {
        toggle();
        button.set_image(setting_face(name, is_on));
    };
}

void build_settings_popup(Popup& popup) {
    if (gives_way(popup)) return;
    build_window(popup);
    add_switch(popup, -144, "music", global().music, toggle_music);
    add_switch(popup, 0, "sound", global().sound, toggle_sound);
    add_setting(popup, 144, "language").callback = [&popup] {
        // This popup closes first, and the action does not touch it afterwards.
        popup.close_popup(false);
        open_popup("langs_popup");
    };
}

// Offers of a reward for a video. `kind` is what analytics calls the reward.

void report_offer(std::string_view kind, std::string_view moment) {
    send_event("other", "rewards", kind, moment);
}

// Only the desktop pays at once. Elsewhere the reward comes later, when the ad service sends its
// "congrat" answer, by which time this popup is closed. It closes even if no video was ready, and
// without a closing report.
void call_reward_video(Popup& popup, std::string_view kind) {
    report_offer(kind, "tap_button_watch");
    if (on_desktop()) {
        deliver_video_reward();
    } else if (auto* ads = the<mediation>()) {
        ads->request_rewarded_video();
    }
    popup.close_popup(false);
}

void add_watch_button(Popup& popup, double y, Image face, Image label, std::function<void()> action) {
    obj_dialog_gui_btn& button = popup.add_button({0, y}, face, std::move(action));
    button.spr = {label, {16, 0}};
    button.needs_video = true;
}

void build_offer_window(Popup& popup, const std::string& caption) {
    const std::string folder = "UI/reward_video_popup/";
    popup.set_image(loadSprite(folder + "fon.png", "spr_popup_default_fon_reward"));
    popup.add_close_button({144, -144}, loadSprite(folder + "button2.png", "spr_popup_btn_close_reward"));
    const Image plate = loadSprite(folder + "fon2.png", "spr_popup_btn_fon2");
    // The caption is the start of a file name and the language code completes it: "watch_" gives
    // "watch_{}.png" before the code is filled in.
    popup.add_picture({0, -32}, plate).spr = lettered(folder + caption + "{}.png");
}

void build_offer(Popup& popup, std::string_view kind, const std::string& caption) {
    report_offer(kind, "window_open");
    build_offer_window(popup, caption);
    // The action keeps kind as a view without owning the text, so callers must pass a literal or
    // something else that outlives the popup.
    add_watch_button(popup, 96, button_face("reward_video_popup", "button"),
                     lettered("UI/reward_video_popup/watch_2_{}.png"),
                     [&popup, kind] { call_reward_video(popup, kind); });
}

void build_goods_offer(Popup& popup, std::string_view kind, OfferCaption caption) {
    // Indexed by the value of OfferCaption, so the order here must match that enum. The texts are
    // parts of file names and have to agree with the pictures.
    constexpr const char* captions[] = {"watch_", "watch_get_", "wach_ad_food_", "wach_to_get_this_room_"};
    build_offer(popup, kind, captions[static_cast<int>(caption)]);
    // Only goods offers report being closed. Watching the video does not count as closing, because
    // call_reward_video closes with false.
    popup.report_closing = [kind] { report_offer(kind, "window_close"); };
}

void build_change_wish_offer(Popup& popup) {
    const std::string folder = "UI/reward_change_wish/";
    report_offer("change_wish", "window_open");
    popup.set_image(loadSprite(folder + "plate_change.png", "spr_popup_change_wish_plate"));
    popup.add_close_button({165, -110}, loadSprite(folder + "btn_close.png", "spr_popup_change_wish_close"));
    const std::string& code = global().current_mod;
    popup.add_picture({0, -32},
                      loadSprite(folder + code + "_are_you_sure.png", "spr_popup_change_wish_text_1_" + code));
    const Image face = loadSprite(folder + "btn_watch_ads.png", "spr_popup_change_wish_watch_btn");
    add_watch_button(popup, 60, face, lettered(folder + "{}_change_task.png"), [&popup] {
        // The wish may have been met, or the day ended, while the offer stood open.
        if (!has_room_wish(current_suite())) return popup.close_popup(false);
        call_reward_video(popup, "change_wish");
    });
}

void build_quest_information(Popup& popup) {
    if (gives_way(popup)) return;
    build_offer_window(popup, "to_get_room_");
    add_ok_button(popup, {0, 96}, [&popup] { popup.close_popup(); }).scale = both(0.75);
}

}  // namespace

void build_popup(Popup& popup, std::string_view name, OfferCaption caption) {
    const std::pair<std::string_view, std::function<void()>> catalogue[] = {
        {"exit", [&] { build_message(popup, DialogText::exit, scr_yes_exit); }},
        {"no_internet", [&] { build_message(popup, DialogText::no_internet, [&popup] { popup.close_popup(); }); }},
        {"langs_popup", [&] { build_language_choice(popup); }},
        {"settings_popup", [&] { build_settings_popup(popup); }},
        {"reward_video_popup", [&] { build_goods_offer(popup, "items", caption); }},
        {"reward_video_popup_food", [&] { build_goods_offer(popup, "restore_food", caption); }},
        {"reward_video_popup_coins", [&] { build_offer(popup, "coins", "coins_watch_"); }},
        {"reward_video_popup_change_wish", [&] { build_change_wish_offer(popup); }},
        {"number_quest_info_window", [&] { build_quest_information(popup); }},
    };
    // An unknown name matches nothing and leaves the popup without face or buttons. Only the two
    // goods offers make use of caption.
    for (const auto& [known_name, build] : catalogue) {
        if (known_name == name) build();
    }
}
