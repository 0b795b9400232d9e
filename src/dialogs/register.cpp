/*
 * Makes the dialogs' instance kinds and the settings room known to a world. A single call adds the
 * kinds to the world's registry and then the room, along with the function that fills it. That
 * function creates the settings controller, which creates the way back and the slider, so those
 * kinds stand in the list as well.
 */
#include "dialogs/register.hpp"

#include "dialogs/analytics/session.hpp"
#include "dialogs/app_services.hpp"
#include "dialogs/boxes/dialog_box.hpp"
#include "dialogs/boxes/elements.hpp"
#include "dialogs/boxes/parental_gate.hpp"
#include "dialogs/online/ads.hpp"
#include "dialogs/online/promotion.hpp"
#include "dialogs/online/remote_values.hpp"
#include "dialogs/popups/popup.hpp"
#include "dialogs/settings/settings_screen.hpp"
#include "dialogs/settings/volume_slider.hpp"
#include "engine/world/world.hpp"
#include "framework/rooms/rooms.hpp"

namespace {

void register_kinds(KindRegistry& kinds) {
    kinds.add<obj_app_services>();
    kinds.add<obj_metrica_controller>();
    kinds.add<obj_remote_vars>();
    kinds.add<obj_upd>();
    kinds.add<mediation>();
    kinds.add<obj_ipromo_control>();
    kinds.add<obj_ipromo>();

    kinds.add<obj_dialog_gui>();
    kinds.add<obj_dialog_gui_sprite>();

    kinds.add<obj_dlg>();
    kinds.add<obj_dlg_btn>();
    kinds.add<obj_dlg_text>();
    kinds.add<obj_dlg_pic>();
    kinds.add<obj_captcha>();
    kinds.add<obj_capBtn>();

    kinds.add<obj_settings_shop_ctrl>();
    kinds.add<obj_settings_shop_btn_back>();
    kinds.add<obj_music_volume>();
}

}  // namespace

void register_dialogs(World& world) {
    constexpr Color lobby_floor{255, 244, 228};
    register_kinds(world.kinds);
    // The builder is handed over here, not called.
    world.add_room(rm_settings_shop, build_settings_room, lobby_floor);
}
