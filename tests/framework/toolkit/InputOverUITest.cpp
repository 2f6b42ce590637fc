/*
 * Builds a small canvas with one image panel and asks whether the pointer is over the interface,
 * first on the panel and then away from it. The pointer, the screen and the scene must agree on
 * size and be advanced before each question. The same image then serves to check a change of
 * alpha.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/toolkit/ExtensionsColor.h"
#include "framework/toolkit/InputControl.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(InputControl, PointerOverAGraphicIsOverTheInterfaceElsewhereNot) {
    Screen::SetSize({720, 1280});
    Scene scene;
    PointerInput pointer;
    pointer.SetScreenSize({720, 1280});
    scene.AddSystem<PointerEventSystem>(scene);
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    root.AddComponent<CanvasRaycaster>();
    Object& panel = scene.CreateObject("Panel", &root);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 200});
    auto& image = panel.AddComponent<UIImage>();
    // Runs one frame after the whole tree is built and before the first pointer query.
    scene.Tick();

    Tarn::InputControl input;
    pointer.PointerMove({360, 640}); // the middle of the screen, where the panel sits
    pointer.Advance();
    EXPECT_TRUE(input.IsInputOverUI(pointer, scene));
    // Near a corner, far outside the 200 by 200 panel around (360, 640).
    pointer.PointerMove({20, 20});
    pointer.Advance();
    EXPECT_FALSE(input.IsInputOverUI(pointer, scene));

    image.SetColor({0.2f, 0.4f, 0.6f, 1.f});
    // Red, green and blue must come through unchanged.
    Tarn::ExtensionsColor::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));
}
