/*
 * Builds the language room and takes a choice from button to saved setting. The controller lists
 * the voice packs, lays out one button for each and swaps them for a progress bar while a pack is
 * fetched. Service answers drive the rest: completion applies the pending language and leaves for
 * the menu, an error brings the buttons back with a dialog box. The pending code and the loading
 * flag tie a started download to the answers that follow it.
 */
#include "framework/language/language_room.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/language_buttons.hpp"
#include "framework/language/languages.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/upcalls.hpp"

namespace {

constexpr int network_alarm = 0;
constexpr int network_interval = seconds(5);

const Device& device() {
    return services().device;
}

bool needs_download(const std::string& code) {
    // English is never looked up. For other codes the whole answer text is compared, so anything
    // but this exact string counts as not ready.
    return code != "en" && services().voice_packs->check("sound/" + code) != R"({"r":"ready"})";
}

/// `first`, then what is at hand, then what has to be fetched.
std::vector<std::string> in_button_order(std::vector<std::string> codes, const std::string& first) {
    // Erasing before inserting keeps `first` from appearing twice, and puts it in front even if
    // the list lacked it. With de, en, fr, where fr is first and only de is not ready, the order
    // becomes fr, en, de.
    std::erase(codes, first);
    std::stable_partition(codes.begin(), codes.end(), [](const std::string& code) { return !needs_download(code); });
    codes.insert(codes.begin(), first);
    return codes;
}

Vec2 button_place(int index) {
    constexpr int column_length = 5;
    // Columns fill from top to bottom. Index 7 gives column 1 and row 2, thus the place 390, 350.
    const int column = index / column_length;
    const int row = index % column_length;
    return vec2(145 + column * 245, 170 + row * 90);
}

}  // namespace

void build_language_room() {
    instance_create<obj_btn_loc_back>({64, 64});
    setup_view();
    instance_create<lang_control>(room_centre);
}

void choose_language(const std::string& code) {
    // Set before saving, and before the menu opens, so that both find the new language.
    global().current_mod = code;
    set_setting();
    room_goto_ext(rm_menu, Transition::fade, true);
}

void scr_retry_download() {
    if (!device().online) return show_network_toast();
    lang_control* control = the<lang_control>();
    // The dialog box stays open when the download does not start, so the player can choose again.
    if (control && control->retry_download()) close_dialog_boxes();
}

void scr_def_lang() {
    choose_language("en");
}

void scr_another_lang() {
    close_dialog_boxes();
}

void lang_control::on_create() {
    lang_list = services().voice_packs->list("./sound/");
    // English is offered even if the service does not list it; the button order falls back on it.
    if (!has_pack("en")) lang_list.push_back("en");
    lay_out_buttons();
    alarm[network_alarm] = network_interval;
    if (!is_language_chosen() && has_pack(device().language)) offer_device_language();
}

bool lang_control::has_pack(const std::string& code) const {
    return array_contains(lang_list, code);
}

void lang_control::lay_out_buttons() {
    const std::string suggested = is_language_chosen() ? "" : get_lang(device().language);
    // The chosen language leads; before there is one, the device's does if it has a pack, and
    // otherwise English.
    const std::string first = is_language_chosen() ? global().current_mod : has_pack(suggested) ? suggested : "en";

    // The buttons are rebuilt from nothing, so this can run again after a failed download without
    // doubling them.
    each<obj_btn_lang>().destroy_all();
    int index = 0;
    for (const std::string& code : in_button_order(lang_list, first)) {
        auto& button = instance_create<obj_btn_lang>(button_place(index++));
        button.locale = code;
        button.online = device().online;
        button.download = needs_download(code);
        button.sel = code == global().current_mod;
        button.blink = code == suggested;
        button.set_image(loadSprite(flag_path(code), "spr_lang_" + code));
    }
}

void lang_control::offer_device_language() {
    if (device().online) {
        start_download(device().language);
    } else {
        // Remembered without a download, so that the dialog box's retry knows which pack to ask
        // for.
        pending_loc = device().language;
        open_dialog_box("start_lang");
    }
}

bool lang_control::start_download(const std::string& code) {
    const std::string answer = services().voice_packs->download("sound/" + code);
    sd(answer);
    // Nothing changes before the service confirms the start: after a refusal the buttons stay and
    // the pending code keeps its earlier value.
    if (parse_json(answer).value_or(Value()).record().text("r") != "start") return false;
    pending_loc = code;
    is_loading_ = true;
    each<obj_btn_lang>().destroy_all();
    return true;
}

bool lang_control::retry_download() {
    return has_pack(pending_loc) && start_download(pending_loc);
}

void lang_control::on_alarm(int) {
    // The online flag is copied into the buttons when they are made, so it has to be refreshed
    // here for them to follow the connection.
    for (obj_btn_lang& button : each<obj_btn_lang>()) button.online = device().online;
    // Each run sets the next one, which keeps the check going every five seconds.
    alarm[network_alarm] = network_interval;
}

void lang_control::on_service_answer(const Record& answer) {
    if (answer.text("id") != VoicePacks::answer_id) return;
    const std::string status = answer.text("status");
    if (status == "download") {
        dl_size = answer.number("total_size");
        dl = answer.number("downloaded_size");
    } else if (status == "complete" && is_loading_) {
        is_loading_ = false;
        choose_language(pending_loc);
    } else if (status == "error") {
        recover_from_error();
    }
}

void lang_control::recover_from_error() {
    dl = 0;
    // Cleared before the buttons return, so that drawing goes back from the progress bar to the
    // globe.
    is_loading_ = false;
    lay_out_buttons();
    // A player who has a language only needs to be told. One without gets the dialog box that
    // offers a retry or English, provided that the device's language has a pack.
    if (is_language_chosen() || !has_pack(device().language)) return open_dialog_box("no_inet");
    open_dialog_box("start_lang");
    show_network_toast();
}

void lang_control::on_draw() {
    if (is_loading_) {
        draw_progress();
    } else {
        draw_image(loadSprite("lang/globe.png"), {.at = {770, 300}});
    }
}

void lang_control::draw_progress() const {
    const Image trough = loadSprite("lang/progress_empty.png", "spr_back");
    draw_image(trough, {.at = {512, 288}});
    // The total comes from the service; until it is positive only the empty trough is drawn, which
    // also avoids a division by zero.
    if (dl_size <= 0) return;

    const Image bar = loadSprite("lang/progress_full.png", "spr_bar");
    // With 25 of 100 bytes a quarter of the trough's width is filled. The clamp keeps a count
    // above the total from running past its end.
    const double filled = trough.width() * clamp(dl / dl_size, 0, 1);
    draw_image_part(bar, {0, 0, filled, bar.height()}, {.at = Vec2{512, 308} - bar.origin()});
}
