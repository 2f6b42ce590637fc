#pragma once
/// Shows a model on its object: the model's root part is drawn by the object itself and every named part becomes a
/// child object of that name, placed at its pivot, so that code and animations can turn "wheel", "head" or
/// "hairmain" about the right point and switch them on and off. Meshes are made once per model (and palette)
/// and shared by every instance. A palette is a list of colour slots laid over the model's own (a rider's skin,
/// hair and clothes); changing it re-colours the meshes in place and keeps the objects.
///
/// Used by the mower's parts, the rider, the robot mower and the boost. A missing or faulty model is an error
/// naming the model; nothing is shown then.

#include "engine/base/Color.h"
#include "engine/records/Record.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
class Object;
} // namespace Engine

namespace Game {

/// Colour slots laid over a model's own, read from "<path>.json": {"m_slots": [{"m_name": "skin", "m_color": ...}]}.
struct MowerPalette : Engine::Record {
    struct Slot : Engine::Record {
        std::string m_name;
        Engine::Color m_color;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_name", m_name);
            v.Field("m_color", m_color);
        }
    };
    std::vector<Slot> m_slots;
    void Fields(Engine::FieldVisitor& v) override;
};

class MowerPartModel : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

    const std::string& ModelPath() const { return m_model; }
    /// Re-colours the meshes with another palette (empty: the model's own colours).
    void SetPalette(const std::string& palettePath);
    const std::string& PalettePath() const { return m_palette; }
    /// Every renderer this model made, the root's first.
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& Renderers() const { return m_renderers; }
    bool IsBuilt() const { return m_built; }

protected:
    void OnCreate() override;

private:
    void Build();
    void ApplyMeshes();

    std::string m_model;
    std::string m_palette;
    bool m_castShadows = true;
    std::string m_sortingLayer;

    bool m_built = false;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_renderers;
};

} // namespace Game
