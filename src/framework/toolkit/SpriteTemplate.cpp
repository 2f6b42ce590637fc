/*
 * Holds on to an object and its sprite renderer and reads both at the time of each call, so the
 * answers follow later changes to that object. Init comes first; until then the getters answer
 * scale 1, position 0, no sprite and an empty layer name.
 */
#include "framework/toolkit/SpriteTemplate.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Tarn {

void SpriteTemplate::Init(Engine::Object* transform) {
    // Both are dropped before the null check, so Init with null leaves an empty template.
    m_transform.Reset();
    m_spriteRen.Reset();
    if (!transform) return;
    m_transform = transform;
    m_spriteRen = transform->GetComponent<Engine::SpriteRenderer>();
}

std::shared_ptr<const Engine::Sprite> SpriteTemplate::Sprite() const {
    return m_spriteRen ? m_spriteRen->GetSprite() : nullptr;
}

Engine::Vec2 SpriteTemplate::SpriteScale() const {
    if (!m_spriteRen) return Engine::Vec2(1.f);
    Engine::Vec3 s = m_spriteRen->GetObject().LocalScale();
    return {s.x, s.y};
}

std::string SpriteTemplate::SpriteLayer() const {
    return m_spriteRen ? m_spriteRen->SortingLayerName() : std::string();
}

Engine::Vec2 SpriteTemplate::Position() const {
    if (!m_transform) return Engine::Vec2(0.f);
    Engine::Vec3 p = m_transform->LocalPosition();
    return {p.x, p.y};
}

void SpriteTemplate::ApplyTo(Engine::Object* target, bool ignorePosition) {
    if (!target) return;
    bool reachedRenderer = false;
    if (IsValid() && m_spriteRen) {
        // Depth is not copied: the position lands at z 0, while the scale below keeps the target's
        // own z.
        if (!ignorePosition) target->SetLocalPosition({Position().x, Position().y, 0.f});
        target->SetLocalRotation(m_transform->LocalRotation());
        Engine::Vec2 scale = SpriteScale();
        target->SetLocalScale({scale.x, scale.y, target->LocalScale().z});
        if (auto* renderer = target->GetComponent<Engine::SpriteRenderer>()) {
            renderer->SetSprite(m_spriteRen->GetSprite());
            renderer->SetSortingLayerName(m_spriteRen->SortingLayerName());
            renderer->SetSortingOrder(m_spriteRen->SortingOrder());
            renderer->SetColor(m_spriteRen->GetColor());
            reachedRenderer = true;
        }
    }
    // A template without an object or renderer also ends here and hides the target.
    target->SetActive(reachedRenderer);
}

} // namespace Tarn
