#pragma once
/// Shows a model (a ".model.json" by resource path) or a flat shape lying on the ground (a
/// ".shape.json") on its object: one mesh renderer whose submeshes are the model's materials, all
/// parts merged. Chunks, their props and the yard's fence are made of
/// these. Materials: "standard" (lit, and greyed while a chunk is derelict), "glass" (the same, with
/// more sheen) and "roof" (greys mapped onto the street's light and dark roof colours).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Game {

class ChunkModel : public Engine::Component {
public:
    /// Swaps the model; an empty path leaves the object bare.
    void SetModel(std::string_view path);
    const std::string& ModelPath() const { return m_model; }
    Engine::MeshRenderer* Renderer() const { return m_renderer.Get(); }

    /// The material a model's material name maps to.
    static std::shared_ptr<Engine::Material> MaterialFor(std::string_view name);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    void Build();

    std::string m_model;
    bool m_castShadows = true;
    std::string m_sortingLayer;
    Engine::Ref<Engine::MeshRenderer> m_renderer;
};

} // namespace Game
