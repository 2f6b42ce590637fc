/*
 * Photographs a chest on a stand that is built once and then kept. SetUpRender puts the requested
 * chest on the stand, lets the stand aim the camera and switches it on. UpdateContinuousRender
 * afterwards sways that same stand through m_stand, and does nothing while there is none.
 */
#include "game/screens/renders/ItemRenderCamChest.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/ChestsInfo.h"
#include "game/flow/Layers.h"
#include "game/screens/renders/ChestStand.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Game {

ItemRenderCamChest& ItemRenderCamChest::Create(Engine::Scene& scene) {
    return scene.CreateObject(GO_NAME).AddComponent<ItemRenderCamChest>();
}

void ItemRenderCamChest::Init(int staticSize, int continuousSize) {
    ItemRenderCamBase::Init(staticSize, continuousSize, OFFSET);
    if (Engine::Camera* camera = Cam()) camera->SetBackgroundColor(BACKGROUND);
}

void ItemRenderCamChest::SetUpRender(const CatalogItemDefinition& item) {
    if (item.ItemClass != "chest") throw std::invalid_argument("Invalid Item Type for Render");
    // The stand is made on first use and reused for later chests. After a failure m_stand stays
    // empty, so the next call tries again.
    if (!m_stand) {
        Engine::Object* made = Engine::Templates::Shared().Instantiate(GetScene(), STAND_TEMPLATE, &GetObject());
        ChestStand* stand = made ? made->GetComponent<ChestStand>() : nullptr;
        if (!stand) {
            Engine::Log::Error(std::string("ItemRenderCamChest: no chest stand in ") + STAND_TEMPLATE);
            if (made) made->Destroy();
            return;
        }
        made->SetLocalPosition(Engine::Vec3(0.f));
        m_stand = *stand;
    }
    ChestStand& stand = *m_stand;
    stand.AttachChest(ChestsInfo::GetChestAssetPath(item.ItemId));
    if (Engine::Camera* camera = Cam()) stand.PositionCameraForOffscreenRender(*camera);
    // The layer is set after the chest is attached, so that it can reach the new model as well.
    stand.GetObject().SetLayer(static_cast<int>(Layers::LayerIds::RenderOnly), true);
    stand.GetObject().SetActive(true);
}

void ItemRenderCamChest::UpdateContinuousRender() {
    ChestStand* stand = m_stand.Get();
    if (!stand) return;
    const float t = static_cast<float>(GetScene().Time().UnscaledTime());
    Engine::Object& o = stand->GetObject();
    Engine::Vec3 euler = o.LocalEuler();
    // Added to the angle the stand already has rather than replacing it. sin(pi * t) repeats every
    // 2 seconds and peaks at t = 0.5.
    euler.z += SWAY_DEGREES * std::sin(std::numbers::pi_v<float> * t);
    o.SetLocalEuler(euler);
}

} // namespace Game
