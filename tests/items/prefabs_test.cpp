/*
 * Checks that the object kind named by each listed prefab is an item kind.
 */
#include <gtest/gtest.h>

#include "editor/kit/content_files.hpp"
#include "framework/saves/text_files.hpp"
#include "items/item/item.hpp"
#include "support/play.hpp"

namespace {

TEST(PrefabKinds, AreAllItemsThatTheGameKnows) {
    Play play;
    play.start_empty();
    const std::vector<std::string> paths = get_files_recursive_list();
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const std::string kind = get_prefab_data(path).text("object_name_to_spawn");
        EXPECT_TRUE(Kind::named(kind).is_a(Kind::of<obj_item>())) << path << " names " << kind;
    }
}

}  // namespace
