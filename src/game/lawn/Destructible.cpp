/*
 * Tags and layers the prop on creation so it can be told from other objects; breaking it hides the
 * object without destroying it.
 */
#include "game/lawn/Destructible.h"

#include "game/lawn/LawnLayers.h"

#include "engine/scene/Object.h"

namespace Game {

void Destructible::Fields(Engine::FieldVisitor& v) {
    v.Field("m_particle", m_particle);
    v.Field("m_sound", m_sound);
}

void Destructible::OnCreate() {
    GetObject().SetTag(LawnLayers::TAG_DESTRUCTIBLE);
    GetObject().SetLayer(LawnLayers::DESTRUCTIBLE);
}

void Destructible::Break() {
    GetObject().SetActive(false);
}

} // namespace Game
