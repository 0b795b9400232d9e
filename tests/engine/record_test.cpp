/*
 * Pins down how records behave: JSON text comes back in the same order, copies share nested
 * records, badly typed reads give the fallback, and broken or too deeply nested text is a failed
 * load.
 */
#include "engine/storage/record.hpp"

#include <gtest/gtest.h>

#include <cmath>

TEST(Record, SurvivesARoundTripInOrder) {
    const std::string text = R"({"z":1,"a":[true,null,2.5,"é\\"],"nested":{"count":"infinity"}})";
    const Record record = parse_json(text).value().record();
    EXPECT_EQ(to_json(record), text);
    EXPECT_EQ(record.record("nested").number("count"), INFINITY);
    EXPECT_EQ(to_json(Record{{"count", INFINITY}}), R"({"count":"infinity"})");
}

TEST(Record, CopiesShareAndClonesDoNot) {
    const Record original{{"nested", Record{{"n", 1}}}};
    const Record clone = original.clone();
    // Changing a temporary copy reaches original, because both hold the same nested record; clone
    // got its own beforehand.
    Record(original).record("nested").set("n", 2);
    EXPECT_EQ(original.record("nested").number("n"), 2);
    EXPECT_EQ(clone.record("nested").number("n"), 1);
}

TEST(Record, IllTypedValuesReadAsTheFallback) {
    const Record record{{"text", "a"}, {"huge", 1e300}, {"one", 1}};
    EXPECT_EQ(record.number("text", 7), 7);
    EXPECT_EQ(record.text("one", "none"), "none");
    // 1e300 fits no integer, so the read is held at a billion.
    EXPECT_EQ(record.integer("huge"), 1'000'000'000);
    EXPECT_TRUE(record.flag("one"));
    EXPECT_TRUE(record.list("text").empty());
}

TEST(Record, BrokenJsonIsAFailedLoad) {
    for (const std::string& text : {std::string(), std::string(R"({"a":)"), std::string("[1e999]"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(parse_json(text)) << text.substr(0, 20);
    }
}

TEST(Record, OnlyNestingPastTheLimitIsRefused) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse_json(nested(64)));
    EXPECT_FALSE(parse_json(nested(65)));
    // Brackets inside strings, escaped quotes among them, are text.
    EXPECT_TRUE(parse_json(R"({"a":")" + std::string(100, '[') + R"(\"{{{", "b":[[1]]})"));
}
