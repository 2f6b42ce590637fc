#pragma once
/// The base of every component that puts triangles on screen (mesh and sprite renderers, and those of
/// the text, canvas and particle folders). Each frame the renderer asks every enabled one on an active
/// object for its draws: a mesh (or one submesh of it), a material and a placement.
///
/// Draws join the opaque pass (nearest first, with depth) when their material is opaque and the
/// renderer is on the default sorting layer; all others are sorted with sprites: by sorting layer,
/// then order in layer, then distance, farthest first.

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class PropertyBlock;

/// How a renderer shades the lawn. A blob is a soft rounded shape the size and turn of the renderer's
/// box: right for the chunky shapes of the world and nearly free whatever the mesh. Exact flattens the
/// mesh itself, for open or long shapes (fences, arches) whose box would shade too much; it costs what
/// drawing the mesh costs.
enum class ShadowCasting : uint8_t { Off, Blob, Exact };

struct DrawItem {
    Mesh* mesh = nullptr;
    uint32_t submesh = 0;
    const Material* material = nullptr;
    Mat4 model{1.f};
    /// Per-draw values that win over the material's (a sprite's texture); may be null.
    const PropertyBlock* overrides = nullptr;
    ShadowCasting shadow = ShadowCasting::Off;
    /// Static draws sharing a material are merged into one.
    bool isStatic = false;
};

class Renderable : public Component {
public:
    Renderable();

    int SortingLayerId() const { return m_sortingLayer; }
    void SetSortingLayerId(int id) { m_sortingLayer = id; }
    const std::string& SortingLayerName() const;
    /// An unknown name logs a warning and uses the default layer.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// Whether its draws sort with sprites even when their material is opaque.
    bool IsOnSortingLayer() const;

    ShadowCasting Shadow() const { return m_shadow; }
    void SetShadow(ShadowCasting mode) { m_shadow = mode; }
    bool CastsShadows() const { return m_shadow != ShadowCasting::Off; }

    /// The box around everything it draws, in world space; the renderer culls by it.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it draws the particle systems below its object itself, in its own order (an interface canvas),
    /// so that the renderer leaves them out.
    virtual bool DrawsParticlesBelow() const { return false; }

protected:
    friend class Renderer;
    /// Appends this frame's draws. Called once per drawn frame, before any camera draws.
    virtual void CollectDraws(std::vector<DrawItem>& out) = 0;

private:
    int m_sortingLayer;
    int m_sortingOrder = 0;
    ShadowCasting m_shadow = ShadowCasting::Off;
};

} // namespace Engine
