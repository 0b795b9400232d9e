/*
 * Plays the room editor and the house editor and checks the room and house files they save.
 * RoomEditor prepares a room two segments wide and a small parcel prefab, then places, drags and
 * overrides parcels by screen position. Saved places are measured from the room centre at (512,
 * 287.5), and a segment is 720 wide. HouseEditor brings the camera to a marker, picks a room for
 * it and follows the centres of the rooms as they shift.
 */
#include "editor/room/room_editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/house/add_places.hpp"
#include "editor/house/place_marker.hpp"
#include "editor/kit/buttons.hpp"
#include "editor/prefab/parameters_editor.hpp"
#include "editor/room/panels.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/screen/screen.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/rooms/house_controller.hpp"
#include "support/editors.hpp"
#include "support/suite.hpp"

namespace {

constexpr char room_file[] = "default/rooms/room_a.json";
// Saved rooms hold this path with backslashes, and it is compared as text; storage is also asked
// for previews with forward slashes.
constexpr char preview_file[] = "sprites\\misc\\room_preview\\defaultroom_a.png";
constexpr char parcel[] = "prefabs/item_parcel.json";
constexpr Vec2 save_button{160, 32};

using Points = std::vector<Vec2>;
using Numbers = std::vector<double>;

/// Whether `after` has every value of `before`, at any depth, and no list has changed its length.
bool keeps(const Value& after, const Value& before) {
    if (before.is_record()) {
        // Only the fields of `before` are looked up, so fields that the editor adds to `after` are
        // accepted.
        return std::ranges::all_of(before.record(),
                                   [&](const Field& f) { return keeps(after.record()[f.key], f.value); });
    }
    if (!before.is_list()) return after == before;
    return std::ranges::equal(after.list(), before.list(), keeps);
}

class RoomEditor : public EditorTest {
protected:
    RoomEditor() {
        // Both files are saved before the editor room is entered, so that its lists can show them.
        // The room file gives only a width; walls and floors are laid out by the editor.
        save_struct({{"path", parcel},
                     {"object_name_to_spawn", "obj_item"},
                     {"sprite", "sprites/misc/item_spr.png"},
                     {"furniture_collision_point", Record{{"_x", 7}, {"_y", 20}}}},
                    parcel);
        save_struct({{"width", 2}}, room_file);
        play.reach_menu();
        enter(Key::f1, rm_room_editor);
        open_row(browser(), room_file);
    }

    static obj_list_files& browser() { return *the<obj_list_files>(); }
    static obj_editor_rooms_controller& editor() { return *the<obj_editor_rooms_controller>(); }
    static Record saved() { return get_prefab_data(room_file); }

    // Matches by the start of the path, so either a folder or one whole prefab path will do.
    // Entries keep the order of the file.
    static std::vector<Record> saved_entries(std::string_view folder) {
        std::vector<Record> entries;
        for (const Value& entry : saved().list("items")) {
            if (entry.record().text("item_path").starts_with(folder)) entries.push_back(entry.record());
        }
        return entries;
    }
    static Points saved_places(std::string_view folder) {
        Points places;
        for (const Record& entry : saved_entries(folder)) places.push_back(read_point(entry, "x", "y"));
        return places;
    }
    // Answers for the last parcel in the file, and there must be at least one.
    static Record saved_overrides() { return saved_entries(parcel).back().record("_overrided_data"); }

    void place_parcel(Vec2 at) {
        play.tap(find_row(*the<obj_list_items_room_editor>(), parcel));
        with_key(Key::left_shift, [&] { play.tap(at); });
    }

    // The right click leads to a separate room where `edit` runs, and the button at the top right
    // leads back. Waiting for both arrivals keeps the clicks from landing in the wrong room.
    void edit_overrides(Vec2 at, const std::function<void()>& edit) {
        play.right_click(at);
        arrive_in(rm_editor_object_in_room);
        edit();
        play.click({992, 32});
        arrive_in(rm_room_editor);
    }
};

TEST_F(RoomEditor, ShowsBeddingOnItsBed) {
    open_row(browser(), "default/rooms/room_bed_f011.json");
    play.step(5);
    EXPECT_LT(find_item("item_pillow_1").depth, find_item("item_bed_3").depth);
    EXPECT_LT(find_item("item_blanket_1").depth, find_item("item_bed_3").depth);
}

TEST_F(RoomEditor, LaysOutPlacesResizesAndUndoes) {
    // Segments are centred as a whole: two of them lie at -360 and 360, three at -720, 0 and 720.
    EXPECT_EQ(saved_places("prefabs/walls"), (Points{{-360, -117}, {360, -117}}));
    EXPECT_EQ(saved_places("prefabs/floors"), (Points{{-360, 283}, {360, 283}}));
    EXPECT_EQ(saved().text("sprite"), preview_file);
    EXPECT_EQ(Image::load(preview_file).size(), (Vec2{90, 50}));

    place_parcel({600, 400});
    // The screen point less the room centre: 600 - 512 = 88 and 400 - 287.5 = 112.5.
    EXPECT_EQ(saved_places(parcel), (Points{{88, 112.5}}));

    const Record before_resize = saved();
    play.hit_key(Key::left_shift, Key::right);
    EXPECT_EQ(saved(), before_resize);
    play.click(save_button);
    EXPECT_EQ(saved().number("width"), 3);
    EXPECT_EQ(saved_places("prefabs/walls"), (Points{{-720, -117}, {0, -117}, {720, -117}}));
    // The added segment shifts the centre of the room by half a segment, so the parcel's x becomes
    // 88 - 360 = -272.
    EXPECT_EQ(saved_places(parcel), (Points{{-272, 112.5}}));
    // The preview is 45 wide for each segment: 90 for two, 135 for three.
    EXPECT_EQ(Image::load(preview_file).size(), (Vec2{135, 50}));

    // Resizing is not a step of the history. One undo goes straight to the room without the
    // parcel, and redo brings back the width of 2.
    play.hit_key(Key::left_ctrl, Key::z);
    EXPECT_EQ(saved_places(parcel), Points());
    play.hit_key(Key::left_ctrl, Key::y);
    EXPECT_EQ(saved_places(parcel), (Points{{88, 112.5}}));
    EXPECT_EQ(saved().number("width"), 2);
}

TEST_F(RoomEditor, EveryShippedRoomOpensAndSavesWithNothingLost) {
    // Removed so that the loop meets only the shipped rooms; the width-only file has no items to
    // mark.
    storage().remove(room_file);
    const std::vector<std::string> paths = get_files_recursive_list(rooms_folder);
    ASSERT_GE(paths.size(), 18u);
    for (const std::string& path : paths) {
        Record room = get_prefab_data(path);
        Record entry = room.list("items")[0].record();
        // Records are shared by their copies, so setting a field on `part` changes the room itself
        // at three depths.
        for (Record part : {room, entry, entry.ensure_record("_overrided_data")}) part.set("unknown", List{1, "two"});
        save_struct(room, path);

        editor().update_room(path);
        play.click(save_button);
        EXPECT_TRUE(play.has_logged("Room saved! File: " + path));
        // Saving writes the preview's path into "sprite", so the old value need not survive.
        room.erase("sprite");
        EXPECT_TRUE(keeps(get_prefab_data(path), room)) << path;
    }
}

TEST_F(RoomEditor, WallChoiceChangesEveryWallUntilTheRoomShrinks) {
    constexpr char chosen[] = "prefabs/walls/item_test_wall_3.json";
    play.click({1024 - 96, 32});
    open_row(*the<obj_list_items_select>(), chosen);
    EXPECT_EQ(saved_entries(chosen).size(), 2u);
    EXPECT_EQ(saved_entries("prefabs/floors").size(), 2u);

    // The first press takes the width from 2 to 1; the second must not take it lower.
    play.hit_key(Key::left_shift, Key::left);
    play.hit_key(Key::left_shift, Key::left);
    // Choosing a background also saves the room, which puts the new width and the plain wall in
    // the file.
    answer("sprites/bgs/guide_grid.png");
    play.click({1024 - 32, 32});
    EXPECT_EQ(saved().text("bg_sprite"), "sprites/bgs/guide_grid.png");
    EXPECT_EQ(saved_places("prefabs/walls/item_test_wall_0"), (Points{{0, -117}}));

    // The remaining wall lies at 287.5 - 117 = 170.5 on the screen, so the pointer is over it.
    // Deleting it must not change the width.
    play.move({512, 170});
    play.hit_key(Key::left_shift, Key::keypad_minus);
    EXPECT_EQ(saved_places("prefabs/walls"), Points());
    EXPECT_EQ(saved().number("width"), 1);
}

TEST_F(RoomEditor, AClickLiftsAnItemUnlessItIsMeantForSomethingElse) {
    place_parcel({600, 400});
    play.move({600, 400});
    play.hit_key(Key::left_shift, Key::keypad_plus);
    EXPECT_EQ(saved_places(parcel), (Points{{88, 112.5}, {88, 112.5}}));
    play.tap({600, 400});
    // A click lifts a parcel by 40, from 112.5 to 72.5, and only one of the two copies.
    EXPECT_EQ(saved_places(parcel), (Points{{88, 112.5}, {88, 72.5}}));

    // A drag lifts as well: 112.5 + 40 - 40 leaves y unchanged, while x becomes 88 - 500 = -412.
    play.drag({600, 400}, {100, 440});
    play.tap({100, 400});
    EXPECT_EQ(saved_places(parcel)[0], (Vec2{-412, 112.5})) << "The browser lies over it";
    // The browser has taken the tap before; after this key the same point reaches the parcel.
    play.hit_key(Key::h);
    play.press({100, 400});
    play.hit_key(Key::o);
    play.release();
    // The parcel at x -412 was entry 0 before and is entry 1 now, so its place in the file is not
    // fixed.
    EXPECT_EQ(saved_places(parcel)[1], (Vec2{-412, 72.5}));
    EXPECT_TRUE(saved_overrides().flag("hiden"));
}

TEST_F(RoomEditor, AltFadesOnlyWhatIsUnderThePointerAndOnlyWhileHeld) {
    for (const Vec2 at : {Vec2{400, 300}, {600, 300}}) place_parcel(at);
    const auto alphas = [] {
        Numbers found;
        for (const obj_item& item : each<obj_item>()) {
            if (item.data.path() == parcel) found.push_back(item.alpha);
        }
        return found;
    };
    with_key(Key::left_alt, [&] {
        play.move({400, 300});
        // The parcels are 200 apart, and only the one under the pointer turns half transparent.
        EXPECT_EQ(alphas(), (Numbers{0.5, 1}));
    });
    EXPECT_EQ(alphas(), (Numbers{1, 1}));
}

TEST_F(RoomEditor, ABandMarksAGroupAndTheNextDragMovesIt) {
    for (const Vec2 at : {Vec2{400, 300}, {500, 300}, {700, 300}}) place_parcel(at);
    with_key(Key::down, [&] {
        // The band takes in the parcels at x 400 and 500 but not the one at 700. It also crosses a
        // wall, which must stay out of the group.
        play.drag({320, 200}, {500, 300});
        play.drag({500, 300}, {520, 400});
    });
    EXPECT_EQ(saved_places(parcel), (Points{{-92, 112.5}, {8, 112.5}, {188, 12.5}}));
    EXPECT_EQ(saved_places("prefabs/walls"), (Points{{-360, -117}, {360, -117}}));
}

TEST_F(RoomEditor, OverridesBelongToOneItemAndCanBeReset) {
    const std::string prefab = file_read_text(parcel);
    place_parcel({600, 400});
    edit_overrides({600, 400}, [&] {
        // These keys must not lead out of the override room while an item is being edited.
        for (const Key key : {Key::f1, Key::f2, Key::r}) play.hit_key(key);
        ASSERT_TRUE(in_room(rm_editor_object_in_room) && !the<obj_swap_room>());
        open_row(*the<obj_selected_prefab_parameters_editor>(), "obj_direction");
    });
    EXPECT_EQ(saved_overrides().number("obj_direction"), -1);
    EXPECT_EQ(file_read_text(parcel), prefab);
    EXPECT_FALSE(is_screen_locked());

    // The drag ends 40 above the pointer, so the parcel is at y 400 when it is clicked next.
    play.drag({600, 400}, {500, 440});
    edit_overrides({500, 400},
                   [] { the<obj_selected_prefab_parameters_editor>()->edit_parameter("furniture_collision_point"); });
    EXPECT_EQ(saved_overrides().record("furniture_collision_point").number("_x"), 7) << "Stored unmirrored";

    play.click({1024 - 224, 32});
    // Two walls and two floors come before the parcel, which makes it number 4. Selecting it here
    // lets ctrl+d copy it to the origin, the room centre used below.
    play.tap(find_row(*the<obj_list_created_objects>(), "4 _*"));
    play.hit_key(Key::left_ctrl, Key::d);
    EXPECT_EQ(saved_places(parcel), (Points{{-12, 112.5}, {0, 0}}));
    // Each click has to remove its reset button, or the loop would not end.
    edit_overrides(room_centre, [&] {
        while (const auto* reset = the<obj_btn_editor_btn_ind>()) play.click(*reset);
    });
    EXPECT_FALSE(saved_overrides().has("obj_direction"));
    EXPECT_TRUE(saved_entries(parcel)[0].record("_overrided_data").has("obj_direction"));
}

TEST_F(RoomEditor, SpaceGivesASegmentItsUsualRules) {
    const auto preset_of = [&](Vec2 at, std::string_view folder) {
        // Saved entries are read from the end, since an edited segment comes back as the last of
        // its kind.
        edit_overrides(at, [&] { play.hit_key(Key::space); });
        return saved_entries(folder).back().record("_overrided_data").list("items_tags");
    };
    EXPECT_EQ(preset_of({400, 150}, "prefabs/walls")[1].record()["tags"], (List{"wall_item", "painting"}));
    EXPECT_EQ(saved().number("width"), 2) << "A wall comes back as a wall";

    const List rules = preset_of({400, 540}, "prefabs/floors");
    // There is one rule for each slot of the floor prefab; the fatal check comes first because
    // rules[1] is read next.
    ASSERT_EQ(rules.size(), get_prefab_data("prefabs/floors/item_test_floor_0.json").list("items_slots").size());
    EXPECT_EQ(to_json(rules[1]), R"({"slot":"1","type":"whitelist","tags":["floor_item"]})");
}

TEST_F(RoomEditor, ATryWritesNothingAndKeepsTheHistory) {
    place_parcel({600, 400});
    const Record before = saved();
    play.hit_key(Key::space);
    arrive_in(rm_debug_room_loading);
    // The exact type is checked below, so that a plain item is dragged and not one with behaviour
    // of its own.
    const obj_item* item = each<obj_item>().first_where([](const obj_item& one) { return one.data.path() == parcel; });
    ASSERT_TRUE(item && item->is_exactly<obj_item>());
    play.drag(Play::middle_of(*item), {400, 500});
    play.step(30);
    play.hit_key(Key::escape);
    arrive_in(rm_room_editor);
    EXPECT_EQ(saved(), before);

    // The undo still finds the placing of the parcel, so the history has survived the trip to the
    // other room.
    play.hit_key(Key::left_ctrl, Key::z);
    EXPECT_EQ(saved_places(parcel), Points());
    play.hit_key(Key::f1);
    arrive_in(rm_room_editor);
    EXPECT_EQ(editor().current_path, "");
}

TEST_F(RoomEditor, DeletingTouchesOnlyTheSelectedFile) {
    place_parcel({600, 400});
    // With no row selected the delete button must do nothing. The undo that follows shows that the
    // room is still open and can be saved.
    browser().selected_ind = -1;
    play.click(delete_button);
    play.hit_key(Key::left_ctrl, Key::z);
    EXPECT_EQ(saved_places(parcel), Points());

    answer("new");
    play.click(add_button);
    EXPECT_EQ(editor().current_path, "default/rooms/room_new.json");
    // One tap selects the row without opening it, so the deleted file is not the room that is
    // being edited.
    play.tap(find_row(browser(), room_file));
    play.click(delete_button);
    EXPECT_FALSE(storage().exists(room_file) || storage().exists(preview_file));
    EXPECT_TRUE(storage().exists("sprites/misc/room_preview/defaultroom_new.png"));
}

TEST_F(RoomEditor, AFailedWriteIsNotCalledASave) {
    play.refuse_writes(room_file);
    play.forget();
    play.click(save_button);
    EXPECT_TRUE(play.has_logged(room_file));
    EXPECT_FALSE(play.has_logged("Room saved!"));
}

class HouseEditor : public EditorTest {
protected:
    static constexpr std::string_view house_file = obj_house_controller::path;

    void open() {
        save_struct({{"width", 2}}, "default/rooms/room_2.json");
        save_struct({{"width", 3}}, "default/rooms/room_3.json");
        play.reach_menu();
        room_goto_ext(rm_editor_hotel, Transition::fade, true);
        arrive_in(rm_editor_hotel);
    }

    // `name` is the start of the file name, without its ending. The marker is brought to the
    // middle of the screen first, so that a tap at the room centre hits it.
    void choose(Vec2 marker, std::string_view name) {
        set_view_box(Rect::centred(marker, room_size));
        // The camera object has an x offset of its own, which is set to match the view chosen
        // above.
        the<camera>()->camera_offset_x = view().camera.left;
        play.step(10);
        play.tap(room_centre);
        ASSERT_TRUE(the<obj_list_rooms_editor_hotel>());
        open_row(*the<obj_list_rooms_editor_hotel>(), std::string(rooms_folder) + std::string(name));
        EXPECT_FALSE(the<obj_list_rooms_editor_hotel>());
    }

    static Numbers saved_xs() {
        Numbers xs;
        for (const Value& entry : get_prefab_data(house_file).list("rooms")) xs.push_back(entry.record().number("_x"));
        return xs;
    }
};

TEST_F(HouseEditor, RoomsLieEndToEndAndMakeWayForEachOther) {
    storage().write(house_file, "");
    open();
    choose(room_centre, "room_2");
    Points empty_places;
    for (const obj_editor_hotel_room_btn& marker : each<obj_editor_hotel_room_btn>()) {
        if (!marker.room_controller) empty_places.push_back(marker.position());
    }
    // A room of width 2 is 1440 wide, so the free places lie at 512 - 1440 and 512 + 1440, and one
    // floor is 800 higher.
    EXPECT_EQ(empty_places, (Points{{-928, 287.5}, {1952, 287.5}, {512, -512.5}}));

    choose({1952, 287.5}, "room_3");
    choose({4112, 287.5}, "room_2");
    // A room of width 3 put at the place 1952 starts at the edge 1232 and has its centre at 2312.
    // Replaced by one of width 2, the centre becomes 1232 + 720 = 1952 and the room after it
    // closes up from 4112 to 3392.
    choose({2312, 287.5}, "room_2");
    EXPECT_EQ(saved_xs(), (Numbers{512, 3392, 1952}));
    play.hit_key(Key::left_ctrl, Key::z);
    // A replacement is two steps of the history: this undo takes the new room away, and the next
    // brings the old one and the old distances back.
    EXPECT_EQ(saved_xs(), (Numbers{512, 3392}));
    play.hit_key(Key::left_ctrl, Key::z);
    EXPECT_EQ(saved_xs(), (Numbers{512, 2312, 4112}));
    EXPECT_EQ(each<obj_room_controller>().count(), 3);

    choose(room_centre, "room_3");
    choose({512, -512.5}, "room_2");
    choose({-928, -512.5}, "room_2");
    choose({-2368, -512.5}, "room_2");
    // Left of the middle the right edge stays put, here at -208. The wider room gets its centre at
    // -208 - 1080 = -1288 and pushes its neighbour from -2368 to -3088.
    choose({-928, -512.5}, "room_3");
    EXPECT_EQ(saved_xs(), (Numbers{2312, 4112, 512, 512, -3088, -1288}));
}

TEST_F(HouseEditor, TheShippedHouseOpensAndSavesWithNothingLost) {
    Record house = get_prefab_data(house_file);
    house.set("unknown", "kept");
    house.list("rooms")[0].record().set("unknown", "kept");
    // The leading newline is gone after a rewrite, so the comparison below shows that opening the
    // house is enough to save it.
    storage().write(house_file, "\n" + to_json(house));
    open();
    EXPECT_EQ(file_read_text(house_file), to_json(house));
    EXPECT_EQ(each<obj_room_controller>().count(), 18);

    const List rooms = house.list("rooms");
    // Floors are 800 apart, so this place is the fourth floor: 287.5 - 2400 = -2112.5.
    EXPECT_EQ(places_to_add(rooms, false), (Points{{512, -2112.5}})) << "Every side is full";
    EXPECT_EQ(places_to_add(rooms, true)[1], (Vec2{7712, 287.5}));
}

TEST_F(HouseEditor, AFileThatDoesNotParseIsNeverWrittenOver) {
    storage().write(house_file, "{\"rooms\": [");
    open();
    // The editor still offers the middle place and accepts a room, but the unreadable text must
    // stay in the file.
    choose(room_centre, "room_2");
    EXPECT_EQ(file_read_text(house_file), "{\"rooms\": [");
    EXPECT_TRUE(play.has_logged(house_file));
}

}  // namespace
