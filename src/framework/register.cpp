/*
 * Fills a World with the framework's share of the game: the kinds of instance it can create, then
 * three rooms with the functions that build them. Kinds go in before rooms, so a room's builder
 * finds its types already known. The function keeps no state of its own; everything ends up in the
 * world that is passed in.
 */
#include "framework/register.hpp"

#include "engine/world/world.hpp"
#include "framework/language/language_buttons.hpp"
#include "framework/language/language_room.hpp"
#include "framework/persistent/dust.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/voice_player.hpp"
#include "framework/startup/start.hpp"
#include "framework/touch/dispatcher.hpp"
#include "framework/widgets/button.hpp"
#include "framework/widgets/popup_button.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "framework/widgets/scroll_zone.hpp"

namespace {

// The types are named here as template arguments, so a new kind needs its header included above as
// well as its own line.
void register_kinds(KindRegistry& kinds) {
    kinds.add<mtObj>();
    kinds.add<obj_drag>();
    kinds.add<obj_drag_callback>();
    kinds.add<obj_mtPool>();

    kinds.add<obj_btn>();
    kinds.add<obj_btn_text>();
    kinds.add<obj_btn_close>();
    kinds.add<obj_common_btn>();
    kinds.add<obj_common_btn_text>();
    kinds.add<obj_gui_btn>();
    kinds.add<obj_dialog_gui_btn>();
    kinds.add<obj_empty_gui>();
    kinds.add<obj_screen_locker>();
    kinds.add<obj_scroll_zone>();
    kinds.add<obj_scroll_zone_thumb>();

    kinds.add<obj_free_res>();
    kinds.add<obj_swap_room>();
    kinds.add<obj_fsnd>();

    kinds.add<obj_start>();
    kinds.add<obj_persistent_debug>();
    kinds.add<obj_dust>();

    kinds.add<lang_control>();
    kinds.add<obj_btn_lang>();
    kinds.add<obj_btn_loc_back>();
    kinds.add<obj_lang_menu>();
}

}  // namespace

void register_framework(World& world) {
    register_kinds(world.kinds);
    world.add_room(rm_start, build_start_room, colors::white);
    // The view set-up is the whole build of this room. What it shows comes from the persistent
    // obj_free_res that arrives with the change.
    world.add_room(rm_free_res, setup_view);
    world.add_room(rm_langSel, build_language_room, Color{92, 170, 230});
}
