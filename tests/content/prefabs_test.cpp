/*
 * Checks that the shipped prefabs, and the catalogue and skin lists that refer to them, agree with
 * one another and with their art. Most tests walk through all prefabs and read them as a Record or
 * Furnishing; the others start from a list, flatten it with entries_of and look up the prefab
 * behind each path. Since files refer to each other by plain text, a renamed or copied prefab
 * usually has to be changed in several of them at once.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/furnishing.hpp"
#include "engine/core/text.hpp"

namespace {

// Flattens a list into single entries in file order. An entry with "_data" is a group and is
// replaced by its members; one without is wrapped in a vector of its own, so that the inner loop
// handles both.
std::vector<Record> entries_of(const std::string& list) {
    std::vector<Record> entries;
    for (const Record& entry : records_in(shipped_record(list).list("data"))) {
        for (const Record& member : entry.has("_data") ? records_in(entry.list("_data")) : std::vector{entry}) {
            entries.push_back(member);
        }
    }
    return entries;
}

void expect_art(const std::string& sprite, const std::string& skin = "default") {
    EXPECT_FALSE(contains(sprite, "/")) << sprite << " is compared as text, so it needs backslashes";
    EXPECT_TRUE((Rect{-500, -500, 500, 500}).contains(box_of(sprite).corner())) << sprite;
    // A picture has no skins, so the test for ".png" comes first and shipped_rig is asked only
    // about skeletons.
    EXPECT_TRUE(sprite.ends_with(".png") || shipped_rig(sprite).skin_index(skin) != Rig::none) << sprite << " " << skin;
}

TEST(ShippedPrefabs, NameOnlyWhatExists) {
    for (const std::string& path : shipped_under("prefabs")) {
        SCOPED_TRACE(path);
        const Furnishing item = Furnishing::of(path);
        const Record& prefab = item.data;
        // A prefab repeats its own path inside; a copied file must have it changed.
        EXPECT_EQ(item.path(), path);
        // Comparing two truths checks both directions: a wall outside the walls folder fails, and
        // so does anything else inside it.
        EXPECT_EQ(contains(path, "/walls/"), item.kind() == "obj_item_wall");
        EXPECT_EQ(contains(path, "/floors/"), item.kind() == "obj_item_floor");

        expect_art(prefab.text("sprite"), prefab.text("animation_skin", "default"));
        // Without an icon of its own, the prefab's sprite is checked again, this time with the
        // default skin.
        expect_art(prefab.text("planshet_icon", prefab.text("sprite")));
        for (const char* fittings : {"doors", "shadows"}) {
            for (const Record& fitting : records_in(prefab.list(fittings))) {
                expect_art(fitting.text("sprite"), fitting.text("skin", "default"));
            }
        }
        // A prefab that spawns nothing falls back to its own path, which exists.
        EXPECT_NO_THROW(shipped_record(prefab.record("spawn_data").text("prefab_to_spawn", path)));
    }
}

TEST(ShippedPrefabs, GiveEachKindTheAnimationsItPlays) {
    // Kinds, without their common beginning, and the animations that each must have. `{,small_}tv`
    // stands for obj_item_tv and obj_item_small_tv, and each needs on, off, idle_on and idle_off.
    const std::pair<std::string, std::string> needs[] = {
        {"lamp{,_ceiling,_wall} lava_lamp {,small_}tv", "{,idle_}{on,off}"},
        {"tap_{chaines_cat,toy,actionball,action} balerina globus_{big,small} alarm_clock", "idle action"},
        {"interact_{aquarium,coffee_box}", "idle action"},
        {"flowerpot", "idle sway"},
    };
    std::map<std::string, std::vector<std::string>> animations;
    for (const auto& [kinds, names] : needs) {
        for (const std::string& kind : spelled_out(kinds)) animations["obj_item_" + kind] = spelled_out(names);
    }
    // The empty alternative between the two commas stands for plain "idle". A skeleton needs just
    // one of these.
    const auto rests = spelled_out("idle{_off,_close,,1,_off1,_1}");

    for (const std::string& path : shipped_under("prefabs")) {
        const Furnishing item = Furnishing::of(path);
        // Plain pictures have no animations to look for.
        if (item.data.text("sprite").ends_with(".png")) continue;
        const Rig& rig = shipped_rig(item.data.text("sprite"));
        const auto has = [&](const std::string& name) { return rig.find_animation(name) != nullptr; };
        // For a kind without a row above, the map creates an empty list and nothing is demanded.
        for (const std::string& name : animations[item.kind()]) EXPECT_TRUE(has(name)) << path << " " << name;
        EXPECT_TRUE(std::ranges::any_of(rests, has)) << path;
        EXPECT_TRUE(!item.data.has("default_anim") || has(item.data.text("default_anim"))) << path;
    }
}

TEST(ShippedPrefabs, NumberTheirPartsAndWhitelistEverySlot) {
    for (const std::string& path : shipped_under("prefabs")) {
        SCOPED_TRACE(path);
        const Furnishing item = Furnishing::of(path);
        for (const char* parts : {"items_slots", "doors", "shadows"}) {
            const List list = item.data.list(parts);
            // The index written in the file has to equal the position in the list. A missing one
            // reads as -1 and so fails.
            for (int i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].record().integer("index", -1), i) << parts;
        }
        for (const Record& door : records_in(item.data.list("doors"))) {
            for (const Value& slot : door.list("slots")) EXPECT_LT(slot.integer(), item.slot_count());
        }

        // A slot without a rule would take anything, sofas included.
        std::set<std::string> ruled;
        for (const Record& rule : records_in(item.data.list("items_tags"))) {
            // Rules of another type do not count as cover for a slot.
            if (rule.text("type") == "whitelist") ruled.insert(rule.text("slot"));
        }
        for (int slot = 0; slot < item.slot_count(); ++slot) {
            const Polygon zone = item.zone(slot);
            EXPECT_TRUE(ruled.contains(std::to_string(slot))) << slot;
            EXPECT_GE(zone.size(), 3u);
            // Two equal corners in a row would make an edge without length.
            EXPECT_EQ(std::ranges::adjacent_find(zone), zone.end());
        }
        // Slot 0 is looked up only for seats, because other items may have no slots at all.
        EXPECT_TRUE(!item.has_tag("seating_item") || Rect::around(item.zone(0)).width() > 60);
    }
}

TEST(ShippedPrefabs, HavePaintSetsThatFitTheirPicturesAndTheTablet) {
    for (const std::string& path : shipped_under("prefabs")) {
        const Furnishing item = Furnishing::of(path);
        const std::string set = item.data.record("paint_info").text("item");
        if (set.empty()) continue;
        SCOPED_TRACE(path);
        // The files of a paint set repeat its name: the mask of a set called s is
        // painting/s/s_mask.png.
        const auto size_of = [&](const char* part) { return box_of("painting/" + set + "/" + set + part).size(); };
        EXPECT_THAT(item.data.text("sprite"), testing::EndsWith(".png"));
        EXPECT_EQ(size_of("_mask.png"), size_of("_base.png"));
        // The size is treated as a point, so this holds when the width is at most 680 and the
        // height at most 407.
        EXPECT_TRUE((Rect{0, 0, 680, 407}).contains(size_of("_mask.png")));
        // The saved size is double the item's own in both directions: an item of 100 by 80 needs
        // 200 by 160.
        EXPECT_EQ(size_of("_savesize_mask.png"), item.box().size() * 2);
        EXPECT_EQ(size_of("_savesize_base.png"), item.box().size() * 2);
    }
}

/// How much of a paint set's solid line art, at twice the size, the picture shows in the same colours.
double likeness(const Bitmap& line_art, const Bitmap& picture) {
    int solid = 0;
    int alike = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Each pixel of the picture is compared with one of the four that cover it in the line
            // art, so the line art must be at least twice as wide and high.
            const std::uint8_t* line = line_art.at(2 * x, 2 * y);
            const std::uint8_t* own = picture.at(x, y);
            // Clear and half-clear pixels, such as soft edges, say nothing about the design and
            // are left out of both counts.
            if (line[3] < 255) continue;
            ++solid;
            // Differences of up to 24 in a channel still pass as the same colour.
            const auto differs = [&](int channel) { return std::abs(line[channel] - own[channel]) > 24; };
            alike += own[3] == 255 && !differs(0) && !differs(1) && !differs(2);
        }
    }
    // Line art without a solid pixel counts as unlike everything, which also avoids dividing by
    // zero. With 170 of 200 solid pixels alike the result is 0.85, just too little for the test
    // below.
    return solid == 0 ? 0 : static_cast<double>(alike) / solid;
}

// A set drawn from another design would turn the item into that one when it is painted.
TEST(ShippedPrefabs, ArePaintedInTheirOwnDesign) {
    std::set<std::string> pictures;
    // Keyed by picture, so prefabs that share a sprite are compared once, with the set of the last
    // one read.
    std::map<std::string, std::string> sets;
    for (const std::string& path : shipped_under("prefabs")) {
        const Record prefab = shipped_record(path);
        if (prefab.text("sprite").ends_with(".png")) pictures.insert(prefab.text("sprite"));
        const std::string set = prefab.record("paint_info").text("item");
        if (!set.empty()) sets[prefab.text("sprite")] = set;
    }
    for (const auto& [own, set] : sets) {
        SCOPED_TRACE(own + " is painted as " + set);
        const Bitmap& line_art = shipped_picture("painting/" + set + "/" + set + "_savesize_base.png");
        const double own_likeness = likeness(line_art, shipped_picture(own));
        EXPECT_GT(own_likeness, 0.85);
        for (const std::string& other : pictures) {
            const Bitmap& picture = shipped_picture(other);
            // Only pictures of exactly half the size could be mistaken for this one, and likeness
            // would read outside the line art for larger ones.
            const bool fits = line_art.width == 2 * picture.width && line_art.height == 2 * picture.height;
            if (other == own || !fits) continue;
            // The set must resemble its own picture more than any other of that size. Two files
            // with the same drawing would tie, and a tie fails.
            EXPECT_LT(likeness(line_art, picture), own_likeness) << other;
        }
    }
}

TEST(ShippedPrefabs, IncludeEveryStageOfEveryFood) {
    // File names and the kind that they must have, each without its common beginning. Spellings
    // such as "coocked" are those of the shipped files and must not be changed here alone.
    const std::pair<std::string, std::string> kinds[] = {
        {"bread_pack_{0..6}", "item_interact_bread_pack"},
        {"item_bread_fill", "item_interact_bread_full"},
        {"test_bread", "interact_test_bread"},
        {"test_bread_fried", "interact_test_toast"},
        {"bread_sliced_{1..5}", "item_interact_bread_sliced_pack"},
        {"bread_lie bread_lie_{1..5}", "interact_test_bread_toast_lie"},
        {"bread_lie_fried bread_lie_fried_{1..5}", "interact_test_toast_lie"},
        {"bread_lie{,_fried}_egg", "interact_bred_toast_egg"},
        {"sausage_sliced_{1..5}", "item_interact_sausage_sliced_pack"},
        {"sausage_sliced_single", "item_interact_sausage_sliced_single"},
        {"egg_pack_{0..2}", "item_interact_eggs_pack"},
        {"egg_png", "item_interact_egg"},
        {"egg_{anim,fried_png}", "item_interact_fried_egg"},
        {"chicken_raw", "item_interact_chicken_raw"},
        {"chicken_coocked", "item_interact_chicken_coocked"},
    };
    for (const auto& [names, kind] : kinds) {
        for (const std::string& name : spelled_out(names)) {
            EXPECT_EQ(Furnishing::of("prefabs/interacts/food/item_" + name + ".json").kind(), "obj_" + kind);
        }
    }
}

TEST(ShippedLists, AgreeOnEveryCountAndShowEachPrefabsOwnIcon) {
    std::map<std::string, Value> counts;
    for (const std::string& list : spelled_out("planshet_data/planshet_data{,_rewards_ios,_rewards_android}.json "
                                               "skins/all_skins{,_ios,_android}.json gift_data/gift_data.json "
                                               "default/{planshet_data,all_skins}.json")) {
        EXPECT_FALSE(entries_of(list).empty()) << list;
        for (const Record& entry : entries_of(list)) {
            const std::string path = entry.text("_path");
            SCOPED_TRACE(list + " " + path);
            EXPECT_EQ(entry.text("_sprite"), shipped_record(path).text("planshet_icon"));
            EXPECT_TRUE(entry["_price"].is_number());
            // emplace keeps the value that is already there, so the first list to name a path sets
            // its count and later entries are compared with that.
            EXPECT_TRUE(counts.emplace(path, entry["_count"]).first->second == entry["_count"]);
        }
    }
}

TEST(ShippedCatalogue, HoldsAllThatCanBeWishedForOrPutAwayEachWithItsOwnPicture) {
    std::set<std::string> paths;
    std::map<std::string, std::string> owners;
    for (const Record& entry : entries_of("default/planshet_data.json")) {
        const std::string path = entry.text("_path");
        EXPECT_TRUE(paths.insert(path).second) << path;
        // The key is the content of the picture, not its name, so two entries with copies of one
        // image are caught. emplace returns the first owner, which differs from this path when the
        // image was already taken.
        EXPECT_EQ(owners.emplace(shipped_bytes(entry.text("_sprite")), path).first->second, path);
    }

    // In `item_toy_0{4..10}` the 0 stands before the range, so the last name is item_toy_010 and
    // not item_toy_10.
    for (const std::string& name : spelled_out(
             "paks/vip_items/item_{vip_player,vip_tv,ballerina_01,cat_maneki_neko_01,vip_box,vip_aquarium} "
             "paks/vip_items/item_{globus_big,globus_mini,vip_sand_clock} paks/vip_items/item_vase_{01..03} "
             "paks/vip_items/item_lamp_{06..08} paks/toys/item_beer_{01..03} paks/toys/item_toy_0{4..10} "
             "paks/statues/item_statue_{0..9} paks/flowers/item_test_flower_{1..7} "
             "paks/flowers/item_tree_{empty,lemon,orange} paks/clocks/item_item_watch_rect_{blue,purple,red,yellow} "
             "paks/clocks/item_wall_clock_{01..05} paks/clocks/item_watch_01 paks/pillows/item_couch_05 "
             "paks/pillows/item_couch_{10..18} paks/pictures/item_picture_{02,03} paks/pictures/item_picture_{06..13} "
             "furniture/home_appliances/item_{tvset_02,coffee_machine_01,juicer_01,teapot_01,teapot_02} "
             "furniture/room_elements/item_{music_speaker,fish_01,picture_01,picture_04,picture_05} "
             "furniture/room_elements/item_portrait_{01..10} furniture/flowers/item_test_flower_0 "
             "furniture/furnishings/item_{cat,compact,glass,paper,rabbit,broomstick,umbrella}_01 "
             "furniture/furnishings/item_umbrella_02 furniture/illumination/item_lamp_{01,03,04,05} "
             "furniture/soft_furniture/item_couch_{01,02,03,04,06,07,08,09,18} "
             "interacts/devices/item_{device_slicer,test_toaster}")) {
        EXPECT_TRUE(paths.contains("prefabs/" + name + ".json")) << name;
    }

    // Put away, an item that the catalogue does not list would be lost for good.
    for (const std::string& path : shipped_under("prefabs")) {
        // Checked both ways: what is listed must allow being put away, and what allows it must be
        // listed. A prefab that does not set the flag counts as allowing it.
        EXPECT_EQ(shipped_record(path).flag("can_be_added_to_planshet", true), paths.contains(path)) << path;
    }
}

TEST(ShippedCatalogue, LeadsHintsAndTheTutorialToTheRightEntries) {
    const std::vector<Record> entries = entries_of("default/planshet_data.json");
    const std::pair<const char*, const char*> hints[] = {
        {"tv", "obj_item_tv"},
        {"picture", "obj_dragable_decor"},
        {"juicer", "obj_item_kitchen_juicer"},
        {"coffee_machine", "obj_item_kitchen_coffe_maker"},
        {"teapot", "obj_item_kitchen_teapot"},
    };
    for (const auto& hint : hints) {
        // The first path that contains the word wins, folders included: "picture" also matches
        // everything under paks/pictures. The order of the catalogue therefore matters, and an
        // entry put in early can take over a hint.
        const auto first = std::ranges::find_if(
            entries, [&](const Record& entry) { return contains(entry.text("_path"), hint.first); });
        // Stops the test before the end iterator would be read below.
        ASSERT_NE(first, entries.end()) << hint.first;
        EXPECT_EQ(Furnishing::of(first->text("_path")).kind(), hint.second);
    }

    // Counted from 0 after groups are flattened, so adding or removing an entry before this one
    // moves it away.
    const Record& wished = entries.at(116);
    EXPECT_EQ(wished.text("_path"), "prefabs/paks/pictures/item_picture_06.json");
    EXPECT_GT(wished.number("_count"), 0);
    EXPECT_FALSE(wished.flag("_is_reward"));
}

TEST(ShippedSkins, SwapWithinOneGroupAndKeepTheirSlots) {
    // Shared by all groups, so that a look can't turn up in two of them or twice in one.
    std::set<std::string> seen;
    for (const Record& group : records_in(shipped_record("default/all_skins.json").list("data"))) {
        const std::vector<Record> looks = records_in(group.list("_data"));
        // The first two looks are read by index below.
        ASSERT_GE(looks.size(), 2u);
        const Record first = shipped_record(looks[0].text("_path"));
        for (const Record& look : looks) {
            SCOPED_TRACE(look.text("_path"));
            const Record prefab = shipped_record(look.text("_path"));
            EXPECT_TRUE(seen.insert(look.text("_path")).second);
            EXPECT_EQ(prefab.text("sprite"), look.text("_sprite"));
            // Looks of one group replace each other in place. With the same kind, tags and slots,
            // the new one fits wherever the old one stood and can hold the same things.
            for (const char* key : {"object_name_to_spawn", "tags", "items_slots"}) {
                EXPECT_TRUE(prefab[key] == first[key]) << key;
            }
        }
        // The backslash keeps names that merely end in "sofa_1.png" from matching. In this group
        // the second look is fixed too, so reordering its entries breaks the test.
        if (first.text("sprite").ends_with("\\sofa_1.png")) {
            EXPECT_THAT(looks[1].text("_sprite"), testing::EndsWith("\\sofa_6.png"));
            EXPECT_GT(looks[1].number("_count"), 0);
        }
    }
    EXPECT_TRUE(seen.contains("prefabs/furniture/soft_furniture/item_sofa_1.json"));
}

}  // namespace
