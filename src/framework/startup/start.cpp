/*
 * Carries the game from launch to the menu. Creating the start object loads the saves and shows
 * the logo. The controllers are created once the logo has ended and the shipped files are in
 * place, whichever comes last; that sets the ads alarm, which sets the leave alarm, which opens
 * the menu. On desktop none of this is waited for, and all steps but the last run at once.
 */
#include "framework/startup/start.hpp"

#include "engine/core/system.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/language/languages.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/startup/load_saves.hpp"

namespace {

constexpr int leave_alarm = 0;
constexpr int ads_alarm = 1;

constexpr int short_wait = 10;
constexpr int long_wait = seconds(3);

constexpr Vec2 controllers_place{1, 1};

void startupset() {
    Device::keep_awake(true);
    global().project_directory = storage().get_project_dir();
    get_setting();
}

/// True the first time that it is asked on a device.
bool claim_first_start() {
    constexpr std::string_view marker = "first_start.txt";
    if (storage().exists(marker)) return false;
    storage().write(marker, "kek");
    return true;
}

void settle_language() {
    if (is_language_chosen()) return;
    // A device language that the interface lacks falls back to English.
    const std::string& spoken = services().device.language;
    global().current_mod = array_contains(interface_languages, spoken) ? spoken : "en";
}

/// The scene selector can enter the start room again, and what lives for the whole run must not be doubled.
void create_once(std::string_view kind_name, Vec2 at, double depth = -1) {
    const Kind kind = Kind::named(kind_name);
    if (!the(kind)) instance_create(kind, at, depth);
}

}  // namespace

void build_start_room() {
    setup_view_start();
    instance_create<obj_start>(room_centre);
}

obj_start::~obj_start() {
    image().free();
}

void obj_start::on_create() {
    services().analytics->start();
    assets_init = current_system() != System::android;
    startupset();
    set_image(Image::builtin("spr_logo"));

    if (on_desktop()) {
        hold_logo();
        create_controllers();
        start_ads();
        // Replaces the wait that start_ads has just set, so the menu comes without it.
        alarm[leave_alarm] = 1;
    } else {
        snd(snd_start_logo);
        // A logo that did not load would never end.
        if (!skeleton()) on_animation_end();
    }
}

void obj_start::on_animation_end() {
    hold_logo();
    if (assets_init) create_controllers();
}

void obj_start::on_service_answer(const Record& answer) {
    // A repeated answer is ignored, or the ads alarm would be set again.
    if (answer.text("id") != "assets_copy" || assets_init) return;
    assets_init = true;
    // Has to be known before create_controllers, which picks the length of its wait by it.
    start_optimize = claim_first_start();
    // While the logo still runs, on_animation_end makes them instead.
    if (is_logo_held()) create_controllers();
}

void obj_start::on_alarm(int index) {
    if (index == ads_alarm) {
        start_ads();
    } else {
        leave();
    }
}

void obj_start::on_draw() {
    draw_self();
    // Once remote_init is set, the rest of the wait is cut short. An alarm at 2 or less is left
    // alone, so one that has run down is not set again.
    if (global().remote_init && alarm[leave_alarm] > 2) alarm[leave_alarm] = 1;
}

void obj_start::hold_logo() {
    // The zero speed is also what is_logo_held tests.
    animation_speed = 0;
    skeleton().set_frame(skeleton().length() - 1);
}

void obj_start::create_controllers() {
    for (const char* kind : {"obj_app_services", "obj_mtPool", "obj_bg", "obj_remote_vars", "obj_time_controller",
                             "obj_debug_gesture_activator"}) {
        create_once(kind, controllers_place);
    }
    alarm[ads_alarm] = start_optimize ? long_wait : short_wait;
}

void obj_start::start_ads() {
    alarm[leave_alarm] = start_optimize && !global().remote_init ? long_wait : short_wait;
    create_once("mediation", controllers_place);
}

void obj_start::leave() {
    settle_language();
    set_setting();
    room_goto_ext(rm_menu, Transition::fade, true);
    create_once("obj_persistent_debug", {}, 0);
    create_once("obj_metrica_controller", {}, 0);
}
