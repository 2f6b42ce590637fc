/*
 * Lays out short texts through the shared fonts and atlas and checks the finished mesh: where
 * lines break, which size is chosen, and where glyph quads, strikes and sprites end up. The
 * helpers build settings at one font size, rejoin the lines and add up advances, so a test can
 * work out its expected numbers from the mesh itself. Each test builds its own settings, often
 * changes one field and builds again, then compares the two meshes. Expected distances come from
 * the font's metrics and the layout's constants, so they hold for whatever metrics the face has.
 */
#include "engine/text/TextFixture.h"

#include <algorithm>
#include <numeric>

namespace Engine::Testing {
namespace {

// The font size in layout units of every text that sets no size of its own. Widths written as
// multiples of it read roughly as a number of full-width characters: 5.5 * SIZE is 220.
constexpr float SIZE = 40.f;

// A width of 0 turns wrapping off, so only written line breaks end a line; tests use that to
// measure a text's natural width.
TextSettings Text(std::string text, float width = 0.f, float height = 0.f) {
    TextSettings s;
    s.text = std::move(text);
    s.fontSize = SIZE;
    s.box = {width, height};
    return s;
}

// Puts the separator between lines only, never before the first or after the last. LineTexts has
// cut the spaces that ended each line, so joining with one space gives back the source text
// exactly when every break fell on a single space. An empty separator suits scripts written
// without spaces.
std::u32string Join(const std::vector<std::u32string>& lines, std::u32string_view between) {
    std::u32string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? std::u32string(between) : U"") + lines[i];
    return out;
}

// Adds up advances rather than ink widths, so it matches how far the pen moves. The range must lie
// inside mesh.characters, since nothing here checks it; a count of 0 gives 0.
float WidthOf(const TextMesh& mesh, int first, int count) {
    float width = 0.f;
    for (int i = first; i < first + count; ++i)
        width += mesh.characters[size_t(i)].advance;
    return width;
}

TEST_F(TextTest, LatinBreaksAtSpacesAndFillsEachLine) {
    const float width = 300.f;
    TextSettings s = Text("The quick brown fox jumps over the lazy dog near our lawn", width);
    TextMesh mesh = Build(s);
    std::vector<std::u32string> lines = LineTexts(s, mesh);
    // At least three lines are needed, so that the greedy check below compares more than one pair.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(Join(lines, U" "), U32(s.text)) << "lines end only at spaces";
    EXPECT_TRUE(mesh.fits);
    for (size_t l = 0; l < mesh.lines.size(); ++l) {
        EXPECT_LE(mesh.lines[l].width, width);
        // The last line has no following word to test against, so it only has to stay within the
        // width.
        if (l + 1 == mesh.lines.size()) break;
        // Greedy: the next line's first word would not have fitted here.
        const TextLineInfo& next = mesh.lines[l + 1];
        // The next line's first word runs up to its first space, and this length tells WidthOf how
        // many advances to add.
        int wordLength = int(lines[l + 1].find(U' '));
        // The character just before the next line's first one is the space at the break. Its
        // advance is added because the word would have had to follow that space on this line.
        float space = mesh.characters[size_t(next.firstCharacter - 1)].advance;
        EXPECT_GT(mesh.lines[l].width + space + WidthOf(mesh, next.firstCharacter, wordLength), width);
    }
}

// Wraps text without spaces at 5.5 * 40 = 220 units and checks three things: no character is lost,
// lines are well filled, and the characters barred from starting a line never do.
TEST_F(TextTest, ChineseAndJapaneseWrapBetweenCharacters) {
    struct Case {
        const char* text;
    } cases[] = {{"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"},
                 {"今天天气很好，我们去割草吧。小狗在院子里跑来跑去。"},
                 {"ゲームをもっと楽しくするため、プレイの記録をとってもよいですか？ちょっとだけです。"},
                 {"ショッピングセンターのエレベーターでジャッキーとチョコレートケーキ。"}};
    for (const Case& c : cases) {
        const float width = 5.5f * SIZE;
        TextSettings s = Text(c.text, width);
        TextMesh mesh = Build(s);
        std::vector<std::u32string> lines = LineTexts(s, mesh);
        ASSERT_GT(lines.size(), 3u) << c.text;
        // None of the texts holds a space or a line break, so plain joining must give back every
        // character in order.
        EXPECT_EQ(Join(lines, U""), U32(c.text));
        for (size_t l = 0; l < lines.size(); ++l) {
            EXPECT_LE(mesh.lines[l].width, width) << c.text;
            // Breaking between almost any two characters leaves each full line short by less than three (a
            // small kana holds on to the two before it at most).
            if (l + 1 < lines.size()) {
                // With a width of 220 a full line must be wider than 220 - 120 = 100. The last
                // line is left out because it holds only what remains.
                EXPECT_GT(mesh.lines[l].width, width - 3.f * SIZE) << c.text;
            }
            char32_t first = lines[l].front();
            EXPECT_TRUE(first != U'。' && first != U'、' && first != U'，') << "no line starts with punctuation";
            // find returns npos when the character is not in the list, so equality with npos means
            // the line starts with something allowed.
            EXPECT_EQ(std::u32string(U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ").find(first), std::u32string::npos)
                << "no line starts with a small kana or the long-vowel mark: " << c.text;
        }
    }
}

// Hangul could be cut between syllables as Chinese is, but here a line may end only at a space.
// Joining with single spaces would show a cut word, because a space would then appear inside it.
TEST_F(TextTest, KoreanWrapsBetweenWordsOnly) {
    TextSettings s = Text("오늘은 잔디를 깎는 날입니다 강아지도 함께 정원을 뛰어다녀요", 6.f * SIZE);
    TextMesh mesh = Build(s);
    std::vector<std::u32string> lines = LineTexts(s, mesh);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(Join(lines, U" "), U32(s.text)) << "every line holds whole words";
    EXPECT_TRUE(mesh.fits);

    // A single word longer than the line must still be cut (never lost), and the fit test must hear of it.
    TextSettings narrow = Text("뛰어다녀요뛰어다녀요", 3.f * SIZE);
    // Ten syllables without a space have to go into 120 units, so there is no proper place to
    // break. The layout cuts the word and reports fits as false, although no height was set;
    // shrink-to-fit can then tell a cut word from a clean wrap.
    TextMesh cut = Build(narrow);
    EXPECT_GT(cut.lines.size(), 1u);
    EXPECT_FALSE(cut.fits);
}

TEST_F(TextTest, ExplicitBreaksAndEmptyLines) {
    TextSettings s = Text("one\n\ntwo\n");
    TextMesh mesh = Build(s);
    // Two breaks in a row leave an empty line between them, and a break at the very end opens one
    // more empty line, which makes four.
    EXPECT_EQ(LineTexts(s, mesh), (std::vector<std::u32string>{U"one", U"", U"two", U""}));
    // Layout y runs upwards, so an upper baseline minus a lower one is positive.
    float step = mesh.lines[0].baseline - mesh.lines[1].baseline;
    EXPECT_NEAR(step, Fonts().Primary()->Metrics().LineHeight() * SIZE, 1e-3f);
    // An empty line takes the same height as one with text.
    EXPECT_NEAR(mesh.lines[1].baseline - mesh.lines[2].baseline, step, 1e-3f);

    // The spacing multiplies the whole baseline step, so 1.5 makes each step half as large again.
    s.lineSpacing = 1.5f;
    TextMesh spaced = Build(s);
    EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline, 1.5f * step, 1e-3f);
}

// The lower line of a pair decides the gap between them. The second and third lines are inside the
// tag, so the gaps above them are 60% of normal, while the gap above the fourth is normal again
// because the tag has closed.
TEST_F(TextTest, LineHeightTagMovesItsLineCloser) {
    TextSettings s = Text("first\n<line-height=60%>second\nthird</line-height>\nfourth");
    TextMesh mesh = Build(s);
    ASSERT_EQ(mesh.lines.size(), 4u);
    float normal = Fonts().Primary()->Metrics().LineHeight() * SIZE;
    EXPECT_NEAR(mesh.lines[0].baseline - mesh.lines[1].baseline, 0.6f * normal, 1e-3f);
    EXPECT_NEAR(mesh.lines[1].baseline - mesh.lines[2].baseline, 0.6f * normal, 1e-3f);
    EXPECT_NEAR(mesh.lines[2].baseline - mesh.lines[3].baseline, normal, 1e-3f);
}

TEST_F(TextTest, ShrinkToFitPicksTheLargestSizeThatFits) {
    // The box is 400 by 120 and the size may range from 10 to 80. With autoSize on, the result is
    // read from mesh.fontSize, not from the settings.
    auto fitted = [](std::string text) {
        TextSettings s = Text(std::move(text), 400.f, 120.f);
        s.autoSize = true;
        s.minSize = 10.f;
        s.maxSize = 80.f;
        return s;
    };
    TextSettings shortText = fitted("Mow the lawn before it rains");
    TextMesh mesh = Build(shortText);
    EXPECT_TRUE(mesh.fits);
    EXPECT_FALSE(mesh.belowMinimum);
    // The first text must stop short of the maximum; otherwise the search would not have been
    // tested.
    EXPECT_LT(mesh.fontSize, 80.f);
    EXPECT_LE(mesh.size.x, 400.f);
    EXPECT_LE(mesh.size.y, 120.f);
    // A little larger no longer fits.
    TextSettings larger = shortText;
    larger.autoSize = false;
    // The search stops within SIZE_PRECISION of the true limit, so one step more might still fit.
    // Two steps more must not, which shows the chosen size is close to the largest possible. Auto
    // size is off so that exactly this size is laid out.
    larger.fontSize = mesh.fontSize + 2.f * TextLayout::SIZE_PRECISION;
    EXPECT_FALSE(Build(larger).fits);

    // More text in the same box must come out smaller.
    TextMesh longer = Build(fitted("Mow the lawn before it rains, then open the chest and find the dog"));
    EXPECT_TRUE(longer.fits);
    EXPECT_LT(longer.fontSize, mesh.fontSize);

    // Short text stops at the maximum; Japanese shrinks as well as Latin.
    EXPECT_FLOAT_EQ(Build(fitted("Go")).fontSize, 80.f);
    TextMesh japanese = Build(fitted("芝生を刈って、犬を見つけて、宝箱を開けよう。今日はいい天気ですね。"));
    EXPECT_TRUE(japanese.fits);
    EXPECT_LE(japanese.size.y, 120.f);
}

// The box is so small that even 18 units is too large for the text. The minimum then gives way:
// the layout goes on shrinking until everything fits and sets belowMinimum, so a caller can notice
// that the text became smaller than wanted.
TEST_F(TextTest, ShrinkToFitGoesBelowTheMinimumRatherThanClip) {
    TextSettings s = Text("Congratulations on finishing every single street in town", 120.f, 30.f);
    s.autoSize = true;
    s.minSize = 18.f;
    s.maxSize = 40.f;
    TextMesh mesh = Build(s);
    EXPECT_TRUE(mesh.belowMinimum);
    EXPECT_LT(mesh.fontSize, 18.f);
    EXPECT_TRUE(mesh.fits);
    EXPECT_LE(mesh.size.y, 30.f);
}

TEST_F(TextTest, TagsColourAndSizeTheRightGlyphs) {
    TextSettings s = Text("ab<color=#FF0000>cd</color><size=+20>e</size><size=50%>f</size>");
    // The alpha of 0.5 is there to show that a colour tag replaces red, green and blue but keeps
    // the alpha of the settings.
    s.color = Color(0.2f, 0.4f, 0.6f, 0.5f);
    TextMesh mesh = Build(s);
    // Tags take up no character index, so "c" and "d" are characters 2 and 3, "e" is 4 and "f" is
    // 5.
    ASSERT_EQ(mesh.characterCount, 6);
    for (const TextQuad& quad : mesh.quads) {
        Color expected = quad.character == 2 || quad.character == 3 ? Color(1.f, 0.f, 0.f, 0.5f) : s.color;
        EXPECT_EQ(quad.colors[TOP_LEFT], expected) << "character " << quad.character;
        EXPECT_EQ(quad.colors[BOTTOM_RIGHT], expected);
    }
    // A signed size is added to the base size, 40 + 20 = 60, while a percentage multiplies it, 0.5
    // * 40 = 20.
    EXPECT_FLOAT_EQ(mesh.characters[4].size, SIZE + 20.f);
    EXPECT_FLOAT_EQ(mesh.characters[5].size, 0.5f * SIZE);
    // Glyph quads scale with their size: "e" at 60 is taller than "a" at 40.
    auto height = [&](int character) {
        auto quad =
            std::find_if(mesh.quads.begin(), mesh.quads.end(), [&](auto& q) { return q.character == character; });
        return quad->max.y - quad->min.y;
    };
    // The expected ratio is 1.5. The tolerance allows for "e" and "a" being different letters of
    // nearly the same height.
    EXPECT_NEAR(height(4) / height(0), 60.f / 40.f, 0.02f);

    // A tag the parser does not know stays in the text as written: 6 + 2 + 7 = 15 characters, each
    // with its own quad.
    TextMesh literal = Build(Text("<wave>hi</wave>"));
    EXPECT_EQ(literal.characterCount, 15);
    EXPECT_EQ(literal.quads.size(), 15u);
}

TEST_F(TextTest, BoldWeighsAndWidensStrikeCrossesOnlyItsWords) {
    // Without the tags the characters are: bold "ab" at 0 and 1, plain "ab" at 2 and 3, a space at
    // 4, "gone" at 5 to 8, then a space and "kept".
    TextMesh mesh = Build(Text("<b>ab</b>ab <s>gone</s> kept"));
    const float boldWeight = mesh.quads[0].weight;
    EXPECT_GT(boldWeight, 0.f);
    EXPECT_EQ(mesh.quads[2].weight, 0.f);
    // Character 0 and character 2 are both "a", so their advances differ only by the extra room
    // for bold, BOLD_EM on each of two sides.
    EXPECT_NEAR(mesh.characters[0].advance - mesh.characters[2].advance, 2.f * TextLayout::BOLD_EM * SIZE, 1e-3f);

    ASSERT_EQ(mesh.strikes.size(), 1u) << "one bar for the whole struck word";
    const StrikeLine& bar = mesh.strikes[0];
    // The bar starts at the pen position of "g" and ends after the advance of "e", so it touches
    // neither of the neighbouring spaces.
    EXPECT_FLOAT_EQ(bar.min.x, mesh.characters[5].origin.x);
    EXPECT_FLOAT_EQ(bar.max.x, mesh.characters[8].origin.x + mesh.characters[8].advance);
    // The bar's middle is measured from the baseline, as the font gives its strike offset.
    float middle = 0.5f * (bar.min.y + bar.max.y) - mesh.lines[0].baseline;
    EXPECT_NEAR(middle, Fonts().Primary()->Metrics().strikeOffset * SIZE, 1e-3f);

    TextSettings typed = Text("<s>gone</s>");
    typed.visibleCharacters = 2;
    TextMesh half = Build(typed);
    ASSERT_EQ(half.strikes.size(), 1u);
    // With two characters shown, the bar ends where the third would begin. Hidden characters still
    // have a placement, which is why its origin can be read.
    EXPECT_FLOAT_EQ(half.strikes[0].max.x, half.characters[2].origin.x) << "the bar grows with the typewriter";
}

TEST_F(TextTest, SpriteSitsInlineAndPushesTheTextOn) {
    TextSettings s = Text("x<sprite=1>120");
    // Sprite 1 is twice as wide as it is high and 0.8 of the font size high, so at size 40 it
    // measures 64 by 32. Sprite 0 is only there to show that the index in the tag is respected.
    s.sprites = {InlineSprite{}, InlineSprite{{0.5f, 0.f}, {1.f, 0.5f}, 2.f, 0.8f}};
    TextMesh mesh = Build(s);
    // The sprite counts as one character, so "x", the sprite and three digits make five.
    ASSERT_EQ(mesh.characterCount, 5);
    auto sprite = std::find_if(mesh.quads.begin(), mesh.quads.end(), [](auto& q) { return q.IsSprite(); });
    ASSERT_NE(sprite, mesh.quads.end());
    EXPECT_EQ(std::count_if(mesh.quads.begin(), mesh.quads.end(), [](auto& q) { return q.IsSprite(); }), 1);
    EXPECT_EQ(sprite->sprite, 1);
    // A sprite does not come from the glyph atlas, and page -1 marks that.
    EXPECT_EQ(sprite->page, -1);
    EXPECT_EQ(sprite->character, 1);
    EXPECT_EQ(sprite->uvTopLeft, Vec2(0.5f, 0.f));
    const CharacterPlacement& at = mesh.characters[1];
    EXPECT_FLOAT_EQ(sprite->min.x, at.origin.x);
    EXPECT_NEAR(sprite->max.y - sprite->min.y, 0.8f * SIZE, 1e-3f);
    EXPECT_NEAR(sprite->max.x - sprite->min.x, 1.6f * SIZE, 1e-3f);
    // The sprite is centred on a fixed height above the baseline, whatever its own height is.
    EXPECT_NEAR(0.5f * (sprite->min.y + sprite->max.y) - at.origin.y, TextLayout::SPRITE_CENTRE_EM * SIZE, 1e-3f);
    EXPECT_FLOAT_EQ(mesh.characters[2].origin.x, sprite->max.x) << "the amount follows the coin";

    // The coin stays with its amount when the line wraps.
    TextSettings wrapped = Text("pay <sprite=0>120", 3.f * SIZE);
    wrapped.sprites = {InlineSprite{}};
    TextMesh two = Build(wrapped);
    ASSERT_EQ(two.lines.size(), 2u);
    // Characters 0 to 3 are "pay" and its space, so the second line starts with the sprite at 4.
    // The only break is at the space, not between sprite and digits.
    EXPECT_EQ(two.lines[1].firstCharacter, 4);
}

TEST_F(TextTest, TypewriterDrawsOnlyTheFirstCharacters) {
    TextSettings s = Text("Hello lawn");
    TextMesh all = Build(s);
    s.visibleCharacters = 4;
    TextMesh some = Build(s);
    // The count covers the whole text, including the space, while visibleCharacterCount covers
    // only what is revealed.
    EXPECT_EQ(some.characterCount, 10);
    EXPECT_EQ(some.visibleCharacterCount, 4);
    // None of the first four characters is a space, so each has a quad.
    ASSERT_EQ(some.quads.size(), 4u);
    for (size_t i = 0; i < some.quads.size(); ++i) {
        EXPECT_EQ(some.quads[i].min, all.quads[i].min) << "revealing does not move what is shown";
        EXPECT_LT(some.quads[i].character, 4);
    }
    EXPECT_FALSE(some.characters[4].visible);
    // The size is that of the full text, so a box sized from it does not grow while the text is
    // revealed.
    EXPECT_EQ(some.size, all.size);
    // Zero means nothing is drawn; it does not mean no limit.
    s.visibleCharacters = 0;
    EXPECT_TRUE(Build(s).quads.empty());
}

// In a box a little narrower than the whole text, greedy breaking leaves a lone word, or a lone character and
// its full stop, under a full line.
TEST_F(TextTest, CentredTextSpreadsItsWordsEvenlyOverItsLines) {
    for (const char* text : {"Jede Straße endet mit einem Preis.", "弾んで、明るくて、ちょっと砂っぽい。",
                             "レアパーツが入っています。3時間後に開きます。"}) {
        // Built without a width, the text stays on one line, which gives its natural width. 85% of
        // that forces a second line in any font.
        const float whole = Build(Text(text)).size.x;
        TextSettings s = Text(text, 0.85f * whole, 400.f);
        TextMesh greedy = Build(s);
        // Only the alignment changes between the two builds, so any difference in the breaks comes
        // from centring.
        s.horizontal = HorizontalAlign::Center;
        TextMesh centred = Build(s);
        ASSERT_EQ(greedy.lines.size(), 2u) << text;
        ASSERT_EQ(centred.lines.size(), 2u) << text << ": balancing keeps the number of lines";
        EXPECT_LT(greedy.lines[1].width, 0.4f * greedy.lines[0].width) << text << ": the case shows a short last line";
        EXPECT_GT(centred.lines[1].width, 0.6f * centred.lines[0].width) << text;
        EXPECT_LT(centred.lines[0].width, greedy.lines[0].width) << text;
        EXPECT_TRUE(centred.fits);
        // LineTexts drops the space at a break, so spaces are removed from both sides before
        // comparing.
        auto letters = [](std::u32string line) {
            line.erase(std::remove(line.begin(), line.end(), U' '), line.end());
            return line;
        };
        std::vector<std::u32string> lines = LineTexts(s, centred);
        EXPECT_EQ(letters(Join(lines, U"")), letters(U32(text))) << "nothing is lost or added";
        EXPECT_TRUE(lines[1].front() != U'。' && lines[1].front() != U'、')
            << text << ": the rules of where lines may start still hold";

        // Under a longer paragraph, whose lines are full, the short one still evens out on its own.
        s.text = std::string(text) + "\n" + text + " " + text + " " + text;
        TextMesh two = Build(s);
        ASSERT_GE(two.lines.size(), 5u) << text;
        EXPECT_GT(two.lines[1].width, 0.6f * two.lines[0].width) << text;
    }
}

TEST_F(TextTest, AlignmentPlacesLinesAndBlockInTheBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float left;   // share of the free width left of the line
        float bottom; // share of the free height below the block
    } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.f, 1.f},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        TextSettings s = Text("Yard\nNumber 12", 500.f, 300.f);
        s.horizontal = c.horizontal;
        s.vertical = c.vertical;
        TextMesh mesh = Build(s);
        for (const TextLineInfo& line : mesh.lines)
            EXPECT_NEAR(line.left, c.left * (500.f - line.width), 1e-3f);
        EXPECT_NEAR(mesh.boundsMin.y, c.bottom * (300.f - mesh.size.y), 1e-3f);
        EXPECT_NEAR(mesh.boundsMax.y - mesh.boundsMin.y, mesh.size.y, 1e-3f);
    }
}

TEST_F(TextTest, GradientRunsOverTheTextBounds) {
    const Color top = Colors::WHITE, bottom{0.2f, 0.2f, 0.2f, 1.f};
    const Color left{1.f, 0.f, 0.f, 1.f}, right{0.f, 0.f, 1.f, 1.f};
    TextSettings s = Text("HHHH\nHHHH");
    // The corners are given as top left, top right, bottom left, bottom right, so equal pairs make
    // a vertical gradient here and a horizontal one further down.
    s.gradient = TextGradient{top, top, bottom, bottom};
    TextMesh vertical = Build(s);
    // The colour falls within each glyph, so its top corner must be brighter than its bottom one.
    for (const TextQuad& quad : vertical.quads)
        EXPECT_GT(quad.colors[TOP_LEFT].g, quad.colors[BOTTOM_LEFT].g);
    EXPECT_GT(vertical.quads.front().colors[BOTTOM_LEFT].g, vertical.quads.back().colors[BOTTOM_LEFT].g)
        << "the second line is further down the gradient";

    s.text = "HHHH";
    s.gradient = TextGradient{left, right, left, right};
    TextMesh horizontal = Build(s);
    // The glyph's edge may lie slightly inside the text bounds, so the colour need only be close
    // to the pure end colour.
    EXPECT_GT(horizontal.quads.front().colors[TOP_LEFT].r, 0.9f);
    EXPECT_GT(horizontal.quads.back().colors[TOP_RIGHT].b, 0.9f);
    EXPECT_EQ(horizontal.quads[1].colors[TOP_LEFT], horizontal.quads[1].colors[BOTTOM_LEFT]);
}

TEST_F(TextTest, FallbackFacesCoverJapaneseKoreanAndMore) {
    TextMesh mesh = Build(Text("Hi こんにちは 안녕 ☃"));
    // Every character records the font that supplied it, so the fallback chain can be read off one
    // character at a time.
    auto family = [&](int i) { return mesh.characters[size_t(i)].font->FamilyName(); };
    EXPECT_EQ(family(0), "Quicksand Bold");
    EXPECT_EQ(family(3), "WenQuanYi Micro Hei");
    EXPECT_EQ(family(9), "WenQuanYi Micro Hei");
    // The snowman is checked by what its font can do, not by name, because the face that covers it
    // depends on the fonts installed.
    const Font* snowman = mesh.characters[12].font;
    ASSERT_NE(snowman, nullptr);
    EXPECT_TRUE(snowman->HasGlyph(U'☃'));
    EXPECT_NE(snowman->FamilyName(), "Quicksand Bold");
    EXPECT_NE(snowman->FamilyName(), "WenQuanYi Micro Hei");
    // Every character that has ink got a quad: nothing fell through as a missing glyph.
    EXPECT_EQ(mesh.quads.size(), 10u);
}

} // namespace
} // namespace Engine::Testing
