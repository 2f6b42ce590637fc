/*
 * Sets up the summer look at each enabling, in an order that matters: hide all six lists, show the
 * summer one, then fall back to the defaults. The sprite goes to this object's own renderer and
 * the colour to the linked image; a missing target or picture leaves that part as it was.
 */
#include "game/world/critters/EventAssetSwitcher.h"

#include "game/world/critters/EventDefinesHiddenObject.h"

#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"

namespace Game {

void EventAssetSwitcher::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "m_defaultAssets", m_defaultAssets);
    Engine::LinkRefs(v, "m_springAssets", m_springAssets);
    Engine::LinkRefs(v, "m_summerAssets", m_summerAssets);
    Engine::LinkRefs(v, "m_autumnAssets", m_autumnAssets);
    Engine::LinkRefs(v, "m_halloweenAssets", m_halloweenAssets);
    Engine::LinkRefs(v, "m_winterAssets", m_winterAssets);
    v.Field("m_summerSprite", m_summerSprite);
    Engine::LinkRef(v, "m_image", m_image);
    v.Field("m_defaultColour", m_defaultColour);
}

void EventAssetSwitcher::OnEnable() {
    for (auto* list :
         {&m_defaultAssets, &m_springAssets, &m_summerAssets, &m_autumnAssets, &m_halloweenAssets, &m_winterAssets})
        for (auto& ref : *list)
            if (Engine::Object* o = ref.Get()) o->SetActive(false);
    // Comes after the hiding is complete, so an object listed under both summer and another season
    // still ends up shown.
    for (auto& ref : m_summerAssets)
        if (Engine::Object* o = ref.Get()) o->SetActive(true);
    if (!m_summerSprite.empty())
        if (auto* sprite = GetObject().GetComponent<Engine::SpriteRenderer>())
            if (auto picture = Engine::SpriteLibrary::Shared().Find(m_summerSprite)) sprite->SetSprite(picture);
    // Tests the list, not its references: a summer list whose objects are gone still keeps the
    // defaults hidden.
    if (m_summerAssets.empty())
        for (auto& ref : m_defaultAssets)
            if (Engine::Object* o = ref.Get()) o->SetActive(true);
    if (Engine::UIImage* image = m_image.Get()) image->SetColor(EventDefinesHiddenObject::SummerColour);
}

} // namespace Game
