/*
 * Parses short JSON texts and checks what comes back: members in written order, whole numbers
 * exact to 64 bits, a fallback where a lookup finds nothing or the wrong type, and errors that
 * name the line. A compact text must come back from Dump unchanged.
 */
#include "engine/records/JsonValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Engine;

TEST(JsonValue, ReadsAnyShapeInOrder) {
    std::string error;
    const auto doc = JsonValue::Parse(R"({"zeta":1,"alpha":[true,null,2.5,"x",{"k":-9223372036854775808}],
        "big":18446744073709551615,"n":9007199254740993,"s":"caf\u00e9"})",
                                      &error);
    ASSERT_TRUE(doc) << error;
    ASSERT_TRUE(doc->IsObject());
    ASSERT_EQ(doc->Size(), 5u);
    EXPECT_EQ(doc->NameAt(0), "zeta"); // written order, not sorted
    EXPECT_EQ(doc->NameAt(1), "alpha");

    const JsonValue& list = (*doc)["alpha"];
    ASSERT_TRUE(list.IsArray());
    EXPECT_TRUE(list[0].AsBool());
    EXPECT_TRUE(list[1].IsNull());
    EXPECT_DOUBLE_EQ(list[2].AsDouble(), 2.5);
    EXPECT_EQ(list[2].AsInt(), 2);
    EXPECT_EQ(list[3].AsString(), "x");
    EXPECT_EQ(list[4]["k"].AsInt(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ((*doc)["n"].AsInt(), 9007199254740993LL); // beyond double precision, still exact
    // 2^64 - 1 is past the largest int64_t, so the value still counts as a number but not as an
    // integer.
    EXPECT_TRUE((*doc)["big"].IsNumber());
    EXPECT_FALSE((*doc)["big"].IsInteger());
    EXPECT_EQ((*doc)["s"].AsString(), "caf\xC3\xA9");

    // Missing and mistyped lookups fall back instead of failing.
    EXPECT_TRUE((*doc)["missing"]["deeper"][3].IsNull());
    // zeta holds the number 1; asked for as a string it gives the fallback, not "1".
    EXPECT_EQ((*doc)["zeta"].AsString("none"), "none");
    EXPECT_EQ(list[99].AsInt(7), 7);
    EXPECT_EQ(doc->Find("nope"), nullptr);
    EXPECT_TRUE(doc->Has("zeta"));
}

TEST(JsonValue, DumpKeepsOrderAndParseErrorsSayWhere) {
    const auto doc = JsonValue::Parse(R"({"b":1,"a":[1,2.5,"t",null,false]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Dump(), R"({"b":1,"a":[1,2.5,"t",null,false]})");

    std::string error;
    EXPECT_FALSE(JsonValue::Parse("{\n\"a\": [1,\n 2,,]}", &error));
    // rfind from position 0 matches only at the very start, so the column number is left free.
    EXPECT_EQ(error.rfind("line 3, column", 0), 0u) << error;
    EXPECT_TRUE(JsonValue::Parse("42")->IsInteger());
}
