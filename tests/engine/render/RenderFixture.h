#pragma once
// Shared by the render tests: a headless context per test process, small meshes made in code, and
// a scene with one camera looking down on the lawn.

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace RenderTest {

using namespace Engine;

/// A quad in the x-y plane facing -z (the camera), centred on the origin.
inline std::shared_ptr<Mesh> Quad(float width, float height, Color32 color = {255, 255, 255, 255}) {
    auto mesh = std::make_shared<Mesh>();
    float x = width / 2, y = height / 2;
    mesh->SetPositions({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    mesh->SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
    mesh->SetColors(std::vector<Color32>(4, color));
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetIndices({0, 2, 1, 0, 3, 2});
    return mesh;
}

/// Adds one flat face: centre, normal, half-size along u and along cross(n, u).
inline void AddFace(Mesh& mesh, Vec3 centre, Vec3 n, Vec3 u, Color32 color) {
    auto positions = mesh.Positions();
    auto normals = mesh.Normals();
    auto colors = mesh.Colors();
    auto indices = mesh.Indices();
    Vec3 v = glm::cross(n, u) * (glm::length(u) / glm::length(glm::cross(n, u)));
    auto base = static_cast<uint32_t>(positions.size());
    for (Vec3 p : {centre - u - v, centre + u - v, centre + u + v, centre - u + v}) {
        positions.push_back(p);
        normals.push_back(n);
        colors.push_back(color);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    mesh.SetPositions(positions);
    mesh.SetNormals(normals);
    mesh.SetColors(colors);
    mesh.SetIndices(indices);
}

inline std::shared_ptr<Mesh> Box(Vec3 size, Color32 color = {255, 255, 255, 255}) {
    auto mesh = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    AddFace(*mesh, {h.x, 0, 0}, {1, 0, 0}, {0, h.y, 0}, color);
    AddFace(*mesh, {-h.x, 0, 0}, {-1, 0, 0}, {0, h.y, 0}, color);
    AddFace(*mesh, {0, h.y, 0}, {0, 1, 0}, {0, 0, h.z}, color);
    AddFace(*mesh, {0, -h.y, 0}, {0, -1, 0}, {0, 0, h.z}, color);
    AddFace(*mesh, {0, 0, h.z}, {0, 0, 1}, {h.x, 0, 0}, color);
    AddFace(*mesh, {0, 0, -h.z}, {0, 0, -1}, {h.x, 0, 0}, color);
    return mesh;
}

// A strip of thin quads one unit high along x from `left`, laid down in the order given: quad i at i tenths.
inline std::shared_ptr<Mesh> Strip(float left, const std::vector<int>& order) {
    constexpr float WIDTH = 0.1f;
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    for (int i : order) {
        float x = left + WIDTH * static_cast<float>(i);
        auto base = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), {{x, -0.5f, 0}, {x + WIDTH, -0.5f, 0}, {x + WIDTH, 0.5f, 0}, {x, 0.5f, 0}});
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

/// Unlit, opaque, one flat colour: exact pixels to test against.
inline std::shared_ptr<Material> Flat(Color c) {
    auto m = Material::Make(Shader::Unlit());
    m->State() = RenderState::Opaque();
    m->SetColor("_Color", c);
    return m;
}

inline bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

/// A headless context, one scene and a camera at (0, 0, -10) looking down +z at the lawn, drawing
/// into a small screen target.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 64;
    static constexpr int HEIGHT = 96;

    void SetUp() override {
        std::string error;
        m_context = RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        Screen::SetSize({WIDTH, HEIGHT});
        m_renderer = std::make_unique<Renderer>();
        m_renderer->Settings().antialiasing = Antialiasing::None;
        m_screen = std::make_unique<RenderTarget>(RenderTargetDesc{WIDTH, HEIGHT, true, 1});
        Object& cam = m_scene.CreateObject("Camera");
        cam.SetPosition({0, 0, -10});
        m_camera = &cam.AddComponent<Camera>();
        m_camera->SetOrthographic(true);
        m_camera->SetOrthographicSize(HEIGHT / 2.f / 10.f); // ten pixels a unit
        m_camera->SetBackgroundColor({0, 0, 0, 1});
    }

    void TearDown() override {
        m_scene.Clear();
        m_screen.reset();
        m_renderer.reset();
        m_context.reset();
    }

    MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                          Vec3 position) {
        Object& o = m_scene.CreateObject(name);
        o.SetPosition(position);
        return o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    Image Draw() {
        m_renderer->Render(m_scene, m_screen.get());
        return m_screen->ReadPixels();
    }

    /// The pixel at a screen point (y up), as read back (rows from the top).
    static Color32 At(const Image& image, Vec2 screen) {
        return image.Pixel(static_cast<int>(screen.x), image.Height() - 1 - static_cast<int>(screen.y));
    }

    std::unique_ptr<RenderContext> m_context;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<RenderTarget> m_screen;
    Scene m_scene;
    Camera* m_camera = nullptr;
};

} // namespace RenderTest
