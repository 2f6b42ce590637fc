/*
 * Hides the spot's own children at creation, then on Activate instantiates an event template
 * beneath it and initialises the HiddenObject found there.
 */
#include "game/world/critters/HiddenObjectPlacement.h"

#include "game/world/critters/HiddenObject.h"

#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"

#include <string>

namespace Game {

void HiddenObjectPlacement::OnCreate() {
    for (Engine::Object* child : GetObject().Children())
        child->SetActive(false);
}

bool HiddenObjectPlacement::Activate() {
    std::string path = EventDefinesHiddenObject::SUMMER_HIDDEN_OBJECT_ASSET;
    // A positive count means numbered templates, so a random index is appended to the path;
    // otherwise the bare path is the template's name.
    if (EventDefinesHiddenObject::GetNumberHiddenObjects() > 0)
        path += std::to_string(Engine::SharedRandom().Range(0, EventDefinesHiddenObject::GetNumberHiddenObjects()));
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), path, &GetObject());
    if (!object) return false;
    if (HiddenObject* hidden = object->GetComponent<HiddenObject>()) {
        hidden->Init();
        m_placed = *hidden;
    }
    return true;
}

} // namespace Game
