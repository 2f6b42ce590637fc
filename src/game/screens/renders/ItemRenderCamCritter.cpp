/*
 * Photographs a critter by building a fresh model for each request. SetUpRender discards the last
 * critter, makes the new one and lets it pose itself and aim the camera. UpdateContinuousRender
 * then swings whatever m_renderCritter holds, so a failed set-up simply leaves nothing to turn.
 */
#include "game/screens/renders/ItemRenderCamCritter.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterBase.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Game {

ItemRenderCamCritter& ItemRenderCamCritter::Create(Engine::Scene& scene) {
    return scene.CreateObject(GO_NAME).AddComponent<ItemRenderCamCritter>();
}

// The template name is accepted but ignored, because each critter's template is looked up from its
// item.
void ItemRenderCamCritter::Init(const std::string&, int staticSize, int continuousSize) {
    ItemRenderCamBase::Init(staticSize, continuousSize, OFFSET);
    if (Engine::Camera* camera = Cam()) camera->SetBackgroundColor({0.f, 0.f, 0.f, 0.f});
}

void ItemRenderCamCritter::SetUpRender(const CatalogItemDefinition& item) {
    // Checked before anything is destroyed, so a rejected item leaves the previous critter in
    // place.
    if (item.ItemClass != "critter" || !CollectionManager::HasCritterResource(&item))
        throw std::invalid_argument("Invalid Item Type for Render");
    if (CritterBase* old = m_renderCritter.Get()) old->GetObject().Destroy();
    m_renderCritter = {};
    Engine::Object* made =
        Engine::Templates::Shared().Instantiate(GetScene(), CollectionManager::CritterResourcePath(item), &GetObject());
    CritterBase* critter = made ? made->GetComponent<CritterBase>() : nullptr;
    if (!critter) {
        Engine::Log::Error("ItemRenderCamCritter: no critter for " + item.ItemId);
        if (made) made->Destroy();
        return;
    }
    made->SetActive(true);
    critter->InitForOffscreenRender();
    if (Engine::Camera* camera = Cam()) critter->PositionCameraForOffscreenRender(*camera);
    // Stored only once the critter is fully prepared; every earlier exit leaves the reference
    // empty.
    m_renderCritter = *critter;
}

void ItemRenderCamCritter::UpdateContinuousRender() {
    CritterBase* critter = m_renderCritter.Get();
    if (!critter) return;
    const float t = static_cast<float>(GetScene().Time().UnscaledTime());
    // The angle is set outright from the clock, so it cannot drift. A time scale of 0.5 gives
    // sin(t * 0.5 * pi), a full swing every 4 seconds.
    const float angle = critter->OffscreenRenderMaxRotation() *
                        std::sin(t * critter->OffscreenRenderRotationTimeScale() * std::numbers::pi_v<float>);
    critter->GetObject().SetLocalEuler({0.f, 0.f, angle});
}

} // namespace Game
