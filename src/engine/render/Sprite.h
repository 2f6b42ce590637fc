#pragma once
/// A picture to draw flat in the world: a rectangle of a texture (in pixels from the texture's
/// bottom left), the point it hangs from (pivot, 0..1 across the rectangle), and how many of its
/// pixels make one world unit. A border (left, bottom, right, top, in pixels) marks the part that
/// stays unstretched when the sprite is drawn sliced.

#include "engine/base/Math.h"
#include "engine/render/Rect.h"

#include <memory>
#include <string>

namespace Engine {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    Vec4 border{0.f};

    /// Size in world units.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }

    /// A sprite of the whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f,
                                               Vec2 pivot = {0.5f, 0.5f});
};

} // namespace Engine
