/*
 * Plays the tablet editors for skins, decorations and gifts through taps and prompts, then
 * compares what is stored. Play starts at the menu; a test may prepare a file, and open() enters
 * the editor room, so that file must be written first. Tiles are the objects of the tablet, and a
 * skin or gift tile leads on to a list of fields worked by rows. Replies are queued with answer()
 * before the tap that asks for them.
 */
#include <gtest/gtest.h>

#include "editor/lists/editor_tablet.hpp"
#include "editor/lists/field_list.hpp"
#include "engine/storage/storage.hpp"
#include "framework/persistent/debug_data.hpp"
#include "framework/saves/text_files.hpp"
#include "support/editors.hpp"
#include "support/saves.hpp"

namespace {

constexpr const char* skins_file = "skins/all_skins_android.json";
constexpr const char* old_skins_file = "skins/all_skins.json";
constexpr const char* catalogue_file = "planshet_data/planshet_data.json";
constexpr const char* gifts_file = "gift_data/gift_data.json";
constexpr const char* sofa = "prefabs/furniture/soft_furniture/item_sofa_1.json";

class ListEditors : public EditorTest {
protected:
    ListEditors() { play.reach_menu(); }

    // The fatal assertion ends only this helper, not the test that called it.
    void wait_for_tablet() {
        ASSERT_TRUE(play.wait_until([] { return the<obj_planshet_EDITOR>() && tablet().is_open; }));
    }
    void open(Room room) {
        room_goto_ext(room, Transition::none, true);
        play.step(2);
        wait_for_tablet();
    }
    // Command tiles come first. The top level has one, so entry 0 is tile 1; inside a group there
    // are two, so its first skin is tile 2. at() throws if there is no such tile.
    void tap_tile(int place) {
        play.tap(*tablet().objects.at(place));
        play.step();
    }
    void delete_tile(int place) {
        play.right_click(Play::middle_of(*tablet().objects.at(place)));
        play.step();
    }

    static obj_planshet_EDITOR& tablet() { return *the<obj_planshet_EDITOR>(); }
    static Vec2 row(int index) { return {720, 40.0 + 20 * index}; }
    static List stored(const char* file) { return get_prefab_data(file).list("data"); }
    static List stored_group(const char* file, int index) { return stored(file)[index].record().list("_data"); }
};

/// The tablet writes its own fit into every entry that it shows.
Value without_scales(const Value& value) {
    // The results of the inner calls are dropped. That works because a Value shares its record
    // with its copies: the erase reaches the caller's data even through a const reference, and the
    // argument itself loses its scales.
    for (const Value& element : value.list()) without_scales(element);
    value.record().erase("_scale");
    for (const Field& field : value.record()) without_scales(field.value);
    return value;
}

TEST_F(ListEditors, ShippedListsAreSavedWithNothingLost) {
    const struct {
        Room room;
        const char* file;
        int jsons_type = DebugData::android_jsons;
    } cases[] = {{rm_skin_editor, skins_file},
                 {rm_skin_editor, "skins/all_skins_ios.json", 0},
                 {rm_skin_editor_old, old_skins_file},
                 {rm_planshet_decor_editor, catalogue_file},
                 {rm_gift_editor, gifts_file}};
    for (const auto& [room, file, jsons_type] : cases) {
        SCOPED_TRACE(file);
        Record before = get_prefab_data(file);
        before.set("note", "unknown to the editors");
        before.list("data")[0].record().set("_remark", List{1, 2});
        // The trailing newline is a marker: to_json() gives none, so it disappears once the editor
        // has written the file.
        storage().write(file, to_json(before) + "\n");
        debug_data().editor_jsons_type = jsons_type;
        play.forget();

        open(room);
        const int count = before.list("data").size();
        ASSERT_EQ(std::ssize(tablet().objects), count + 1);
        // Runs only for files whose first entry has "_data", which are lists of groups. Each group
        // is opened and left again by its tile 0, so that its skins are shown too.
        for (int index = 0; index < count && before.list("data")[0].record().has("_data"); ++index) {
            tablet().objects[index + 1]->as<obj_planshet_icon_EDITOR>()->on_tap_callback();
            tap_tile(0);
            wait_for_tablet();
        }
        refresh_selected_prefab();

        EXPECT_FALSE(file_read_text(file).ends_with("\n")) << "it was not written";
        EXPECT_EQ(to_json(without_scales(get_prefab_data(file))), to_json(without_scales(before)));
        // The streamed front() is evaluated only when the expectation fails, so an empty list is
        // never asked for it.
        EXPECT_TRUE(journal()->messages.empty()) << journal()->messages.front();
    }
}

TEST_F(ListEditors, GroupsAndSkinsAreAddedAndDeleted) {
    storage().write(skins_file, "");
    open(rm_skin_editor);
    EXPECT_EQ(file_read_text(skins_file), R"({"data":[]})");

    answer(catalogue_file);
    tap_tile(0);
    EXPECT_TRUE(stored(skins_file).empty()) << "that is no prefab";

    answer("");
    answer(sofa);
    tap_tile(0);
    wait_for_tablet();
    EXPECT_EQ(journal()->messages.back(), "Choose local prefab");
    const Record first = stored_group(skins_file, 0)[0].record();
    EXPECT_EQ(first.text("_path"), sofa);
    EXPECT_EQ(first.text("_sprite"), get_prefab_data(sofa).text("sprite"));
    EXPECT_EQ(first.integer("_price"), 1);

    tap_tile(1);
    for (int place : {0, 1, 2}) delete_tile(place);
    EXPECT_EQ(stored_group(skins_file, 0).size(), 1) << "commands and the last skin stay";

    tap_tile(1);
    tap_tile(3);
    answer(sofa);
    // The first tap selects the row and the second acts on it, using the reply queued above.
    play.tap(row(0));
    play.tap(row(0));
    EXPECT_EQ(stored_group(skins_file, 0)[1].record()["_sprite"], first["_sprite"]);
    // Tile 2 is the first skin, while the open field list belongs to the second at tile 3. The
    // list has to close all the same.
    delete_tile(2);
    EXPECT_EQ(stored_group(skins_file, 0).size(), 1);
    EXPECT_FALSE(the<obj_list_item_sprites_data_>());

    tap_tile(0);
    wait_for_tablet();
    delete_tile(1);
    EXPECT_TRUE(stored(skins_file).empty());
}

TEST_F(ListEditors, FieldsStepWithTheMouseButtons) {
    storage().write(gifts_file, R"({"data":[{"_count":"infinity"}]})");
    open(rm_gift_editor);
    tap_tile(1);

    enum Click { left, right, with_ctrl };
    // Each step starts from what the previous one left in the file, so the order matters, and
    // `expected` names only the fields to check. On row 2 a left click takes the reward count from
    // 1 to 2 and the hidden count to 2; ctrl takes it back to 1 but leaves the hidden count at 2.
    // On row 0 ctrl sets "infinity" instead.
    const struct {
        int row;
        Click click;
        Record expected;
    } steps[] = {
        {0, right, {{"_count", 0}, {"_gift_taked", false}}},
        {0, right, {{"_count", 0}}},
        {0, left, {{"_count", 1}}},
        {0, with_ctrl, {{"_count", "infinity"}}},
        {2, left, {{"_reward_count_to_get", Value()}}},
        {1, left, {{"_is_reward", true}, {"_reward_count_to_get", 1}, {"_hiden_reward_count_to_get", 0}}},
        {2, left, {{"_reward_count_to_get", 2}, {"_hiden_reward_count_to_get", 2}}},
        {2, with_ctrl, {{"_reward_count_to_get", 1}, {"_hiden_reward_count_to_get", 2}}},
        {1, right, {{"_is_reward", false}, {"_reward_count_to_get", 0}, {"_hiden_reward_count_to_get", 2}}},
        {3, left, {{"_pack_name", ""}}},
    };
    play.forget();
    for (const auto& step : steps) {
        // A tap on an unselected row only selects it. Twenty frames then separate it from the
        // click under test.
        if (the<obj_list_item_sprites_data_>()->selected_ind != step.row) play.tap(row(step.row));
        input().set_key(Key::left_ctrl, step.click == with_ctrl);
        play.step(20);
        step.click == right ? play.right_click(row(step.row)) : play.tap(row(step.row));
        const Record entry = stored(gifts_file)[0].record();
        for (const auto& [key, value] : step.expected) {
            EXPECT_EQ(to_json(entry[key]), to_json(value)) << key << " in step " << &step - steps;
        }
    }
    EXPECT_TRUE(journal()->messages.empty());
}

TEST_F(ListEditors, AnAnimatedSkinOffersItsAnimations) {
    open(rm_skin_editor_old);
    tap_tile(1);
    tap_tile(2);
    answer("builtin/spr_logo.json");
    // Rows 0 and 2 each get a selecting tap and an acting one: the first pair takes the animated
    // picture, the second opens the list of its animations.
    for (int index : {0, 0, 2, 2}) play.tap(row(index));

    ASSERT_TRUE(the<obj_list_skins>());
    const std::string name = the<obj_list_skins>()->list.at(0);
    const Vec2 first_name = the<obj_list_skins>()->row_band(0).centre();
    play.tap(first_name);
    play.tap(first_name);
    EXPECT_EQ(stored_group(old_skins_file, 0)[0].record().text("_anim"), name);
    EXPECT_TRUE(the<obj_list_item_sprites_data_>());
}

TEST_F(ListEditors, AFileThatIsNotUnderstoodIsNotWrittenOver) {
    for (const auto& [room, file] : {std::pair{rm_skin_editor, skins_file}, {rm_gift_editor, gifts_file}}) {
        // One text breaks off halfway; the other parses but has a record where the list belongs.
        // Both must stay as they are, even after a tap on the command tile.
        for (const char* text : {R"({"data":[{"_path":)", R"({"data":{"_path":"a"}})"}) {
            storage().write(file, text);
            play.forget();
            open(room);
            answer(sofa);
            tap_tile(0);
            EXPECT_EQ(file_read_text(file), text);
            EXPECT_TRUE(play.has_logged(file));
        }
    }
}

TEST_F(ListEditors, AFailedWriteIsLogged) {
    open(rm_gift_editor);
    // Writes are refused only once the room is open, so the failure that is looked for comes from
    // the delete.
    play.refuse_writes(gifts_file);
    play.forget();
    delete_tile(1);
    EXPECT_TRUE(play.has_logged(gifts_file));
}

TEST_F(ListEditors, AltOStocksEverythingButTheBuilding) {
    const std::string toy = "prefabs/toy.json";
    const std::string wall = "prefabs/walls/new.json";
    // Each prefab lies where the other kind belongs. The counts show that the "path" inside the
    // file decides, not the folder it was found in.
    save_struct({{"path", toy}}, "prefabs/walls/misplaced_toy.json");
    save_struct({{"path", wall}}, "prefabs/misplaced_wall.json");
    open(rm_planshet_decor_editor);

    // "no" adds nothing and each "yes" adds one of everything allowed, which makes 2 toys.
    for (const char* reply : {"no", "yes", "yes"}) {
        answer(reply);
        play.hit_key(Key::left_alt, Key::o);
    }
    const Record counts = saved_hotel().record("tablet_items_cnt");
    EXPECT_EQ(counts.number(toy), 2);
    EXPECT_FALSE(counts.has(wall));
}

}  // namespace
