/*
 * Works the prefab editor through its buttons, file browser, key list and pop-up lists, and checks
 * the saved file after the actions. The fixture enters the editor room; open_sample() builds a
 * prefab from the default record, open_key() opens one of its keys, and choose() or tick() picks
 * from the list that appears. Zones, doors and shadows are shaped by dragging between points
 * measured from the room centre. The change stack is tested separately at the end, without that
 * room.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/kit/change_stack.hpp"
#include "editor/kit/file_browser.hpp"
#include "editor/prefab/door_handle.hpp"
#include "editor/prefab/key_lists.hpp"
#include "editor/prefab/parameters_editor.hpp"
#include "editor/prefab/zone_handle.hpp"
#include "engine/core/journal.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/text_files.hpp"
#include "items/records/item_data.hpp"
#include "support/editors.hpp"

namespace {

constexpr Vec2 clone_button{160, 32};
constexpr Vec2 save_button{224, 32};
constexpr Vec2 fill_all_button{864, 32};
constexpr Vec2 nowhere{330, 560};
constexpr const char* sample = "prefabs/item_sample.json";
constexpr const char* fridge = "prefabs/interacts/devices/item_fridge.json";

Value json(std::string_view text) {
    return parse_json(text).value();
}

class PrefabEditor : public EditorTest {
protected:
    explicit PrefabEditor(PlaySetup setup = {}) : EditorTest(std::move(setup)) {
        play.reach_menu();
        enter(Key::f2, rm_editor_objects);
    }

    static obj_list_files& browser() { return *the<obj_list_files>(); }
    static obj_selected_prefab& preview() { return *the<obj_selected_prefab>(); }
    // Reads the file of the prefab that is open now, so after a clone or a deletion it answers for
    // another path.
    static Record saved() { return get_prefab_data(preview().current_path); }
    static std::string offered_answer() { return services().scripted_prompts.last_prompt().start; }

    // Rows read "key : value". The separator ends the key, so that "sprite" is not taken for
    // "sprites_data".
    void open_key(const std::string& key) { open_row(*the<obj_selected_prefab_parameters_editor>(), key + " : "); }
    void choose(std::string_view row) { open_row(*the<PopUpList>(), row); }
    // A single tap, for rows that act at once; choose() goes through open_row() instead.
    void tick(std::string_view row) { play.tap(find_row(*the<PopUpList>(), row)); }

    // The changes are merged over a full default record, so a test names only the keys it needs.
    // The file has to be saved before init(), which gives it the row that is opened here.
    void open_sample(std::string_view changes = "{}") {
        Record prefab = ItemData().record;
        prefab.merge(json(changes).record());
        save_struct(prefab, sample);
        browser().init();
        open_row(browser(), sample);
    }

    /// Points are from the prefab's origin.
    void drag(Vec2 from, Vec2 to) { play.drag(room_centre + from, room_centre + to); }
    void hit_key_at(Vec2 at, Key key) {
        play.move(room_centre + at);
        play.hit_key(key);
    }
};

class DrawnPrefabEditor : public PrefabEditor {
protected:
    DrawnPrefabEditor() : PrefabEditor({.pixels = true}) {}
};

}  // namespace

TEST_F(PrefabEditor, EveryShippedPrefabOpensAndSavesWithNothingLost) {
    const std::vector<std::string> paths = get_files_recursive_list();
    // Guards the loop: with no paths at all it would pass without checking anything.
    ASSERT_TRUE(array_contains(paths, fridge));
    for (const std::string& path : paths) {
        Record stored = get_prefab_data(path);
        stored.set("unknown", json(R"({"kept":[1.0625,"infinity",null]})"));
        save_struct(stored, path);
        play.forget();
        preview().update_data(path);
        play.step();
        // Comparing text also catches a changed key order, a reformatted number or defaults filled
        // in on opening.
        EXPECT_EQ(to_json(preview().data), to_json(stored));
        EXPECT_EQ(file_read_text(path), to_json(stored));
        EXPECT_TRUE(journal()->messages.empty() && !play.has_logged("FAIL")) << path;
    }
}

TEST_F(PrefabEditor, AddsClonesAndDeletesFiles) {
    answer("my chair");
    play.click(add_button);
    play.step();
    EXPECT_TRUE(array_contains(journal()->messages, "Имя для item_ на англ: item_"));
    EXPECT_EQ(offered_answer(), "test_");
    EXPECT_TRUE(play.has_logged("White space deleted"));
    Record chair = ItemData().record;
    // "my chair" loses its space, and "mychair" is put between "prefabs/item_" and ".json".
    chair.set("path", "prefabs/item_mychair.json");
    EXPECT_EQ(file_read_text("prefabs/item_mychair.json"), to_json(chair));
    EXPECT_EQ(saved().size(), 22);

    // Declining to overwrite asks for the name again.
    open_key("deep");
    // "mychair" is taken, "no" declines to overwrite it, and "copy" answers the repeated question,
    // which still offers the old name with "_clone".
    for (const char* reply : {"mychair", "no", "copy"}) answer(reply);
    play.click(clone_button);
    play.step();
    EXPECT_EQ(offered_answer(), "mychair_clone");
    EXPECT_EQ(saved().text("path"), "prefabs/item_copy.json");
    EXPECT_TRUE(saved().flag("deep"));

    // Overwriting starts again from the default record, so the deep flag that the clone carried
    // over is gone.
    for (const char* reply : {"copy", "yes"}) answer(reply);
    play.click(add_button);
    play.step();
    EXPECT_FALSE(saved().flag("deep"));

    play.click(delete_button);
    play.step();
    EXPECT_FALSE(storage().exists("prefabs/item_copy.json"));
    EXPECT_EQ(preview().current_path, "prefabs/item_mychair.json");
    play.click(delete_button);
    play.step();
    // With the last file deleted, a press on save must not create one.
    play.click(save_button);
    play.step();
    EXPECT_TRUE(storage().files_in("prefabs").empty());
    EXPECT_EQ(the<obj_selected_prefab_parameters_editor>()->row_count(), 0);
}

TEST_F(PrefabEditor, RefusesNamesThatAreBlankOrLeaveTheFolder) {
    const int rows = browser().row_count();
    // Spaces are deleted from names, so ". ." turns into ".." and the blank name into nothing.
    for (const char* name : {"/../../x", "a/b", "a\\b", ". .", "   "}) {
        answer(name);
        browser().add_new_file();
        EXPECT_EQ(browser().row_count(), rows) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(storage().save_folder() + "/prefabs"));
    // If accepted, the first name would give "prefabs/item_/../../x.json", which resolves to
    // "x.json" outside the prefabs folder.
    EXPECT_FALSE(storage().exists("x.json"));
}

TEST_F(PrefabEditor, AFileThatCannotBeDeletedKeepsItsRowAndItsEdits) {
    // Folders are rows too, so the fridge is reached one level at a time; "..." later leads back
    // up, and add_path follows as the folder below "prefabs/".
    for (const char* row : {"prefabs/interacts/", "prefabs/interacts/devices/", fridge}) open_row(browser(), row);
    open_key("can_be_added_to_planshet");
    browser().delete_file();
    EXPECT_EQ(browser().selected_row()->path(), fridge);
    EXPECT_TRUE(saved().flag("can_be_added_to_planshet"));

    open_row(browser(), "...");
    EXPECT_EQ(browser().add_path, "interacts/");
    open_row(browser(), "...");
    EXPECT_EQ(browser().add_path, "");

    open_sample();
    const int rows = browser().row_count();
    // The file vanishes without the browser knowing. There is nothing left to delete, yet the row
    // must go.
    storage().remove(sample);
    browser().delete_file();
    EXPECT_EQ(browser().row_count(), rows - 1);
}

TEST_F(PrefabEditor, FillingAllPrefabsSparesWhatIsCompleteOrBroken) {
    // The leading space reveals a rewrite, because to_json() would not put it there.
    const std::string complete = " " + to_json(ItemData().record);
    file_write_text("prefabs/a/complete.json", complete);
    file_write_text("prefabs/a/broken.json", "{\"depth\":");
    file_write_text("prefabs/a/b/sparse.json", R"({"depth":3})");
    file_write_text("prefabs/a/empty.json", "");
    answer("yes");
    play.click(fill_all_button);
    play.step();
    // Opening the broken file afterwards checks that this does not overwrite it either.
    preview().update_data("prefabs/a/broken.json");

    EXPECT_EQ(file_read_text("prefabs/a/complete.json"), complete);
    EXPECT_EQ(file_read_text("prefabs/a/broken.json"), "{\"depth\":");
    EXPECT_TRUE(play.has_logged("prefabs/a/broken.json"));
    EXPECT_EQ(get_prefab_data("prefabs/a/empty.json"), ItemData().record);
    EXPECT_EQ(get_prefab_data("prefabs/a/b/sparse.json").size(), ItemData().record.size());
    EXPECT_EQ(get_prefab_data("prefabs/a/b/sparse.json").number("depth"), 3);
}

TEST_F(PrefabEditor, ARowOpensOnASecondPressWithinEightFrames) {
    open_sample();
    const Vec2 row = find_row(*the<obj_selected_prefab_parameters_editor>(), "obj_direction");
    play.tap(row);
    // Seven frames are too many: the second tap counts as a new first press and the direction
    // stays 1. Six more frames and a third tap make a pair in time, which flips it to -1.
    play.step(7);
    play.tap(row);
    EXPECT_EQ(saved().number("obj_direction"), 1);
    play.step(6);
    play.tap(row);
    EXPECT_EQ(saved().number("obj_direction"), -1);
    EXPECT_EQ(preview().scale.x, -1);
}

TEST_F(PrefabEditor, ARowOfMoreThanAHundredLettersIsCut) {
    obj_selected_prefab_parameters_editor& keys = *the<obj_selected_prefab_parameters_editor>();
    // Letters are counted, not bytes. Row 0 has 4 + 94 + 2 = 100 letters, although each "я" takes
    // two bytes in UTF-8, and stays whole; row 1 has 101 and is cut after 99.
    const std::string start = std::string(94, 'a') + "я";
    keys.prefab_data = {{"a", start + "я"}, {"b", start + "яя"}};
    EXPECT_EQ(keys.row_text(0), "a : " + start + "я");
    EXPECT_EQ(keys.row_text(1), "b : " + start + " ... ");
}

TEST_F(PrefabEditor, TheWheelScrollsWithinItsLimits) {
    auto& panel = open_pop_up_list<obj_list_data>({400, 0}, -5, std::vector<std::string>(50, "row"), {}, "key");
    panel.window_height = 575;
    wheel(panel, -100);
    EXPECT_EQ(panel.shift_y, -480);
    // Both passes expect -380: with alt one notch moves the list by 100, from -480, and with shift
    // it does not move at all.
    for (const Key modifier : {Key::left_alt, Key::left_shift}) {
        with_key(modifier, [&] { wheel(panel, 1); });
        EXPECT_EQ(panel.shift_y, -380);
    }
    // The press closes the list but still counts as a press on it until the release, so it can be
    // kept from whatever lay beneath.
    play.press({410, 10});
    EXPECT_TRUE(is_press_on_list());
    EXPECT_FALSE(the<obj_list_data>());
    play.release();
    EXPECT_FALSE(is_press_on_list());

    wheel(*the<obj_selected_prefab_parameters_editor>(), -1);
    EXPECT_EQ(the<obj_selected_prefab_parameters_editor>()->shift_y, 0);
}

TEST_F(PrefabEditor, ListsAndDialogsSetTheirKeys) {
    open_sample(R"({"paint_info":{"item":"","color":3}})");
    open_key("depth");
    EXPECT_FALSE(the<PopUpList>()->is_row_shown(8));
    // The depth starts at -5, so +25 gives 20 and -5 then gives 15. Finding the row "depth : 15"
    // shows that its label follows the value.
    tick("+25");
    EXPECT_EQ(saved().number("depth"), 20);
    tick("-5");
    tick("depth : 15");
    EXPECT_EQ(saved().number("depth"), 15);

    open_key("layer_name");
    choose("furniture");
    EXPECT_EQ(saved().text("layer_name"), "furniture");
    // The sample has no animated picture yet, so there are no animations to list; the same key
    // works further down, once one is set.
    open_key("default_anim");
    EXPECT_FALSE(the<PopUpList>());

    open_key("paint_info");
    tick("bed_1");
    EXPECT_EQ(to_json(saved()["paint_info"]), R"({"item":"bed_1","color":3})");
    tick("reset_info___");
    EXPECT_FALSE(saved().record("paint_info").has("color"));

    // The icon follows only the first picture.
    for (const char* picture : {"sprites/misc/item_spr.png", "sprites/items/anim/fridge/door_0.json"}) {
        // The reply must be queued first, because opening the key asks for the picture at once.
        answer(picture);
        open_key("sprite");
        EXPECT_EQ(browser().selected_row()->sprite(), picture);
        EXPECT_EQ(saved().text("planshet_icon"), "sprites/misc/item_spr.png");
    }
    open_key("animation_skin");
    choose("rose");
    EXPECT_EQ(preview().skeleton().skin(), "rose");
    open_key("default_anim");
    choose("idle_open");
    EXPECT_TRUE(preview().skeleton().is_playing("idle_open"));

    answer(fridge);
    open_key("spawn_data");
    EXPECT_EQ(ItemData(saved()).prefab_to_spawn(), fridge);
    EXPECT_EQ(saved().text("sprite"), get_prefab_data(fridge).text("sprite"));
}

TEST_F(PrefabEditor, TheSpriteListEditsTheChosenEntry) {
    open_sample(R"({"sprites_data":[{"_skin":"a"},{"_skin":"b"}]})");
    spawn_pop_up_list<obj_list_item_sprites_data>({}, preview().data, "sprites_data");
    choose("Edit skin 1");
    // No picture is set, and the chosen entry gets "default" while its neighbour keeps "a".
    choose("_skin");
    EXPECT_EQ(saved().list("sprites_data")[0].record().text("_skin"), "a");
    EXPECT_EQ(saved().list("sprites_data")[1].record().text("_skin"), "default");
}

TEST_F(PrefabEditor, RulesAreFoundByNumberAndWrittenAsText) {
    open_sample(
        R"({"items_slots":[{},{}],"tags":["tv"],"items_tags":[{"slot":1,"type":"whitelist","tags":["food"]}]})");
    open_key("tags");
    tick("tv");
    tick("food");
    EXPECT_EQ(to_json(saved()["tags"]), R"(["food"])");

    open_key("items_tags");
    // The stored rule has a numeric slot and is edited in place, keeping the number. The rule
    // added below for zone 0 gets its slot as the text "0".
    choose("Tags for zone 1");
    for (const char* row : {"TYPE: whitelist", "food", "moika"}) tick(row);
    EXPECT_EQ(to_json(saved()["items_tags"]), R"([{"slot":1,"type":"blacklist","tags":["moika"]}])");

    open_key("items_names");
    choose("Names for zone 0");
    EXPECT_FALSE(array_contains(the<PopUpList>()->list, "prefabs/walls/"));
    for (const char* row : {"prefabs/interacts/", "prefabs/interacts/devices/", fridge}) tick(row);
    EXPECT_EQ(saved()["items_names"], (List{Record{{"slot", "0"}, {"type", "whitelist"}, {"names", List{fridge}}}}));
}

TEST_F(PrefabEditor, AZoneIsShapedWithThePointerAndTheKeys) {
    open_sample();
    open_key("items_slots");
    choose("Add new zone");
    // A new zone is a square with corners 10 from the origin on both axes, and this drag takes
    // hold of the first corner.
    drag({-10, -10}, {-80, -20});
    with_key(Key::left_ctrl, [&] { drag({0, -100}, {0, -70}); });
    // The height reaches from the topmost corner up to the handle: dragged to y -70 above a corner
    // at -20, it is 50. When that corner later moves to -30 the handle stays, which leaves 40.
    EXPECT_EQ(saved().list("items_slots")[0], json(R"({"x1":-80,"y1":-20,"x2":10,"y2":-10,"x3":10,"y3":10,
        "x4":-10,"y4":10,"index":0,"height":50,"is_deep":false})"));

    // The second minus would leave two corners.
    hit_key_at({10, 10}, Key::keypad_minus);
    hit_key_at({10, -10}, Key::keypad_minus);
    // The new corner goes between the first one and the one at (10, -10), and the corners after it
    // are renumbered.
    hit_key_at({5, -5}, Key::keypad_plus);
    // The key changes only the zone being edited; the flag reaches the file with the drag that
    // follows.
    play.hit_key(Key::d);
    EXPECT_FALSE(saved().list("items_slots")[0].record().flag("is_deep"));
    drag({-80, -20}, {-80, -30});
    EXPECT_EQ(saved().list("items_slots")[0], json(R"({"x1":-80,"y1":-30,"x2":5,"y2":-5,"x3":10,"y3":-10,
        "x4":-10,"y4":10,"index":0,"height":40,"is_deep":true})"));

    play.tap(nowhere);
    EXPECT_FALSE(the<obj_editor_item_slots>());
}

TEST_F(PrefabEditor, ADoorIsWrittenBackWhereItWasOpenedWithTheZonesThatItCovers) {
    // Both doors have index 0, so only their position in the list can tell which one to write
    // back. The key "own" is unknown to the editor and has to survive.
    open_sample(R"({"items_slots":[{"x1":0,"y1":0},{"x1":0,"y1":150},{"x1":5,"y1":150,"index":7}],
        "doors":[{"index":0},{"index":0,"sprite":"sprites/items/anim/fridge/door_0.json","own":1}]})");
    open_key("doors");
    choose("Edit door 1");
    drag({0, 0}, {0, 150});
    tick("mint");
    play.hit_key(Key::left_alt);
    play.hit_key(Key::d);
    with_key(Key::right, [&] { play.step(3); });
    play.tap(nowhere);

    // Holding the right key has moved x from 0 to 3.3. The door covers the two zones at y 150: the
    // first has no index and is listed by its position, 1, the other by its index, 7.
    EXPECT_EQ(saved()["doors"], json(R"([{"index":0},{"index":0,"sprite":"sprites/items/anim/fridge/door_0.json",
        "own":1,"offset":[3.3,150],"slots":[1,7],"direct":-1,"skin":"mint","is_drawer":true}])"))
        << to_json(saved()["doors"]);
    EXPECT_FALSE(the<obj_editor_door>() || the<PopUpList>());

    open_key("doors");
    choose("Add new door");
    // The new index is the number of doors already there, 2, and not one above the highest index,
    // which would be 1.
    EXPECT_EQ(saved().list("doors")[2].record().number("index"), 2);
}

TEST_F(PrefabEditor, AShadowWaitsForTheNextSaveAndTheOriginDoesNot) {
    open_sample(R"({"obj_direction":-1,"shadows":[{"sprite":"sprites/misc/item_spr.png"}]})");
    open_key("shadows");
    choose("Edit shadow 0");
    drag({5, 5}, {40, 60});
    EXPECT_FALSE(saved().list("shadows")[0].record().has("offset"));

    open_key("furniture_collision_point");
    drag({5, 5}, {35, 45});
    // The point moves by the length of the drag, (30, 40), whereas the shadow's offset is the
    // place of release, (40, 60). Saving the point also writes the shadow that was waiting.
    EXPECT_EQ(saved()["furniture_collision_point"], json(R"({"_x":30,"_y":40})"));
    EXPECT_EQ(saved()["shadows"], json(R"([{"index":0,"sprite":"sprites/misc/item_spr.png","offset":[40,60]}])"));
}

TEST_F(DrawnPrefabEditor, TheOverlayShowsZonesInEditorModeOnlyAndMirrorsThem) {
    open_sample(R"({"obj_direction":-1,"items_slots":[{"x1":100.5,"y1":50,"x2":100.5,"y2":150,"x3":90,"y3":150}]})");
    // Direction -1 mirrors the edge at x 100.5 to 512 - 100.5 = 411.5, which is pixel column 411;
    // y 390 lies between the ends of that edge.
    constexpr Vec2 on_edge{411, 390};
    EXPECT_EQ(play.pixel(on_edge), editor_background);
    play.hit_key(Key::e);
    EXPECT_EQ(play.pixel(on_edge), colors::green);
}

TEST(ChangeStack, StepsBackAndForthAndANewChangeDropsWhatWasUndone) {
    Play play;
    play.start_empty();
    auto& stack = instance_create<obj_change_stack>();
    std::string shown;
    stack.data_callback = [&](const Record& state) { shown += state.text("name"); };
    const auto hit = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) play.hit_key(Key::left_ctrl, key);
    };

    hit({Key::z, Key::y});
    // One record is changed and added three times, so the stack must keep copies; otherwise each
    // state would read "c".
    Record state;
    for (const char* name : {"a", "b", "c"}) {
        state.set("name", name);
        stack.add_change_to_stack(state);
    }
    hit({Key::z, Key::z, Key::z, Key::y});
    // From "c", undo shows "b", then "a", then "a" again because nothing lies before it; redo
    // shows "b".
    EXPECT_EQ(std::exchange(shown, ""), "baab");

    stack.add_change_to_stack({{"name", "d"}});
    hit({Key::y, Key::z});
    input().set_key(Key::left_shift, true);
    hit({Key::z});
    // Adding "d" after "b" has dropped "c", so redo shows nothing. Undo then shows "b", and
    // ctrl+shift+z acts as redo and shows "d".
    EXPECT_EQ(shown, "bd");
}
