#pragma once
// Pictures of screens for a person to look at, and the checks that numbers can make of them. A `Camera`
// draws a scene's current frame; a `ContactSheet` lays the frames of one screen shape out in rows and
// writes them to build/preview/NAME-WxH.png; `ExpectReadableAndTouchable` fails on a clipped text or a
// button smaller than a thumb. `SHAPES` are the three screen shapes every screen must be correct at.

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIButton.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace SheetTest {

/// 3:4, 9:16 and 9:21, all at the width the interface is designed for.
inline constexpr Engine::Vec2i SHAPES[] = {{720, 960}, {720, 1280}, {720, 1680}};
inline constexpr float MIN_TOUCH = 88.f;
inline constexpr int GAP = 24;
inline constexpr Engine::Color32 GAP_COLOUR{40, 40, 40, 255};

inline std::string ShapeName(Engine::Vec2i screen) {
    return std::to_string(screen.x) + "x" + std::to_string(screen.y);
}

inline std::filesystem::path PreviewDir() {
    std::filesystem::path dir = TestEnv::BuildDir() / "preview";
    std::filesystem::create_directories(dir);
    return dir;
}

/// Draws scenes in software, off screen. Holds the one drawing context a test needs.
class Camera {
public:
    Camera() {
        std::string error;
        m_context = Engine::RenderContext::Create(&error);
        if (!m_context) {
            ADD_FAILURE() << "no drawing context: " << error;
            return;
        }
        m_renderer = std::make_unique<Engine::Renderer>();
    }
    bool IsReady() const { return m_renderer != nullptr; }

    /// The scene's frame as it stands, laid out first so that a change made this frame shows.
    Engine::Image Shoot(Engine::Scene& scene, Engine::Vec2i screen) {
        if (!m_renderer) return Engine::Image(screen.x, screen.y, GAP_COLOUR);
        Engine::Canvas::ForceUpdateCanvases(scene);
        Engine::RenderTarget target({screen.x, screen.y, true, 1});
        m_renderer->Render(scene, &target);
        return target.ReadPixels();
    }

private:
    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
};

/// Frames of one screen shape in rows of up to `COLUMNS`, a dark gap between them.
class ContactSheet {
public:
    static constexpr int COLUMNS = 10;

    explicit ContactSheet(Engine::Vec2i screen) : m_screen(screen) {}

    void Add(const Engine::Image& shot) { m_shots.push_back(shot); }
    size_t Count() const { return m_shots.size(); }
    bool IsEmpty() const { return m_shots.empty(); }

    /// Writes build/preview/NAME-WxH.png.
    void Save(const std::string& name) const { SaveAs(name + "-" + ShapeName(m_screen)); }
    /// Writes build/preview/FILE.png.
    void SaveAs(const std::string& file) const {
        if (m_shots.empty()) return;
        const int n = static_cast<int>(m_shots.size());
        const int columns = std::min(n, COLUMNS), rows = (n + COLUMNS - 1) / COLUMNS;
        Engine::Image sheet(columns * m_screen.x + (columns - 1) * GAP, rows * m_screen.y + (rows - 1) * GAP,
                            GAP_COLOUR);
        for (int s = 0; s < n; ++s) {
            const Engine::Image& shot = m_shots[static_cast<size_t>(s)];
            const int left = (s % COLUMNS) * (m_screen.x + GAP), top = (s / COLUMNS) * (m_screen.y + GAP);
            const int w = std::min(shot.Width(), m_screen.x), h = std::min(shot.Height(), m_screen.y);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sheet.SetPixel(left + x, top + y, shot.Pixel(x, y));
        }
        EXPECT_TRUE(sheet.SavePng((PreviewDir() / (file + ".png")).string())) << file;
    }

private:
    Engine::Vec2i m_screen;
    std::vector<Engine::Image> m_shots;
};

/// Every shown text under `root` fits its box; every shown button that takes a touch is big enough to hit.
inline void ExpectReadableAndTouchable(const Engine::Object& root, const std::string& where) {
    for (Engine::UIText* text : root.GetComponentsInChildren<Engine::UIText>()) {
        if (text->Text().empty()) continue;
        EXPECT_TRUE(text->Layout().fits) << where << ": '" << text->Text() << "' is clipped";
    }
    for (Tarn::UIButton* button : root.GetComponentsInChildren<Tarn::UIButton>()) {
        // A marker drawn as a button, such as the dot of a part not owned yet, takes no touch.
        if (!button->Interactable() && button->IsInit()) continue;
        const Engine::RectTransform* rect = Engine::RectTransform::Of(button->GetObject());
        if (!rect) continue;
        const Engine::Vec2 size = rect->Size();
        EXPECT_GE(std::min(size.x, size.y), MIN_TOUCH) << where << ": " << button->GetObject().Name();
    }
}

/// The same over everything the enabled canvases of the scene show.
inline void ExpectReadableAndTouchable(Engine::Scene& scene, const std::string& where) {
    Engine::Canvas::ForceUpdateCanvases(scene);
    for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene))
        ExpectReadableAndTouchable(canvas->GetObject(), where);
}

} // namespace SheetTest
