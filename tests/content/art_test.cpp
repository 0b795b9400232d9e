/*
 * Holds the shipped pictures, skeletons and other files against what the game's layouts and code
 * need. Two tables spell file names as brace patterns, which spelled_out turns into single names
 * to be looked up among the shipped files. Further tests measure what a name can't show, such as
 * how long one animation lasts beside another, where a bone rests or whether a loop ends as it
 * began. The tests share only constants and small helpers, so none depends on another having run.
 */
#include <gmock/gmock.h>

#include "bake/art/bitmaps.hpp"
#include "bake/files.hpp"
#include "content/shipped.hpp"
#include "engine/core/text.hpp"
#include "engine/skeleton/pose.hpp"

namespace {

// Must stay above doors and the skeletons table, which are built from it: globals in one file are
// initialised from top to bottom.
const std::string anim = "sprites/items/anim/";

// One row of the table below. The size holds for every name in the row, so a folder has several
// rows where its pictures differ in size.
struct Pictures {
    std::string folder;
    // Patterns separated by spaces, without the folder or ".png". An empty alternative adds
    // nothing: `spr_sleep_timer{,_full,_arrow}` stands for spr_sleep_timer, spr_sleep_timer_full
    // and spr_sleep_timer_arrow.
    std::string names;
    /// Where the game's layout depends on it; else 0.
    Vec2 size = {};
};

const Pictures pictures[] = {
    {"background", "bg_menu"},
    {"builtin",
     "arrow{1,2,11,22} spr_{gear,loading_dots,drag_progress,change_cam_mode,marker_wish,btnEmpty} "
     "spr_new_wall_{grey,blue2,violet,blue,yellow,green,red}{,_front} spr_pers_{hand,mouth} "
     "spr_guest_portraits spr_mood_scale_{base,arrow,face,face_empty} spr_sleep_timer{,_full,_arrow} "
     "spr_music_slider{,_base} spr_debug_{plus_sprite,delete_sprite,clone,save,update,update_all,chose_bg} "
     "spr_debug_{choose_wall,choose_floor,objects,back,origin,origin_handle,square}"},
    {"builtin", "spr_new_arch", {22, 645}},
    {"builtin", "spr_new_wall_slice", {24, 800}},
    {"builtin", "spr_mask_scr", {1, 1}},
    {"lang", "spr_lang_{L} spr_{check,download,no_wifi} progress_{empty,full}"},
    {"menu",
     "bg cloud_{0,1} hotel{,2,3} trees night_sky sun stars_empty star_full_{1..5} lock/lock_with_coin test "
     "plate_money/plate_money_coin week_scale/{pr_bar_2,pr_bar_3,scale,check,bag} week_scale/week_{L}"},
    {"menu", "screen_{0..5}", {247, 120}},
    {"menu/week_scale", "pr_bar_1", {121, 31}},
    {"menu/week_scale", "scale_full", {305, 15}},
    {"painting",
     "spr_lent accept cancel btn_empty next circle selected ads_1 back_arrow plate_price_with_coin "
     "tablet paint_podlojka colors shadow light scrollbar{,_0}"},
    {"painting", "tablet_new", {0, 574}},
    {"painting", "rar_{0,1}", {125, 125}},
    {"results", "plate_{next_day,coins} btn_{get_reward,next_day_2} {L}_{tips_guests,get_tip,next_day}"},
    {"results", "coin", {34, 36}},
    {"settings_shop",
     "bg plate_1 btn_{back,sound,music,language,games} text/{settings,sound,music,language,games}_{L}"},
    {"sprites/characters/wishes",
     "fish plant curtain tv picture sleep apple coffee milk orange pear tea water bread "
     "chicken eggs sandwich egg_bread skin brush"},
    {"sprites/items",
     "trash_can_1 dishes/{frying_pan,spr_item_pot} dishes/plate_{0..3} home_appliances/tv2 "
     "illumination/lamp_{0,2,3,4} furnishings/{rabbit,paper1,picture_3} furnishings/disk{1..6}"},
    {"sprites/items", "walls/wall_{0..6}", {720, 566}},
    {"sprites/items", "floors/floor_{0..3}", {720, 234}},
    {"sprites/items",
     "cabinet_furniture/chair_{0..5} cabinet_furniture/table_{3,4,12,13,14,15} "
     "furniture_{barbie,cyberpunk}/{ottoman,chair,armchair1,armchair2,sofa,bed,table} "
     "furniture_baroque/{puff,chair,armchair,armchair_2,sofa,bed,table}"},
    {"sprites/items/soft_furniture",
     "{pouffe,sofa}_{1..6} armchair{7..11} armchair_3_4_{1..5} bed_{1,3} bed_{5..11} "
     "couch_{7,21}"},
    {"sprites/items/foodstuffs",
     "bread{4,_stay,_fr} sausage{,_1} chicken{,_fried} apple pear orandge "
     "bread2_{1..6}{,fr} eggburger{1,2} egg_fried"},
    {"sprites/items/room_elements",
     "picture_{1,6,8} tv curtains watch/watch_{blue,purple,red,yellow} "
     "watch/{,clock_}number_{0..9} watch/clock_number watch/wall_clock_{0..3}"},
    {"sprites/misc", "{folder,item,room}_spr"},
    {"UI",
     "fon window_help_1 spr_{dlg_base,captcha_greybase} btns/btn_{skin,paint,paint_clean,close,food_reward} "
     "btn_hotel/{btn_settings_shop,btn_next_day_1,home,btn_box} langs_popup/language_{2..4} langs_popup/{L} "
     "dlg/{spr_base_dlg7_7,btn_l_size,spr_dlg5_6,spr_pic_dlg7_7}"},
    {"UI/reward_change_wish", "plate_change btn_{close,watch_ads} {L}_{are_you_sure,change_task}"},
    {"UI/reward_video_popup",
     "{fon,button}{,2} {watch,watch_get,watch_2,wach_ad_food,coins_watch}_{L} "
     "{wach_to_get_this_room,to_get_room}_{L}"},
    {"UI/settings_popup", "{music,sound}{,2} language {music,sound,language}_{L}"},
};

TEST(ShippedPictures, AreAllThereAtTheSizesThatLayoutsNeed) {
    for (const auto& [folder, names, size] : pictures) {
        for (const std::string& name : spelled_out(names)) {
            SCOPED_TRACE(folder + "/" + name);
            // A file that can't be decoded makes value() throw, which ends the whole test; the
            // trace above tells which picture it was.
            const Bitmap picture = decode_png(shipped_bytes(folder + "/" + name + ".png")).value();
            const Vec2 actual = area_of(picture).size();
            // A picture that decodes but has nothing drawn on it fails as well.
            EXPECT_TRUE(inked_area(picture));
            // A side given as 0 is compared with itself and so passes. The row for tablet_new, {0,
            // 574}, leaves the width free and fixes the height.
            EXPECT_EQ(actual.x, size.x > 0 ? size.x : actual.x);
            EXPECT_EQ(actual.y, size.y > 0 ? size.y : actual.y);
        }
    }
}

TEST(ShippedPictures, LeaveTheHotelsWindowsClear) {
    const Bitmap& facade = shipped_picture("menu/hotel.png");
    // Two columns by three rows give six places, as many as there are screen pictures in the table
    // above. Anything drawn there on the facade would cover what should show through.
    for (const double x : {-217, 218}) {
        for (const double y : {-72, 53, 179}) {
            EXPECT_FALSE(inked_area(cropped(facade, Rect::centred({x, y}, {180, 60})))) << x << ", " << y;
        }
    }
}

// A catalogue cell's video mark is drawn 32.5 below the cell's middle. It keeps to the corner where a count's badge
// would be, and reaches no further out.
TEST(ShippedPictures, LeaveWhatACatalogueCellSellsInSight) {
    // Before the move, this means that the mark may reach from -12.5 to 35 in height, since 20 -
    // 32.5 = -12.5 and 67.5 - 32.5 = 35. Two opposite corners are enough to test, as both shapes
    // are upright rectangles.
    const Rect mark = inked_area(shipped_picture("painting/ads_1.png")).value().moved({0, 32.5});
    const Rect lower_right_corner{20, 20, 72.5, 67.5};
    EXPECT_TRUE(lower_right_corner.contains({mark.left, mark.top}));
    EXPECT_TRUE(lower_right_corner.contains({mark.right, mark.bottom}));
}

// Collects the string literals of some source code, line by line. Cutting a line at its quotes
// leaves the quoted texts at the odd positions: `f("a", "b")` gives `f(`, `a`, `, `, `b` and `)`,
// of which 1 and 3 are kept.
std::vector<std::string> quoted_in(const std::string& code) {
    std::vector<std::string> texts;
    for (const std::string& line : split(code, '\n')) {
        // Comments are cut off first, so that a path quoted in one does not count. Without a "//",
        // find returns npos and substr keeps the whole line.
        const std::vector<std::string> pieces = split(line.substr(0, line.find("//")), '"');
        for (size_t i = 1; i < pieces.size(); i += 2) texts.push_back(pieces[i]);
    }
    return texts;
}

bool names_shipped_file(const std::string& text) {
    // A text with a brace is a pattern to be filled in, not the path of one file.
    const bool is_whole_path = (text.ends_with(".png") || text.ends_with(".json")) && !contains(text, "{");
    return is_whole_path && std::ranges::any_of(spelled_out("{UI,lang,menu,painting,prefabs,results,sprites}/"),
                                                [&](const std::string& folder) { return text.starts_with(folder); });
}

TEST(ShippedFiles, IncludeEveryPathThatTheCodeSpellsOut) {
    const std::filesystem::path sources = PROJECT_DIR "/src";
    int found = 0;
    for (const std::string& source : files_under(sources)) {
        for (const std::string& text : quoted_in(read_whole(sources / source))) {
            // Source text shows an escaped backslash as two characters. The pair has to be
            // replaced first, or `a\\b` would become `a//b` instead of `a/b`.
            const std::string path = replace_all(replace_all(text, "\\\\", "/"), "\\", "/");
            if (!names_shipped_file(path)) continue;
            EXPECT_NO_THROW(shipped_bytes(path)) << source << " names " << path;
            ++found;
        }
    }
    // Without this, a wrong source folder or a filter that matches nothing would let the test pass
    // with no path checked.
    EXPECT_GT(found, 0);
}

TEST(ShippedFiles, IncludeNothingThatTheGameWritesOrWouldMisread) {
    for (const std::string& path : shipped_under("")) {
        EXPECT_FALSE(contains(path, "_mask_custom") || path.starts_with("saved/") || path.ends_with(".svg")) << path;
        const bool is_listed_by_editors = path.starts_with("prefabs/") || path.starts_with("default/rooms/");
        // Files outside these two folders pass by the first half of the condition.
        EXPECT_TRUE(!is_listed_by_editors || path.ends_with(".json")) << path;
    }
}

// What a group of skeletons must contain. Each field is a list of patterns like those of the
// pictures, and each path in a row must have everything that the row names.
struct Skeletons {
    std::string paths;
    /// `name:20` must last at least 20 frames.
    std::string animations;
    // The defaults let a row leave out its last fields. A row with an empty list of animations
    // still checks that the skeleton loads and that its skins have textures.
    std::string skins = {};
    std::string bones = {};
    std::string slots = {};
};

// Patterns, not paths: the tests append ".json" to them, which then ends up on every path they
// stand for.
const std::string guests = "sprites/characters/hotel_guest_{lady,boy}";
const std::string doors = anim +
                          "{doors/door_tall,doors/door_small,doors/drawer,stove/door,microwave/door,"
                          "fridge/door_0,fridge/door_1}";

// Each word between spaces is expanded on its own, so a row with a second path after a space has
// to repeat the folder, as the lamps and the big television do.
const Skeletons skeletons[] = {
    {guests,
     "idle_{01,03} idle_{1..6} bend_{front_left,left_front,front_right,right_front}_90 move{,1} {sitdown,getup}_front "
     "idle_sit_01 drag{,_sit} down item_{start,idle,end,release,walk_left,walk_right} act_eating{,2} "
     "act_drink_{glass,cup} act_{joy,wave} act_{,sit_}{sadness,delight} sleep act_sleep:81",
     "skin_{0..4}", "item", "food1 slot_1 w3 w4"},
    {"sprites/characters/cloud", "start:17 idle close:16", "", "", "attachment"},
    {"sprites/indicator/ui_heart", "fly idle start:33", "", "bone2"},
    {"UI/hand/hand", "idle_{on,off} on off"},
    {"UI/win_end/zastavka", ""},
    {"menu/cars/car{1..3}", "", "", "driver"},
    {"menu/menu", "idle_{open,close} open close"},
    {"sprites/items/wish_list/checkmark/checkmark", "idle action"},
    {doors, "idle_{open,close} open:10 close:6"},
    {anim + "kettle/kettle", "idle_{on,off} spill:15 filling:30 swing boil:168", "orange", "voda nabor"},
    {anim + "teapot/teapot", "idle_off1 spill:11 filling:9", "teapot2", "voda nabor"},
    {anim + "tetra_pak/tetra_pak", "idle_off spill:7", "", "voda"},
    {anim + "glass/glass", "idle_{off,on1,on2} spill1 spill2:13 filling1 swing1", "", "voda nabor"},
    {anim + "cup/cup", "idle spill filling", "", "voda nabor"},
    {anim + "bottle/bottle", "idle_{on,off} spill2 filling", "", "voda nabor"},
    {anim + "watering_can/watering_can", "idle_{on,off} spill filling swing", "", "voda nabor"},
    {anim + "turka/turka", "idle{,3,4}"},
    {anim + "coffee_maker/coffee_maker", "idle action:26"},
    {anim + "juicer/juicer", "idle_{off,on2} making spillout:11", "apple orange pear"},
    {anim + "flower_2/flower_2", "idle sway", "", "nabor"},
    {anim + "slink/slink", "idle{,2} action{,2}"},
    {anim + "toaster/toaster", "idle_1 start"},
    {anim + "slicer/slicer", "idle{,3,_sausage3} action{,_sausage}"},
    {anim + "knife/knife", "idle action{,_sausage}"},
    {anim + "fried_egg/fried_egg", "action1:6 action2 idle{1,2}:6"},
    {anim + "stove/stove", "idle_off ilde_on inclusion"},
    {anim + "microwave/microwave", "idle{1,2}"},
    {anim + "{fish/fish,aquarium/aquarium}", "idle action:26"},
    {anim + "fish_food/fish_food", "idle action:22"},
    {anim + "curtain_2/curtain_2", "{,idle_}{open,close}"},
    {anim + "lamps/lamp{2..5} " + anim + "tv/big_tv", "{,idle_}{on,off}"},
    {anim + "lava_lamp/lava_lamp", "{,idle_}{on,off}", "blue green red"},
    {anim + "tv_programs/weather_forecast/weather_forecast", "action:75"},
    {anim + "tv_programs/{sport/sport,culinary_program/culinary_program,music/music}", "action"},
    {anim + "speaker/speaker", "idle_{off1,on} open_close {,off}loading", "disk{1..6}"},
    {anim + "player/player", "idle{,_off,_on2}"},
    {anim + "music_box/music_box", "idle_{on,off}"},
    {anim + "plasma_ball/plasma_ball", "idle_{on,off} action"},
    {anim + "hourglass/hourglass", "{idle,action}{1,2}"},
    {anim + "cuckoo/cuckoo", "idle action move"},
};

// A missing animation counts as 0 long, so a single comparison catches one that is absent and one
// that is too short.
double length_of(const std::string& skeleton, const std::string& name) {
    const Animation* animation = shipped_rig(skeleton + ".json").find_animation(name);
    return animation ? animation->length : 0;
}

TEST(ShippedSkeletons, HaveWhatTheGamePlaysAndReads) {
    for (const Skeletons& row : skeletons) {
        for (const std::string& path : spelled_out(row.paths)) {
            SCOPED_TRACE(path);
            const Rig& rig = shipped_rig(path + ".json");
            // Each skin has its own texture file, found by the skin's index.
            for (int skin = 0; skin < std::ssize(rig.skins); ++skin) {
                EXPECT_TRUE(summarise_png(shipped_bytes(skeleton_texture_path(path + ".json", skin))));
            }
            for (const std::string& need : spelled_out(row.animations)) {
                // The added ":1" supplies a least length where the table gives none: "idle"
                // becomes "idle:1". "open:10" becomes "open:10:1", of which only the first two
                // parts are read.
                const std::vector<std::string> words = split(need + ":1", ':');
                EXPECT_GE(length_of(path, words[0]), std::stoi(words[1])) << words[0];
            }
            for (const auto& skin : spelled_out(row.skins)) EXPECT_NE(rig.skin_index(skin), Rig::none) << skin;
            for (const auto& bone : spelled_out(row.bones)) EXPECT_NE(index_named(rig.bones, bone), Rig::none) << bone;
            for (const auto& slot : spelled_out(row.slots)) EXPECT_NE(index_named(rig.slots, slot), Rig::none) << slot;
        }
    }
}

TEST(ShippedSkeletons, FinishPouringBeforeAnythingIsFull) {
    // Takes "cup/cup:spill" apart into the skeleton's path below anim and the name of the
    // animation.
    const auto length = [](const std::string& pair) {
        return length_of(anim + split(pair, ':')[0], split(pair, ':')[1]);
    };
    const auto pours = spelled_out(
        "{kettle/kettle,teapot/teapot,tetra_pak/tetra_pak,cup/cup,watering_can/watering_can}:spill "
        "glass/glass:spill1 bottle/bottle:spill2");
    const auto fillings = spelled_out(
        "{kettle/kettle,teapot/teapot,cup/cup,bottle/bottle,watering_can/watering_can}:filling glass/glass:filling1");
    // Each pour is held against each filling, whichever vessels they belong to, so the longest
    // pour may not outlast the shortest filling. A missing pour would count as 0 and pass here;
    // the skeletons table above is what demands that it exists.
    for (const std::string& pour : pours) {
        for (const std::string& filling : fillings) EXPECT_LE(length(pour), length(filling)) << pour << " " << filling;
    }
    EXPECT_GE(length("coffee_maker/coffee_maker:action"), length("cup/cup:filling"));
}

TEST(ShippedSkeletons, LeaveTheColourOfLiquidsToTheGame) {
    // Expands to slot_base, slot_top, slot_base_rotate, slot_top_rotate and slot_spill.
    const auto liquid_slots = spelled_out("slot_{base,top}{,_rotate} slot_spill");
    for (const std::string& path : spelled_out("kettle/kettle teapot/teapot glass/glass cup/cup bottle/bottle")) {
        const Rig& rig = shipped_rig(anim + path + ".json");
        const auto is_liquid = [&](const Rig::Slot& slot) { return std::ranges::count(liquid_slots, slot.name) > 0; };
        // If these slots were renamed, the loop below would find nothing to object to, so at least
        // one has to be there.
        EXPECT_TRUE(std::ranges::any_of(rig.slots, is_liquid)) << path;
        for (const Animation& animation : rig.animations) {
            for (const Timeline& timeline : animation.timelines) {
                const bool tints = timeline.property == Timeline::Property::color;
                // The order matters: the target is used as a slot's index only once the timeline
                // is known to be one of colour, since other timelines need not point at slots.
                EXPECT_FALSE(tints && is_liquid(rig.slots[timeline.target])) << path << " " << animation.name;
            }
        }
    }
}

// The bone's place in the skeleton as drawn, before an animation moves it. at() throws if the bone
// is missing instead of reading outside the list.
Vec2 resting_place(const Rig& rig, const std::string& bone) {
    return rig.bones.at(index_named(rig.bones, bone)).pivot;
}

TEST(ShippedSkeletons, HoldTheirMouthsUnderTheTap) {
    // The names, then the least and the greatest height of the mouth above the item's foot. Each
    // range is 70 wide.
    const std::tuple<std::string, double, double> heights[] = {
        {"furniture/home_appliances/item_teapot_01", 35, 105},
        {"furniture/home_appliances/item_teapot_02 interacts/devices/item_bottle", 15, 85},
        {"interacts/devices/item_watering_can", 10, 80},
        {"interacts/devices/item_{cup,glass}", 0, 70},
    };
    for (const auto& [names, lowest, highest] : heights) {
        for (const std::string& name : spelled_out(names)) {
            const Record prefab = shipped_record("prefabs/" + name + ".json");
            const Record foot = prefab.record("furniture_collision_point");
            const Vec2 mouth = resting_place(shipped_rig(prefab.text("sprite")), "nabor");
            EXPECT_NEAR(mouth.x, foot.number("_x"), 10) << name;
            // y grows downwards, so foot minus mouth is a height. With the foot at 50 and the
            // mouth at -10 it is 60, which suits all four rows.
            EXPECT_GE(foot.number("_y") - mouth.y, lowest) << name;
            EXPECT_LE(foot.number("_y") - mouth.y, highest) << name;
        }
    }
}

TEST(ShippedSkeletons, SeatTheirDriversAndCanBeTouchedAllOverAGuest) {
    for (const std::string& car : spelled_out("menu/cars/car{1..3}.json")) {
        EXPECT_TRUE((Rect{-170, -45, 170, 25}).contains(resting_place(shipped_rig(car), "driver"))) << car;
        EXPECT_LE(box_of(car).width(), 340) << car;
    }
    for (const std::string& guest : spelled_out(guests + ".json")) {
        // A rectangle that holds both points also holds the line between them, so a touch anywhere
        // from the origin up to 230 above it lands on the guest.
        EXPECT_TRUE(box_of(guest).contains({0, 0}) && box_of(guest).contains({0, -230})) << guest;
    }
}

TEST(ShippedSkeletons, LoopAGuestWithoutAJump) {
    const Rig& rig = shipped_rig("sprites/characters/hotel_guest_lady.json");
    for (const std::string& name : spelled_out("idle_{01,03,sit_01} move{,1} item_{idle,walk_left,walk_right} drag")) {
        // find_animation returns null for an unknown name, so a name added to this list must exist
        // in the skeleton. The present ones are demanded by the guests' row in the table.
        const Animation& loop = *rig.find_animation(name);
        const Pose first(rig, loop, 0), last(rig, loop, loop.length);
        for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
            // The point lies 30 away from the pivot so that a turn shows as well as a shift; the
            // pivot itself stays put when the bone turns about it. A turn of 2 degrees moves the
            // point by about 1.05, which is already too much.
            const Vec2 tip = rig.bones[bone].pivot + Vec2{0, 30};
            EXPECT_LT(distance(first.transform(bone)(tip), last.transform(bone)(tip)), 1)
                << name << " " << rig.bones[bone].name;
        }
    }
}

TEST(ShippedSkeletons, KeepAWalkersFootStillOnTheFloor) {
    const Rig& rig = shipped_rig("sprites/characters/hotel_guest_boy.json");
    // How far the walker is taken to advance in one frame, negative to the left.
    const std::pair<const char*, double> paces[] = {
        {"move", 4}, {"move1", -4}, {"item_walk_right", 4}, {"item_walk_left", -4}};
    for (const auto& [walk, pace] : paces) {
        const Animation& animation = *rig.find_animation(walk);
        const int foot = index_named(rig.bones, "foot_l");
        const double landed = Pose(rig, animation, 0).position(foot).x;
        // Within the skeleton a standing foot slides back as the body advances, so adding the
        // distance walked must give the place where it landed. In "move" the foot should be 20
        // further left at frame 5, give or take 2. Only foot_l is followed, and only through the
        // first half of the loop.
        for (int frame = 1; frame <= animation.length / 2; ++frame) {
            EXPECT_NEAR(Pose(rig, animation, frame).position(foot).x + pace * frame, landed, 2) << walk << " " << frame;
        }
    }
}

TEST(ShippedSkeletons, RestHalfOpenWithoutAJump) {
    for (const std::string& door : spelled_out(doors + ".json")) {
        const Rig& rig = shipped_rig(door);
        // The box round the first of the pose's bounds; at(0) throws if the pose has none.
        const auto box_at = [&](const char* animation, double frame) {
            return Rect::around(Pose(rig, *rig.find_animation(animation), frame).bounds().at(0));
        };
        // Frame 9 of opening and frame 5 of closing must show the door in the same place, so that
        // one can take over from the other there. The table above keeps both animations long
        // enough to have these frames.
        EXPECT_LT(distance(box_at("open", 9).centre(), box_at("close", 5).centre()), 1) << door;
        // A door that does not move at all would pass the check above, so the two ends must lie
        // clearly apart.
        EXPECT_GT(distance(box_at("idle_open", 0).centre(), box_at("idle_close", 0).centre()), 10) << door;
    }
}

}  // namespace
