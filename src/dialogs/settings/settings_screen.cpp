/*
 * Fills the settings room with buttons, links and the slider, and carries out what they ask for.
 * The controller's on_create places them and hands the buttons and links their callbacks, which
 * flip a switch, open a popup or open a page. Texts and the title come through one path, the
 * reload_texts event, which on_create raises itself the first time. The state behind the switches
 * lives in the globals, and grey_switches copies it onto the two buttons after a press. An alarm
 * brings up the lessons on the slider and the way out.
 */
#include "dialogs/settings/settings_screen.hpp"

#include "dialogs/build_settings.hpp"
#include "dialogs/online/links.hpp"
#include "dialogs/settings/first_use_hints.hpp"
#include "dialogs/settings/music.hpp"
#include "dialogs/settings/volume_slider.hpp"
#include "engine/core/system.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/language_buttons.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/screen/screen.hpp"
#include "framework/upcalls.hpp"
#include "guests/rewards/coin_counter.hpp"

namespace {

constexpr int hint_alarm = 1;
constexpr double column_x = 271;

void language_callback() {
    open_popup("langs_popup");
}

/// Beyond the picture's ends, the bare wall there is folded out again and again, so that no seam shows.
void draw_backdrop(Image lobby, Vec2 centre) {
    constexpr double wall_width = 256;
    draw_image(lobby, {.at = centre});
    const Rect wall = Rect::at({}, {wall_width, lobby.height()});
    const double top = centre.y - lobby.height() / 2;
    const double end = lobby.width() / 2;
    // With a picture 1024 wide and a game 1600 wide, end is 512 and half the game is 800: fold 0
    // covers 512 to 768, fold 1 covers 768 to 1024, and the loop stops.
    for (int fold = 0; end + fold * wall_width < global().game_width / 2; ++fold) {
        // Even folds are mirrored, so that a strip begins with the column of pixels at which the
        // picture, or the strip before it, ended.
        const bool is_mirrored = fold % 2 == 0;
        const Vec2 scale{is_mirrored ? -1.0 : 1.0, 1};
        const double near = end + fold * wall_width;
        const double far = near + wall_width;
        draw_image_part(lobby, wall, {{centre.x - (is_mirrored ? near : far), top}, scale});
        draw_image_part(lobby, wall.moved({lobby.width() - wall_width, 0}),
                        {{centre.x + (is_mirrored ? far : near), top}, scale});
    }
}

}  // namespace

void obj_settings_shop_ctrl::on_create() {
    // Edge alignment puts the way back 64 in from the view's corner, and moves it, and the coins, with their edges
    // when the window changes shape: a way back left out of sight would leave a child stuck.
    align_ui(instance_create<obj_settings_shop_btn_back>(both(64), depth - 1), 0);
    keep_to_edges(&instance_create<obj_coin_indicator>({global().game_width - 60, 48}, depth - 1), {1, 0});

    sound_button_ = add_button(125, "sound", [this] { sound_callback(); });
    music_button_ = add_button(200, "music", [this] { music_callback(); });
    instance_create<obj_music_volume>({180, 257}, depth - 1);
    add_button(315, "language", language_callback).text_x_off = 10;
    add_button(390, "games", [this] { other_games_callback(); });
    add_link(162, "privacy_policy", [this] { privacy_callback(); });
    add_link(512, "terms_of_use", [this] { terms_callback(); });

    // Writes to both switch buttons, so it has to come after add_button has returned them.
    grey_switches();
    // Comes after the buttons and links are made, because the event is passed only to those that
    // exist by then. It also loads the title for the first draw.
    on_user_event(user_event::reload_texts);
    alarm[hint_alarm] = seconds(1);
}

obj_common_btn& obj_settings_shop_ctrl::add_button(double button_y, const std::string& name,
                                                   std::function<void()> action) const {
    auto& button = instance_create<obj_common_btn>({column_x, button_y}, depth - 1);
    button.btn_auto_align = false;
    button.set_image(loadSprite("settings_shop/btn_" + name + ".png"));
    // For "sound" this gives settings_shop/text/sound_, and the face above is
    // settings_shop/btn_sound.png.
    button.text_spr_path = "settings_shop/text/" + name + "_";
    button.callback = std::move(action);
    return button;
}

void obj_settings_shop_ctrl::add_link(double link_x, std::string_view key, std::function<void()> action) const {
    auto& link = instance_create<obj_common_btn_text>({link_x, 550}, depth - 1);
    link.btn_auto_align = false;
    link.tint = {119, 55, 145};
    link.text_key = key;
    link.callback = std::move(action);
}

void obj_settings_shop_ctrl::sound_callback() {
    toggle_sound();
    // The music button has to be redone too, since it is grey whenever the sound is off.
    grey_switches();
}

void obj_settings_shop_ctrl::music_callback() {
    // With the sound off, a press leaves the music's own switch as it was, so the choice is still
    // there when the sound returns.
    if (global().sound) toggle_music();
    grey_switches();
}

void obj_settings_shop_ctrl::other_games_callback() const {
    open_link(current_system() == System::ios ? build_settings::ios_developer_page : build_settings::developer_page);
}

void obj_settings_shop_ctrl::privacy_callback() const {
    open_link(build_settings::privacy_page);
}

void obj_settings_shop_ctrl::terms_callback() const {
    open_link(build_settings::terms_page);
}

void obj_settings_shop_ctrl::grey_switches() const {
    sound_button_->desaturate_flag = !global().sound;
    music_button_->desaturate_flag = !(global().sound && global().music);
}

void obj_settings_shop_ctrl::open_link(std::string_view address) const {
    if (!global().is_network_connected) return open_popup("no_internet", depth - 5);
    url_open_wrapper(address);
}

void obj_settings_shop_ctrl::on_alarm(int) {
    // Repeats a lesson every seven seconds until it is learnt. Once nothing is left to teach, the
    // alarm is not set again.
    if (show_first_use_hint()) alarm[hint_alarm] = seconds(7);
}

void obj_settings_shop_ctrl::on_user_event(int event) {
    if (event != user_event::reload_texts) return;
    const std::string title = "settings_shop/text/settings_" + global().current_mod;
    title_ = loadSprite(title + ".png", title);
    for (obj_common_btn& button : each<obj_common_btn>()) button.on_user_event(event);
    for (obj_common_btn_text& link : each<obj_common_btn_text>()) link.on_user_event(event);
}

void obj_settings_shop_ctrl::on_draw() {
    draw_backdrop(loadSprite("settings_shop/bg.png", "settings_shop_bg"), {512, 287});
    draw_image(loadSprite("settings_shop/plate_1.png", "settings_shop_plate_1"), {.at = {column_x, 227}});
    draw_image(title_, {.at = {column_x, 62}});
}

void obj_settings_shop_btn_back::on_create() {
    btn_auto_align = false;
    track_back_key = true;
    set_image(loadSprite("settings_shop/btn_back.png", "setings_shop_btn_back"));
}

void obj_settings_shop_btn_back::on_click() {
    // The back key comes through here as well, so either way out counts as learning the exit.
    finish_hint(exit_hint);
    room_goto_ext(rm_menu, Transition::settings_fade, true);
}

void build_settings_room() {
    instance_create<obj_lang_menu>({896, 64});
    setup_view();
    instance_create<obj_settings_shop_ctrl>({}, 0);
}
