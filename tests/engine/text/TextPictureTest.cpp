// Draws the layouts that matter to the eye onto one picture. Set GS_TEXT_PICTURE to a file name to keep it.

#include "CoinSprite.h"
#include "engine/text/TextFixture.h"
#include "engine/text/TextRaster.h"

#include <cstdlib>

namespace Engine::Testing {
namespace {

// CREAM is also the background that InkOutside compares with, and INK doubles as the outline
// colour, so the two must stay clearly apart.
constexpr Color INK{0.231f, 0.184f, 0.165f, 1.f};
constexpr Color CREAM{1.f, 0.969f, 0.89f, 1.f};
constexpr Color GRASS{0.4f, 0.725f, 0.235f, 1.f};

// One text on the picture. The position is the box's top left corner in image pixels, with y
// running down, unlike layout space.
struct Panel {
    TextSettings settings;
    Vec2 at;
    bool overGrass = false;
};

// Ink (anything far from the background) found outside the given pixel rectangle.
int InkOutside(const RasterImage& image, Color background, Vec2 min, Vec2 max) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The rectangle is widened by one pixel on each side, so that soft glyph edges lying
            // on the border do not count as spilled ink.
            bool inside = x >= min.x - 1 && x < max.x + 1 && y >= min.y - 1 && y < max.y + 1;
            const Color& c = image.At(x, y);
            float difference =
                std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b);
            // The three channel differences are added together, so faint blending up to 0.1 in
            // total is ignored. Alpha plays no part.
            if (!inside && difference > 0.1f) ++count;
        }
    }
    return count;
}

TEST_F(TextTest, PictureOfEveryKindOfLine) {
    // A width of 680 leaves a margin of 20 on both sides of the 720 pixel picture. The height of 0
    // lets the text take as many lines as it needs, and the single sprite gives <sprite=0>
    // something to refer to.
    auto line = [](std::string text, float size) {
        TextSettings s;
        s.text = std::move(text);
        s.fontSize = size;
        s.color = INK;
        s.box = {680.f, 0.f};
        s.sprites = {InlineSprite{}};
        return s;
    };
    std::vector<Panel> panels;
    panels.push_back(
        {line("Mow the lawn, <color=#E8503A>spot the dog</color>, <b>open</b> the <s>box</s> chest!", 34), {20, 20}});
    panels.push_back(
        {line("<sprite=0> 12,345 coins   <size=-8>small print</size>  <size=150%>Big</size>", 34), {20, 110}});
    panels.push_back({line("芝生を刈って、犬を見つけて、宝箱を開けよう。今日はいい天気ですね。", 34), {20, 170}});
    panels.push_back({line("잔디를 깎고 강아지를 찾고 상자를 열어 보세요. 오늘은 날씨가 좋네요.", 34), {20, 270}});
    panels.push_back({line("割草、找小狗、打开宝箱！", 34), {20, 370}});
    TextSettings outlined = line("Street 3 complete!", 64);
    outlined.color = Colors::WHITE;
    outlined.outline = {4.f, INK};
    outlined.gradient =
        TextGradient{Colors::WHITE, Colors::WHITE, *Color::FromHex("#FFC93C"), *Color::FromHex("#FFC93C")};
    panels.push_back({outlined, {20, 440}, true});
    TextSettings tiny = line("Crisp at 12 px: the quick brown fox jumps over the lazy dog.", 12);
    panels.push_back({tiny, {20, 540}});
    TextSettings huge = line("Aa草", 200);
    panels.push_back({huge, {20, 570}});

    // A box of 300 by 70 is too small for this sentence at 40, so it has to shrink and wrap. The
    // settings are copied into the panel and used again below for the check on an empty
    // background.
    TextSettings shrunk = line("A much longer sentence that has to shrink to stay inside its little box", 40);
    shrunk.autoSize = true;
    shrunk.minSize = 8.f;
    shrunk.maxSize = 40.f;
    shrunk.box = {300.f, 70.f};
    shrunk.horizontal = HorizontalAlign::Center;
    shrunk.vertical = VerticalAlign::Middle;
    Vec2 shrunkAt{400, 590};
    panels.push_back({shrunk, shrunkAt});

    RasterImage image(720, 820, CREAM);
    RasterImage coin = MakeCoinSprite(64);
    for (Panel& panel : panels) {
        // The layout lives in the same scope as the mesh reference, so it outlasts the drawing.
        TextLayout layout(Fonts(), Atlas());
        const TextMesh& mesh = layout.Build(panel.settings);
        // Most boxes have a height of 0, so the larger of box and mesh gives the area the text
        // really covers.
        Vec2 box = glm::max(panel.settings.box, mesh.size);
        // Backgrounds are painted before the text, or they would cover it.
        if (panel.overGrass) image.FillRect(panel.at - Vec2(10.f), panel.at + box + Vec2(10.f), GRASS);
        if (panel.settings.autoSize) image.FillRect(panel.at, panel.at + box, Color{0.9f, 0.85f, 0.75f, 1.f});
        // Layout y runs up from the box's bottom; a box without height hangs its text below y = 0.
        DrawText(image, mesh, Atlas(), {Vec2(panel.at.x, panel.at.y + panel.settings.box.y), 1.f}, &coin);
        EXPECT_FALSE(mesh.quads.empty()) << panel.settings.text;
    }
    // Without the variable no file is written and the drawing still runs; with it, a failed write
    // fails the test.
    if (const char* path = std::getenv("GS_TEXT_PICTURE")) {
        EXPECT_TRUE(image.WritePng(path));
    }

    // The shrunk text, alone, must stay inside its box.
    RasterImage alone(500, 200, CREAM);
    TextLayout layout(Fonts(), Atlas());
    const TextMesh& mesh = layout.Build(shrunk);
    // The box covers 100 to 400 across and 60 to 130 down in an image of 500 by 200, which leaves
    // at least 60 pixels on every side where spilled ink would show.
    Vec2 at{100, 60};
    DrawText(alone, mesh, Atlas(), {Vec2(at.x, at.y + shrunk.box.y), 1.f});
    EXPECT_LT(mesh.fontSize, 40.f);
    EXPECT_GT(mesh.lines.size(), 1u);
    EXPECT_EQ(InkOutside(alone, CREAM, at, at + shrunk.box), 0);
    // With both corners equal, almost the whole image counts as outside. Without this check a
    // blank picture would pass the one above.
    EXPECT_GT(InkOutside(alone, CREAM, at, at), 100) << "the text drew nothing";
}

} // namespace
} // namespace Engine::Testing
