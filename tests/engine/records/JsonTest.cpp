/*
 * Writes records to JSON text and reads them back, checking exact output, lossless round trips and
 * the handling of bad input. A record lists its fields once, in a visitor method that serves both
 * directions, so names and order in the text come from that list. Lenient reading keeps what it
 * can use and passes over the rest; strict reading fails and names the path of the problem. Text
 * that does not parse must leave the record untouched in either mode.
 */
#include "engine/records/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Engine;

namespace {

// The values have gaps on purpose of the check: 7 in the text can only be the enum's number, not
// its position in the list.
enum class Tier : int32_t { Common = 0, Rare = 3, Legendary = 7 };

// The non-zero default price shows whether a list element was built from defaults or left blank.
struct Item : Record {
    std::string m_id;
    int32_t m_price = 10;
    void Fields(FieldVisitor& v) override {
        v.Field("m_id", m_id);
        v.Field("m_price", m_price);
    }
};

struct BaseSave : Record {
    int32_t m_version = 1;
    void Fields(FieldVisitor& v) override { v.Field("m_version", m_version); }
};

// Holds one field of each supported kind, with a base record, a nested record and lists.
struct Save : BaseSave {
    bool m_music = true;
    int64_t m_bigBest = 0;
    int64_t m_bigWorst = 0;
    uint32_t m_seed = 0;
    float m_volume = 0.8f;
    double m_played = 0.0;
    std::string m_name = "mower";
    Tier m_tier = Tier::Common;
    Vec2 m_spot{0, 0};
    Vec3 m_place{0, 0, 0};
    Vec4 m_quad{0, 0, 0, 0};
    Color m_tint = Colors::WHITE;
    Item m_equipped;
    std::vector<Item> items;
    std::vector<int32_t> m_scores;
    std::vector<bool> m_flags;
    std::vector<std::string> m_names;

    void Fields(FieldVisitor& v) override {
        // Visiting the base first puts m_version at the head of the text.
        BaseSave::Fields(v);
        v.Field("m_music", m_music);
        v.Field("m_bigBest", m_bigBest);
        v.Field("m_bigWorst", m_bigWorst);
        v.Field("m_seed", m_seed);
        v.Field("m_volume", m_volume);
        v.Field("m_played", m_played);
        v.Field("m_name", m_name);
        v.Field("m_tier", m_tier);
        v.Field("m_spot", m_spot);
        v.Field("m_place", m_place);
        v.Field("m_quad", m_quad);
        v.Field("m_tint", m_tint);
        v.Field("m_equipped", m_equipped);
        v.Field("items", items);
        v.Field("m_scores", m_scores);
        v.Field("m_flags", m_flags);
        v.Field("m_names", m_names);
    }
};

// Fills the record with values that are easy to damage: both ends of int64_t, text with quotes and
// braces, and a list element left at its defaults.
Save Filled() {
    Save s;
    s.m_version = 4;
    s.m_music = false;
    s.m_bigBest = std::numeric_limits<int64_t>::max();
    s.m_bigWorst = std::numeric_limits<int64_t>::min();
    // Above 2147483647, so it would turn negative if it passed through a signed 32-bit integer.
    s.m_seed = 4000000000u;
    s.m_volume = 0.1f;
    s.m_played = 1234.5678901234;
    // The two escaped bytes are the UTF-8 form of one letter, ë, which must be written as it is
    // and not as an escape. The space after them also ends the hex escape, which would otherwise
    // swallow a following hex digit.
    s.m_name = "Zo\xC3\xAB \"quoted\" {\"nested\":1}";
    s.m_tier = Tier::Legendary;
    s.m_spot = {1.5f, -2.f};
    s.m_place = {1, 2, 3};
    s.m_quad = {4, 5, 6, 7};
    s.m_tint = Color(2.f, 0.5f, 0.f, 0.25f);
    s.m_equipped.m_id = "hat";
    s.items = {Item(), Item()};
    s.items[1].m_id = "cap";
    s.items[1].m_price = 99;
    s.m_scores = {3, -1};
    s.m_flags = {true, false};
    s.m_names = {"a", ""};
    return s;
}

// Compares through the written text, so a field is covered as soon as its record visits it.
void ExpectSame(Save& a, Save& b) {
    EXPECT_EQ(ToJson(a), ToJson(b));
}

} // namespace

TEST(Json, WritesDeclarationOrderExactNamesAndIntegers) {
    Save s = Filled();
    // Whole floats keep a decimal part, as in 1.0, while integers have none, and 0.1f is written
    // as 0.1 without the digits a widening to double would add.
    EXPECT_EQ(ToJson(s),
              R"({"m_version":4,"m_music":false,"m_bigBest":9223372036854775807,"m_bigWorst":-9223372036854775808,)"
              R"("m_seed":4000000000,"m_volume":0.1,"m_played":1234.5678901234,)"
              R"("m_name":"Zoë \"quoted\" {\"nested\":1}","m_tier":7,"m_spot":[1.5,-2.0],"m_place":[1.0,2.0,3.0],)"
              R"("m_quad":[4.0,5.0,6.0,7.0],"m_tint":[2.0,0.5,0.0,0.25],"m_equipped":{"m_id":"hat","m_price":10},)"
              R"("items":[{"m_id":"","m_price":10},{"m_id":"cap","m_price":99}],"m_scores":[3,-1],)"
              R"("m_flags":[true,false],"m_names":["a",""]})");
    // The second argument asks for indented output, here two spaces and a space after the colon.
    EXPECT_NE(ToJson(s, true).find("\n  \"m_music\": false"), std::string::npos);
}

TEST(Json, RoundTripIsExact) {
    Save original = Filled();
    Save read;
    read.items = {Item(), Item(), Item()}; // a longer list is replaced, not merged
    ASSERT_TRUE(FromJson(ToJson(original), read, ReadMode::Strict));
    ExpectSame(original, read);
    EXPECT_EQ(read.m_bigBest, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(read.m_bigWorst, std::numeric_limits<int64_t>::min());
    // Compared exactly, not nearly: the short decimal text must read back to the same float.
    EXPECT_EQ(read.m_volume, 0.1f);
    EXPECT_EQ(read.m_tier, Tier::Legendary);
    EXPECT_EQ(read.items.size(), 2u);
}

// One text mixes good and unusable values over a record that already holds data, so each field
// shows whether it was replaced, kept or reset.
TEST(Json, LenientOverlaysWhatItCanRead) {
    Save s;
    s.m_name = "kept";
    s.m_scores = {9, 9, 9};
    s.items = {Item(), Item()};
    s.items[0].m_price = 55;
    const ReadResult r = FromJson(R"({"m_version":2,"unknown":{"deep":[1]},"m_music":"yes","m_seed":-1,
        "m_bigBest":1.5,"m_volume":3,"m_tier":3,"m_tint":"#FF000080","m_spot":[1],"m_scores":[1,"x",3],
        "items":[{"m_id":"only"}],"m_names":null,"m_equipped":{"m_price":2.0}})",
                                  s, ReadMode::Lenient);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(s.m_version, 2);
    EXPECT_TRUE(s.m_music);     // wrong type keeps the value
    EXPECT_EQ(s.m_seed, 0u);    // out of range keeps the value
    EXPECT_EQ(s.m_bigBest, 0);  // not a whole number
    EXPECT_EQ(s.m_volume, 3.f); // an integer is a fine float
    EXPECT_EQ(s.m_tier, Tier::Rare);
    // The colour may also be given as hex text; its last pair, 80, is 128 of 255 in alpha.
    EXPECT_EQ(s.m_tint, Color(1, 0, 0, 128 / 255.f));
    // An array of the wrong length is refused whole, so the 1 does not end up in x.
    EXPECT_EQ(s.m_spot, Vec2(0, 0));
    EXPECT_EQ(s.m_scores, (std::vector<int32_t>{1, 0, 3})); // replaced whole; the bad element is a default
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_EQ(s.items[0].m_id, "only");
    EXPECT_EQ(s.items[0].m_price, 10); // elements start from defaults, not from the old element
    EXPECT_TRUE(s.m_names.empty());
    // 2.0 has no fraction and is accepted for an integer field, unlike the 1.5 given to m_bigBest.
    EXPECT_EQ(s.m_equipped.m_price, 2);
    // The text does not mention this field, so it keeps the value set before reading.
    EXPECT_EQ(s.m_name, "kept");
}

TEST(Json, StrictNamesTheFirstProblemByPath) {
    struct Case {
        const char* json;
        const char* path;
        const char* what;
    };
    // Paths join names and zero-based list positions with slashes, so the bad price in the fourth
    // item is /items/3/m_price. 2147483648 is one more than int32_t can hold and counts as a wrong
    // type, not as a wrapped number.
    const Case cases[] = {
        {R"({"m_version":1,"m_extra":2})", "/m_extra", "unknown field"},
        {R"({"items":[{},{},{},{"m_price":"ten"}]})", "/items/3/m_price", "wrong type"},
        {R"({"items":[{"m_id":"a","m_cost":1}]})", "/items/0/m_cost", "unknown field"},
        {R"({"m_equipped":{"m_price":3.5}})", "/m_equipped/m_price", "wrong type"},
        {R"({"m_equipped":[]})", "/m_equipped", "wrong type"},
        {R"({"m_scores":[1,2,true]})", "/m_scores/2", "wrong type"},
        {R"({"m_tint":"#GG0000"})", "/m_tint", "wrong type"},
        {R"({"m_version":2147483648})", "/m_version", "wrong type"},
        {R"({"m_place":[1,2]})", "/m_place", "wrong type"},
    };
    // A fresh record for each text keeps one case's partial reading out of the next.
    for (const Case& c : cases) {
        Save s;
        const ReadResult r = FromJson(c.json, s, ReadMode::Strict);
        EXPECT_FALSE(r) << c.json;
        EXPECT_EQ(r.path, c.path) << c.json;
        EXPECT_NE(r.error.find(c.what), std::string::npos) << r.error;
    }
    // The same texts are fine when lenient.
    for (const Case& c : cases) {
        Save s;
        EXPECT_TRUE(FromJson(c.json, s, ReadMode::Lenient)) << c.json;
    }
}

TEST(Json, ParseFailuresLeaveTheRecordAlone) {
    struct Case {
        const char* json;
        const char* where;
    };
    // The first text breaks on its second line, at `tru`, so the line count is tested too. The
    // array is valid JSON, but a record needs an object at the top.
    const Case cases[] = {
        {"{\"m_version\": 3,\n  \"m_music\": tru }", "line 2, column"},
        {"", "line 1, column 1"},
        {"[1, 2]", "not a JSON object"},
        {"{\"m_version\": 3} trailing", "line 1, column"},
    };
    for (const Case& c : cases) {
        for (ReadMode mode : {ReadMode::Lenient, ReadMode::Strict}) {
            Save s;
            const ReadResult r = FromJson(c.json, s, mode);
            EXPECT_FALSE(r) << c.json;
            EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
            // The failure belongs to the text as a whole and not to a field, so there is no path
            // to give.
            EXPECT_TRUE(r.path.empty());
            // Two of the texts hold a readable m_version of 3 before or beside the damage. It must
            // not arrive, so parsing has to finish before the first field is written.
            EXPECT_EQ(s.m_version, 1);
        }
    }
}

// JSON has no way to write infinity, so the value is lost on purpose: it goes out as null, and
// reading null leaves the field as it was, here the default 0.8.
TEST(Json, NonFiniteFloatsAreWrittenAsNullAndReadAsUnchanged) {
    Save s;
    s.m_volume = std::numeric_limits<float>::infinity();
    const std::string text = ToJson(s);
    EXPECT_NE(text.find("\"m_volume\":null"), std::string::npos);
    Save back;
    EXPECT_TRUE(FromJson(text, back));
    EXPECT_EQ(back.m_volume, 0.8f);
}
