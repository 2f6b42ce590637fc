/*
 * Tests helpers for UTF-8 text: case mapping, comparison without case, trimming, splitting and a
 * 32-bit hash. Case mapping covers accented Latin and Cyrillic letters and leaves characters
 * without case alone.
 */
#include "engine/base/Strings.h"
#include "engine/base/TextHash.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Strings, CaseMapping) {
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
        const char* title;
    };
    // Title case keeps a word written wholly in capitals, such as OLD, but lowers the tail of a
    // mixed one, so éTÉ becomes Été. Neither an apostrophe nor a digit starts a new word inside
    // one.
    const Case cases[] = {
        {"the OLD mill road", "the old mill road", "THE OLD MILL ROAD", "The OLD Mill Road"},
        {"o'neil's yard", "o'neil's yard", "O'NEIL'S YARD", "O'neil's Yard"},
        {"éTÉ öl", "été öl", "ÉTÉ ÖL", "Été Öl"},
        {"łódź", "łódź", "ŁÓDŹ", "Łódź"},
        {"мир", "мир", "МИР", "Мир"},
        {"山 road 2nd", "山 road 2nd", "山 ROAD 2ND", "山 Road 2nd"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLower(c.text), c.lower) << c.text;
        EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
        EXPECT_EQ(ToTitleCase(c.text), c.title) << c.text;
    }
}

TEST(Strings, CompareIgnoringCase) {
    EXPECT_TRUE(EqualsIgnoreCase("Gate", "gATE"));
    EXPECT_TRUE(EqualsIgnoreCase("ÉTÉ", "été"));
    EXPECT_FALSE(EqualsIgnoreCase("gate", "gates"));
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
    // When one text is a prefix of the other, the shorter sorts first.
    EXPECT_LT(CompareIgnoreCase("ab", "AB c"), 0);
    EXPECT_EQ(CompareIgnoreCase("", ""), 0);
}

TEST(Strings, TrimAndSplit) {
    EXPECT_EQ(Trim("  \t hello world \r\n"), "hello world");
    EXPECT_EQ(Trim(" x "), "x");
    EXPECT_EQ(Trim("   "), "");
    // Empty pieces are kept, so n separators give n + 1 parts, and an empty text gives one empty
    // part.
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("one::two::", "::"), (std::vector<std::string>{"one", "two", ""}));
    // An empty separator splits nothing.
    EXPECT_EQ(Split("whole", ""), (std::vector<std::string>{"whole"}));
}

TEST(TextHash, IsFnv1aOverUtf8) {
    // Published FNV-1a 32-bit test values.
    EXPECT_EQ(TextHash32(""), 0x811C9DC5u);
    // One step of the hash: the start value xor 0x61, times 0x01000193, modulo 2^32.
    EXPECT_EQ(TextHash32("a"), 0xE40C292Cu);
    EXPECT_EQ(TextHash32("foobar"), 0xBF9CF968u);
    // Keeps the hash usable in constant expressions; the build fails if it stops being so.
    static_assert(TextHash32("a") == 0xE40C292Cu);
}
