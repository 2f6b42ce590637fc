/*
 * Sets one image's colour each time the component is enabled, with a loaded flag choosing between
 * the shared summer colour and the component's own override.
 */
#include "game/world/critters/EventColourSwitcher.h"

#include "game/world/critters/EventDefinesHiddenObject.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"

namespace Game {

void EventColourSwitcher::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_image", m_image);
    v.Field("m_useDefaultEventColors", m_useDefaultEventColors);
    v.Field("SpringColourOverride", SpringColourOverride);
    v.Field("SummerColourOverride", SummerColourOverride);
    v.Field("AutumnColourOverride", AutumnColourOverride);
    v.Field("HalloweenColourOverride", HalloweenColourOverride);
    v.Field("WinterColourOverride", WinterColourOverride);
}

void EventColourSwitcher::OnEnable() {
    Engine::UIImage* image = m_image.Get();
    // Without a linked image the one on the same object is tinted; with neither, nothing happens.
    if (!image) image = GetObject().GetComponent<Engine::UIImage>();
    if (image) image->SetColor(m_useDefaultEventColors ? EventDefinesHiddenObject::SummerColour : SummerColourOverride);
}

} // namespace Game
