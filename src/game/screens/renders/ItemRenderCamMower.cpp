/*
 * Photographs mower parts on a private mower copy, and hats as separate objects. Init builds the
 * copy once; SetUpRender then either dresses it and lets it aim the camera, or hides it and hands
 * over to SetUpHat, which frames the hat from its measured size. m_hat decides which of the two
 * UpdateContinuousRender sways, so it is cleared at the start of each accepted request.
 */
#include "game/screens/renders/ItemRenderCamMower.h"

#include "engine/base/Easing.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/flow/Layers.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerPartHat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Game {

namespace {
constexpr int RENDER_ONLY = static_cast<int>(Layers::LayerIds::RenderOnly);
}

ItemRenderCamMower& ItemRenderCamMower::Create(Engine::Scene& scene) {
    return scene.CreateObject(GO_NAME).AddComponent<ItemRenderCamMower>();
}

void ItemRenderCamMower::Init(const std::string& mowerTemplate, int staticSize, int continuousSize) {
    Engine::Object* copy = Engine::Templates::Shared().Instantiate(GetScene(), mowerTemplate, &GetObject());
    Mower* mower = copy ? copy->GetComponent<Mower>() : nullptr;
    if (mower) {
        // The copy is a picture, not a vehicle: it must not stand in the lawn's physics.
        for (auto* body : copy->GetComponentsInChildren<Engine::Rigidbody2D>(true))
            body->SetEnabled(false);
        for (auto* collider : copy->GetComponentsInChildren<Engine::Collider2D>(true))
            collider->SetEnabled(false);
        mower->InitForRender();
        copy->SetLocalPosition(Engine::Vec3(0.f));
        m_mower = mower;
    } else {
        Engine::Log::Error("ItemRenderCamMower: no mower in " + mowerTemplate);
        if (copy) copy->Destroy();
    }
    // Runs even when no mower could be made, so the booth still has its camera set-up and can
    // photograph hats.
    ItemRenderCamBase::Init(staticSize, continuousSize, OFFSET);
    if (Engine::Camera* camera = Cam()) camera->SetBackgroundColor({0.f, 0.f, 0.f, 0.f});
}

void ItemRenderCamMower::SetUpRender(const CatalogItemDefinition& item) {
    if (!item.GetCustomData() || item.ItemClass != "mowerPart")
        throw std::invalid_argument("Invalid Item Type for Render");
    // The old hat goes first whatever comes next, since a mower part must not share the picture
    // with it.
    if (Engine::Object* hat = m_hat.Get()) hat->Destroy();
    m_hat = {};
    const Mower::MowerPartId part = Mower::GetPartId(item);
    if (part == Mower::MowerPartId::hat) {
        SetUpHat(item);
        return;
    }
    Mower* mower = m_mower.Get();
    if (!mower) return;
    // Resets the slot used last time before the new part goes on, so that only one part stands
    // out. Hats do not touch m_previousPart, so a part worn before a hat is still reset
    // afterwards.
    if (m_previousPart) mower->SetPartForRender(Mower::GetPartId(*m_previousPart));
    mower->ApplyItem(item, false);
    mower->GetObject().SetLayer(RENDER_ONLY, true);
    if (Engine::Camera* camera = Cam()) mower->PositionCameraForPartRender(part, *camera);
    // Only the pointer is kept and it is read on the next call, so the item definition must live
    // at least that long.
    m_previousPart = &item;
    mower->GetObject().SetActive(true);
}

void ItemRenderCamMower::SetUpHat(const CatalogItemDefinition& item) {
    if (Mower* mower = m_mower.Get()) mower->GetObject().SetActive(false);
    const std::string path = Mower::GetMowerPartPath(Mower::MowerPartId::hat, item);
    Engine::Templates& templates = Engine::Templates::Shared();
    // An unknown path leaves the mower hidden and m_hat empty, so there is no subject in view.
    if (path.empty() || !templates.Exists(path)) return;
    Engine::Object* hat = templates.Instantiate(GetScene(), path, &GetObject());
    if (!hat) return;
    hat->SetLocalPosition(Engine::Vec3(0.f));
    hat->SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    hat->SetLayer(RENDER_ONLY, true);
    if (MowerPartHat* props = hat->GetComponent<MowerPartHat>()) props->ShowRenderProps(true);
    m_hat = *hat;

    Engine::Bounds bounds;
    for (Engine::Renderable* r : hat->GetComponentsInChildren<Engine::Renderable>()) {
        Engine::Bounds b = r->WorldBounds();
        // Empty bounds say nothing about the hat's size and are left out of the measurement.
        if (b.IsEmpty()) continue;
        bounds.Encapsulate(b);
    }
    Engine::Camera* camera = Cam();
    if (bounds.IsEmpty() || !camera) return;
    Engine::Object& eye = camera->GetObject();
    eye.SetLocalPosition(HAT_CAMERA_POSITION);
    // Up is -z here, which is why the camera's negative z puts it above the hat.
    eye.LookAt(bounds.Center(), {0.f, 0.f, -1.f});
    const Engine::Vec3 size = bounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    // Sizes outside the range are held at its ends. A largest side of 0.7 gives t = 0.5, InSine
    // turns that into about 0.29, and the field of view becomes 6 + 18 * 0.29, about 11.3 degrees.
    const float t = std::clamp((largest - HAT_SIZE_MIN) / (HAT_SIZE_MAX - HAT_SIZE_MIN), 0.f, 1.f);
    camera->SetFieldOfView(HAT_FOV_MIN + (HAT_FOV_MAX - HAT_FOV_MIN) * Engine::Easing::InSine(t));
}

void ItemRenderCamMower::UpdateContinuousRender() {
    const float t = static_cast<float>(GetScene().Time().UnscaledTime());
    // With the divisor 4 a full sway takes 8 seconds and first reaches 5 degrees at t = 2.
    const float angle = SWAY_DEGREES * std::sin(std::numbers::pi_v<float> * t / SWAY_PERIOD_DIVISOR);
    Engine::Object* subject = m_hat ? m_hat.Get() : (m_mower ? &m_mower->GetObject() : nullptr);
    if (subject) subject->SetLocalEuler({0.f, 0.f, angle});
}

} // namespace Game
