// The interface kit's demo card in English, Japanese and Korean: its templates are sound, and drawn at the design
// resolution it shows a cream card, a green button, a gold coin and ink text. Set GS_CANVAS_PICTURE to a file name
// to keep the picture.

#include "CanvasFixture.h"
#include "TestPaths.h"

#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"

#include <filesystem>

namespace CanvasTest {
namespace {

// Cards are stacked this far apart on the picture.
constexpr float CARD_STEP = 424.f;
constexpr const char* VARIANTS[] = {"Kit/CardEnglish", "Kit/CardJapanese", "Kit/CardKorean"};

class CardPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnv::UseGameContent(Resources::Shared());
        SpriteLibrary::Shared().Clear();
        CanvasComponents::Register(m_registry);
        m_templates = std::make_unique<Templates>(Resources::Shared(), m_registry);
    }

    void TearDown() override {
        SpriteLibrary::Shared().Clear();
        Resources::Shared().ClearRoots();
    }

    ComponentRegistry m_registry;
    std::unique_ptr<Templates> m_templates;
};

TEST_F(CardPictureTest, TemplatesAreSoundAndTheirSpritesAreBaked) {
    for (const char* path : {"Kit/Card", VARIANTS[0], VARIANTS[1], VARIANTS[2]}) {
        std::vector<std::string> errors = m_templates->Validate(path);
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
    }
    for (const char* sprite : {"sprites/card", "sprites/button", "sprites/coin"})
        EXPECT_TRUE(SpriteLibrary::Shared().Exists(sprite)) << sprite;
}

TEST_F(CardPictureTest, CardsLookLikeCards) {
    std::string error;
    auto context = RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;
    constexpr int WIDTH = 720, HEIGHT = 1280;
    Screen::SetSize({WIDTH, HEIGHT});
    Scene scene;
    {
        Object& eye = scene.CreateObject("Camera");
        auto& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(Color{0.498f, 0.816f, 0.961f, 1.f});
        eye.SetPosition({0.f, 0.f, -10.f});
    }
    Object& root = scene.CreateObject("Screen");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    std::vector<Object*> cards;
    for (int i = 0; i < 3; ++i) {
        Object* card = m_templates->Instantiate(scene, VARIANTS[i], &root);
        ASSERT_TRUE(card) << VARIANTS[i];
        RectTransform::Of(*card)->SetAnchoredPosition({0.f, CARD_STEP - CARD_STEP * float(i)});
        cards.push_back(card);
    }
    scene.Tick();

    for (Object* card : cards) {
        auto* title = card->FindChild("Title")->GetComponent<UIText>();
        EXPECT_TRUE(title->Layout().fits) << title->Text();
        EXPECT_GT(title->CharacterCount(), 1);
        // The go button is a touch target a thumb can find.
        Vec2 button = RectTransform::Of(*card->FindChild("Go"))->Size();
        EXPECT_GE(std::min(button.x, button.y), 88.f);
    }

    Renderer renderer;
    renderer.Settings().antialiasing = Antialiasing::None;
    RenderTarget target({WIDTH, HEIGHT, true, 1});
    renderer.Render(scene, &target);
    Image picture = target.ReadPixels();
    if (const char* path = std::getenv("GS_CANVAS_PICTURE")) picture.SavePng(path);

    auto at = [&](Vec2 p) { return picture.Pixel(int(p.x), HEIGHT - 1 - int(p.y)); };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(VARIANTS[i]);
        float centreY = 640.f + CARD_STEP - CARD_STEP * float(i);
        // Cream beside the reward, green on the button, sky outside the card.
        EXPECT_TRUE(Near(at({360.f - 230.f, centreY + 12.f}), {255, 247, 227, 255}, 6))
            << Describe(at({130.f, centreY + 12.f}));
        Color32 go = at({360.f - 100.f, centreY - 220.f + 44.f + 70.f});
        EXPECT_GT(go.g, go.r + 40) << Describe(go);
        EXPECT_TRUE(Near(at({20.f, centreY}), {127, 208, 245, 255}, 4)) << Describe(at({20.f, centreY}));
        // Ink in the title's band.
        int ink = 0;
        for (int x = 120; x < 600; ++x) {
            Color32 c = at({float(x), centreY + 220.f - 40.f - 36.f});
            ink += c.r < 120 && c.g < 100;
        }
        EXPECT_GT(ink, 20);
    }
    scene.Clear();
}

} // namespace
} // namespace CanvasTest
