/*
 * Checks how tagged text is parsed into plain characters and one style for each of them. The tests
 * read the two lists side by side: the text shows which tags were taken out, and the style at the
 * same index shows what those tags did. Sizes in a style are factors of the base size passed to
 * the parser, so the tests multiply by it to compare in units.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float FONT_SIZE = 30.f;
const Color RED{1.f, 0.f, 0.f, 1.f};
const Color YELLOW = *Color::FromHex("#ffff60");

// Cuts each character down to one byte, so it suits ASCII results only; a sprite shows as '@'.
std::string Narrow(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        out.push_back(c == RichText::SPRITE_CHARACTER ? '@' : char(c));
    return out;
}

TEST(RichText, TagsAreRemovedAndMalformedOnesStayLiteral) {
    struct Case {
        const char* source;
        const char* shown;
    } cases[] = {
        {"<color=#ff0000>red</color> plain", "red plain"},
        {"<b>bold</b> <s>gone</s>", "bold gone"},
        {"<size=-3>x</size><size=+3>y</size><size=80%>z</size><size=40>w</size>", "xyzw"},
        {"<line-height=60%>tight</line-height>", "tight"},
        {"<sprite=0>120", "@120"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<color=#ff00>x", "<color=#ff00>x"},
        {"<size=>x<size=big>y<size=0>z", "<size=>x<size=big>y<size=0>z"},
        {"<line-height=60>x", "<line-height=60>x"},
        {"</b>x</color>", "</b>x</color>"},
        {"<sprite=1><sprite=-1><sprite=0.5>", "<sprite=1><sprite=-1><sprite=0.5>"},
        {"a < b > c", "a < b > c"},
        {"a <<b>b</b>", "a <b"},
        {"open <b", "open <b"},
        {"^ stays", "^ stays"},
    };
    for (const Case& c : cases) {
        // With 1 as the last argument, sprite 0 is accepted while sprite 1 stays literal.
        RichText rich = RichText::Parse(c.source, FONT_SIZE, 1);
        EXPECT_EQ(Narrow(rich.text), c.shown) << c.source;
        EXPECT_EQ(rich.styles.size(), rich.text.size());
    }
}

TEST(RichText, StylesLandOnTheRightCharacters) {
    RichText rich = RichText::Parse(
        "a<color=#ffff60>b<color=#FF0000FF>c</color>d</color>e<b>f<s>g</s></b><size=+3>h<size=50%>i</size></size>j",
        FONT_SIZE, 0);
    ASSERT_EQ(Narrow(rich.text), "abcdefghij");
    const auto& s = rich.styles;
    EXPECT_FALSE(s[0].color);
    EXPECT_EQ(s[1].color, YELLOW);
    EXPECT_EQ(s[2].color, RED);
    EXPECT_EQ(s[3].color, YELLOW) << "a closer returns to the colour outside it";
    EXPECT_FALSE(s[4].color);
    EXPECT_TRUE(s[5].bold && !s[5].strike);
    EXPECT_TRUE(s[6].bold && s[6].strike);
    EXPECT_FALSE(s[7].bold);
    // 30 + 3 = 33 units, stored as 1.1; the nested 50% then gives 16.5, stored as 0.55.
    EXPECT_FLOAT_EQ(s[7].size * FONT_SIZE, FONT_SIZE + 3.f);
    EXPECT_FLOAT_EQ(s[8].size * FONT_SIZE, 0.5f * (FONT_SIZE + 3.f)) << "a share is of the size in force";
    EXPECT_FLOAT_EQ(s[9].size, 1.f);
}

TEST(RichText, ClosersInTheOrderOfTheGameStrings) {
    // A stats line opens colour, then line height, then size, and closes them all at its end.
    RichText rich =
        RichText::Parse("<color=#FFA63F><line-height=60%>a\n<size=-3>b</size></color></line-height>c", FONT_SIZE, 0);
    // The colour closes before the line height opened inside it, so a closer must end its own kind
    // and not just the latest tag. The line break counts as a character, which puts "b" at index
    // 2.
    ASSERT_EQ(Narrow(rich.text), "a\nbc");
    EXPECT_FLOAT_EQ(rich.styles[0].lineHeight, 0.6f);
    EXPECT_FLOAT_EQ(rich.styles[2].size * FONT_SIZE, FONT_SIZE - 3.f);
    EXPECT_TRUE(rich.styles[2].color.has_value());
    EXPECT_FALSE(rich.styles[3].color);
    EXPECT_FLOAT_EQ(rich.styles[3].lineHeight, 1.f);
}

TEST(RichText, PlainTextKeepsTagsAndDecodesUtf8) {
    // The last argument turns tag parsing off.
    RichText plain = RichText::Parse("<b>x</b>", FONT_SIZE, 0, false);
    EXPECT_EQ(Narrow(plain.text), "<b>x</b>");

    RichText utf8 = RichText::Parse("é草한\xF0\x9F\x8C\xB1", FONT_SIZE, 0);
    EXPECT_EQ(utf8.text, U"é草한\U0001F331");
    // A stray continuation byte, a cut sequence and an overlong encoding each give one replacement.
    RichText broken = RichText::Parse("a\x80z\xE8\x8D"
                                      "b\xC0\xAF",
                                      FONT_SIZE, 0);
    // Each bad byte gives one U+FFFD: one for 80, two for E8 8D, two for C0 AF. The literal is
    // split before "b", which would otherwise be read as a further hex digit of the escape.
    EXPECT_EQ(broken.text, U"a\uFFFDz\uFFFD\uFFFDb\uFFFD\uFFFD");
}

} // namespace
} // namespace Engine
