#pragma once
/// A recorded sprite object whose look (sprite, sorting, colour, rotation, scale, position) can be
/// copied onto another sprite object.

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
class SpriteRenderer;
struct Sprite;
} // namespace Engine

namespace Tarn {

class SpriteTemplate {
public:
    /// Forgets the old record; records the object and its sprite renderer when given one.
    void Init(Engine::Object* transform);
    bool IsValid() const { return static_cast<bool>(m_transform); }
    Engine::Object* Transform() const { return m_transform.Get(); }
    std::shared_ptr<const Engine::Sprite> Sprite() const;
    Engine::Vec2 SpriteScale() const;
    std::string SpriteLayer() const;
    Engine::Vec2 Position() const;
    /// Copies the look onto the target and shows it only when it has a sprite renderer to take it.
    void ApplyTo(Engine::Object* target, bool ignorePosition);

private:
    Engine::Ref<Engine::SpriteRenderer> m_spriteRen;
    Engine::Ref<Engine::Object> m_transform;
};

} // namespace Tarn
