/*
 * On creation, finds the named sprite, rescales a copy to the wanted width and hands it to the
 * object's renderer, adding one if needed.
 */
#include "game/world/WorldSprite.h"

#include "engine/base/Log.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Game {

void WorldSprite::Fields(Engine::FieldVisitor& v) {
    v.Field("m_sprite", m_sprite);
    v.Field("m_width", m_width);
}

void WorldSprite::OnCreate() {
    Engine::SpriteRenderer* renderer = GetObject().GetComponent<Engine::SpriteRenderer>();
    if (!renderer) renderer = &GetObject().AddComponent<Engine::SpriteRenderer>();
    std::shared_ptr<const Engine::Sprite> found = Engine::SpriteLibrary::Shared().Find(m_sprite);
    // The width check also guards the division below.
    if (!found || m_width <= 0.f) {
        Engine::Log::Error("WorldSprite: no sprite '" + m_sprite + "' on " + GetObject().Name());
        return;
    }
    // The found sprite is shared and const, so the scale goes on a copy.
    auto sized = std::make_shared<Engine::Sprite>(*found);
    // A picture 256 pixels wide at width 4 gets 64 pixels per unit.
    sized->pixelsPerUnit = found->rect.Size().x / m_width;
    renderer->SetSprite(std::move(sized));
}

} // namespace Game
