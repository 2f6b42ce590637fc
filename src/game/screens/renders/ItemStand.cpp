/*
 * Rocks a stand from its own clock, aims a camera by linked marker objects, and swaps the model at
 * the attach point. Each link may be empty, in which case the step that needs it is skipped. The
 * rocking turns the stand's own object, independently of which model is attached.
 */
#include "game/screens/renders/ItemStand.h"

#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <numbers>

namespace Game {

void ItemStand::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_attach", m_attach);
    Engine::LinkRef(v, "m_viewPoint", m_viewPoint);
    Engine::LinkRef(v, "m_viewTarget", m_viewTarget);
}

void ItemStand::OnUpdate() {
    m_time += GetScene().Time().DeltaTime();
    // sin(0.2 * pi * time) takes 10 seconds for a full rock and reaches 15 degrees after 2.5.
    GetObject().SetLocalEuler({0.f, 0.f, ROCK_DEGREES * std::sin(ROCK_RATE * std::numbers::pi_v<float> * m_time)});
}

void ItemStand::PositionCameraForOffscreenRender(Engine::Camera& camera) const {
    Engine::Object& eye = camera.GetObject();
    if (const Engine::Object* point = m_viewPoint.Get()) eye.SetPosition(point->Position());
    camera.SetFieldOfView(FIELD_OF_VIEW);
    // Must follow the move above, because the direction to the target depends on where the camera
    // stands.
    if (const Engine::Object* target = m_viewTarget.Get()) eye.LookAt(target->Position(), {0.f, 0.f, -1.f});
}

Engine::Object* ItemStand::AttachModel(const std::string& assetPath) {
    Engine::Object* attach = m_attach.Get();
    if (!attach) return nullptr;
    Engine::Templates& templates = Engine::Templates::Shared();
    // Counts down so that removing a child does not shift those still to be visited. The old model
    // goes before the path is checked, so an unknown path leaves the stand empty.
    for (size_t i = attach->ChildCount(); i-- > 0;)
        attach->Child(i).Destroy();
    Engine::Object* model =
        templates.Exists(assetPath) ? templates.Instantiate(GetScene(), assetPath, attach) : nullptr;
    if (!model) return nullptr;
    model->SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    model->SetLocalPosition(Engine::Vec3(0.f));
    model->SetLocalScale(Engine::Vec3(1.f));
    return model;
}

} // namespace Game
