#pragma once
// Shared by the canvas tests: a scene with one screen-overlay canvas, helpers to build interface objects in code,
// and (for the drawing tests) a headless context that draws the scene into a small screen.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace CanvasTest {

using namespace Engine;

inline bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

/// A scene with an overlay canvas (no scaler: one unit is one pixel) on a WIDTH x HEIGHT screen.
class CanvasFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 120;

    void SetUp() override {
        Screen::SetSize({WIDTH, HEIGHT});
        m_root = &m_scene.CreateObject("Canvas");
        m_root->AddComponent<RectTransform>();
        m_canvas = &m_root->AddComponent<Canvas>();
        m_root->AddComponent<CanvasRaycaster>();
        Canvas::ForceUpdateCanvases(m_scene);
    }

    void TearDown() override { m_scene.Clear(); }

    /// A child rectangle anchored at one point of its parent (0..1), placed by its pivot.
    Object& AddRect(const std::string& name, Object& parent, Vec2 anchor, Vec2 position, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f}) {
        Object& o = m_scene.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return o;
    }

    /// A plain coloured image with its bottom-left corner at `min` (canvas units from the bottom left).
    UIImage& AddBox(const std::string& name, Object& parent, Vec2 min, Vec2 size, Color color) {
        Object& o = AddRect(name, parent, {0.f, 0.f}, min, size, {0.f, 0.f});
        auto& image = o.AddComponent<UIImage>();
        image.SetColor(color);
        return image;
    }

    void Layout() { Canvas::ForceUpdateCanvases(m_scene); }

    Scene m_scene;
    Object* m_root = nullptr;
    Canvas* m_canvas = nullptr;
};

/// CanvasFixture that can also draw.
class CanvasDrawFixture : public CanvasFixture {
protected:
    void SetUp() override {
        std::string error;
        m_context = RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        CanvasFixture::SetUp();
        m_renderer = std::make_unique<Renderer>();
        m_renderer->Settings().antialiasing = Antialiasing::None;
        m_target = std::make_unique<RenderTarget>(RenderTargetDesc{WIDTH, HEIGHT, true, 1});
    }

    void TearDown() override {
        CanvasFixture::TearDown();
        m_target.reset();
        m_renderer.reset();
        m_context.reset();
    }

    Image Draw() {
        m_scene.Tick();
        m_renderer->Render(m_scene, m_target.get());
        return m_target->ReadPixels();
    }

    /// The pixel whose centre is nearest a canvas point (y up).
    static Color32 At(const Image& image, Vec2 p) {
        return image.Pixel(static_cast<int>(p.x), image.Height() - 1 - static_cast<int>(p.y));
    }

    std::unique_ptr<RenderContext> m_context;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<RenderTarget> m_target;
};

} // namespace CanvasTest
