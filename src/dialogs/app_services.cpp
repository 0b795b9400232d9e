/*
 * Stays across rooms and builds the dialog texts when it is created. Entering a room starts the
 * music where it belongs and rebuilds the texts after the language room. Leaving a room records it
 * for that check.
 */
#include "dialogs/app_services.hpp"

#include "dialogs/settings/music.hpp"
#include "dialogs/texts/texts.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/upcalls.hpp"

void obj_app_services::on_create() {
    persistent = true;
    depth = -200;
    ums_scr_loc_text();
    build_dialog_texts();
}

void obj_app_services::on_room_start() {
    if (!in_room(rm_start) && !in_room(rm_free_res)) start_music();
    UpdatePrompt::on_room_start();
    if (room_pre_ == rm_langSel) rebuild_dialog_texts();
}

void obj_app_services::on_room_end() {
    // Skipping the free room keeps a passage through it from hiding the language room.
    if (!in_room(rm_free_res)) room_pre_ = current_room();
}

void obj_app_services::on_user_event(int event) {
    if (event == show_no_internet) open_dialog_box("no_inet");
}
