/*
 * Runs obj_persistent_debug in a simulated game and checks its background work and the developer
 * keys it answers. A test makes its Play first, brings the instance in where it needs one, and
 * moves time on in whole steps. Results are then read from the globals, the storage, the journal
 * or the drawn pixels, so the exact number of steps is part of what is tested.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/graphics/bitmap.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "engine/world/world.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/persistent/debug_data.hpp"
#include "framework/persistent/dust.hpp"
#include "framework/persistent/help_text.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/touch/touch_target.hpp"
#include "framework/widgets/button.hpp"
#include "support/play.hpp"

namespace {

constexpr Room other_room{"other_room"};

obj_persistent_debug& start_alone(Play& play) {
    play.start_empty();
    return instance_create<obj_persistent_debug>();
}

}  // namespace

TEST(PersistentServices, ANewRoomSettlesForFourStepsButAKeptOneDoesNot) {
    Play play;
    start_alone(play);
    const Room kept = current_room();
    set_room_persistent(true);
    request_room(other_room);
    // One step carries out the change and four more settle, so the flag still stands after step 5
    // and is down after step 6. Going back to the persistent room shows no settling after its
    // single step.
    play.step(1 + 4);
    EXPECT_TRUE(is_room_settling());
    play.step();
    EXPECT_FALSE(is_room_settling());

    request_room(kept);
    play.step();
    EXPECT_FALSE(is_room_settling());
}

TEST(PersistentServices, LoadsTheSmallMapsAndWatchesTheNetwork) {
    Play play;
    storage().write_map("misc/door_open_map.json", {{"door", 1}});
    storage().write_map("misc/room_exit_coords_map.json", {{"floor", 2}});
    // Both maps are written before the start because no step runs between it and the check, so
    // their loading cannot wait for one.
    start_alone(play);
    EXPECT_TRUE(global().door_open_map.has("door") && global().room_exit_coords_map.has("floor"));

    for (const bool online : {false, true}) {
        services().device.online = online;
        // The flag follows the device after 105 steps: 104 leave it as it was and one more changes
        // it. It starts out true, since it still differs from false at the end of the first 104.
        play.step(104);
        EXPECT_NE(global().is_network_connected, online);
        play.step();
        EXPECT_EQ(global().is_network_connected, online);
    }
}

TEST(PersistentServices, SavesTheFloorPictureForItsSuiteAndLetsDustSettle) {
    Play play({.pixels = true});
    start_alone(play);
    global().floor_n = global().floor_dir = 1;
    create_screanshot_current_position();
    EXPECT_TRUE(std::filesystem::exists(storage().save_folder() + "/menu/screen_4.png"));
    const Bitmap picture = decode_png(storage().read("menu/screen_4.png").value()).value();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(247, 120));

    burst_dust(room_centre, {50, 50});
    play.step(3);
    // Bright dust over the centre proves that the burst was drawn; 30 steps later the last
    // obj_dust must have removed itself.
    EXPECT_GT(play.pixel(room_centre).red, 200);
    play.step(30);
    EXPECT_FALSE(the<obj_dust>());
}

TEST(DeveloperKeys, LeadToTheScenesExceptWhileARoomIsTried) {
    Play play;
    obj_persistent_debug& keeper = start_alone(play);
    const std::pair<Key, Room> scenes[] = {{Key::f1, rm_room_editor},
                                           {Key::f2, rm_editor_objects},
                                           {Key::f4, rm_debug_room_loading},
                                           {Key::f5, rm_debug_polygon_substract},
                                           {Key::f6, rm_debug}};
    for (const auto& [key, room] : scenes) {
        world().add_room(room, [] {});
        play.hit_key(key);
        EXPECT_EQ(current_room(), room);
    }

    keeper.have_peristent = true;
    const Image editors_image = loadSprite("lang/spr_check.png");
    // The loop above ended in rm_debug, and with have_peristent set these keys must not lead away
    // from it. Escape alone does, clearing the flag and leaving the loaded image alive.
    for (const Key key : {Key::f2, Key::f4, Key::f5}) play.hit_key(key);
    EXPECT_EQ(current_room(), rm_debug);
    play.hit_key(Key::escape);
    EXPECT_EQ(current_room(), rm_room_editor);
    EXPECT_TRUE(editors_image && !keeper.have_peristent);
}

TEST(DeveloperKeys, RestartTheRoomAndResizeTheWindow) {
    for (const System system : {System::desktop, System::android}) {
        Play play({.system = system});
        play.plant_hotel();
        play.reach_menu();
        // A Ref turns false once its instance is gone, which is how a restart shows: on the
        // desktop R replaces the button, on Android the same one lives on.
        const Ref<obj_btn> old_button = the<obj_btn>();
        play.hit_key(Key::r);
        EXPECT_EQ(!old_button, on_desktop());
        EXPECT_TRUE(in_room(rm_menu) && the<obj_btn>());
        play.hit_key(Key::digit8);
        EXPECT_EQ(view().window_size, on_desktop() ? Vec2(960, 640) : room_size);
    }
}

TEST(DeveloperKeys, ActOnTheDesktopOnly) {
    for (const System system : {System::desktop, System::android, System::ios}) {
        Play play({.system = system});
        const obj_persistent_debug& keeper = start_alone(play);
        play.hit_key(Key::e);
        play.right_click(room_centre);
        EXPECT_EQ(in_editor_mode(), system == System::desktop);
        EXPECT_EQ(keeper.debug, system == System::desktop);
        // The size is compared with a bool, so exactly one message is expected on the desktop and
        // none elsewhere.
        EXPECT_EQ(journal()->messages.size(), system == System::desktop);
        play.hit_key(Key::e);
        EXPECT_FALSE(in_editor_mode() || keeper.debug);
    }
}

TEST(DeveloperKeys, TheInspectorNamesWhatNoTargetTakes) {
    Play play;
    start_alone(play);
    auto& far = instance_create<obj_drag>({330, 300});
    auto& near = instance_create<obj_btn>({310, 300});
    far.hand_set_box = near.hand_set_box = Rect::centred({}, {100, 100});
    // Both boxes reach 50 to each side and cover x = 300, so one message names both, the button 10
    // away ahead of the drag 30 away. Once the drag takes right clicks itself, the second click
    // adds no message.
    play.right_click({300, 300});
    far.mt_right = true;
    play.right_click({300, 300});
    EXPECT_THAT(journal()->messages, testing::ElementsAre("obj_btn\nobj_drag"));
}

TEST(DeveloperHelp, AnEditedFileIsUsedAndABrokenOneReplaced) {
    constexpr std::string_view file = "help_text/help_text.json";
    Play play;
    storage().write(file, R"({"text_help":"mine"})");
    EXPECT_EQ(load_help_text(), "mine");
    // Text that does not parse, a record without the key and a value of the wrong type all end
    // alike: the built-in text is returned and also written over the file.
    for (const char* broken : {"{", "{}", R"({"text_help":3})"}) {
        storage().write(file, broken);
        const std::string text = load_help_text();
        EXPECT_THAT(text, testing::HasSubstr("HELP"));
        EXPECT_EQ(storage().read_json(file)->record().text("text_help"), text);
    }
}
