/*
 * Keeps an image over a world object and pulses its alpha from creation on. Each update projects
 * the critter through the view camera to a screen point, turns that into the parent rect's local
 * space and then into an anchored position. A missing critter, image, camera or rect skips the
 * frame, which leaves the pointer where it was.
 */
#include "game/ui/common/UICritterTutorial.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Camera.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"

#include "game/flow/Game.h"
#include "game/flow/GameCamera.h"
#include <optional>

namespace Game {

void UICritterTutorial::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_target", m_target);
}

void UICritterTutorial::SetTarget(Engine::Object* critter) {
    m_critterTransform = critter;
}

void UICritterTutorial::SetCamera(Engine::Camera* camera) {
    m_camera = camera;
}

void UICritterTutorial::OnCreate() {
    // The tween's lambda holds its own Ref and tests it, since the image may go before the tween
    // does.
    Engine::Ref<Engine::UIImage> target = m_target;
    Tweens()
        .Value(*this, 0.f, 1.f, PULSE_SECONDS,
               [target](float alpha) {
                   if (target) target->SetColor({1.f, 1.f, 1.f, alpha});
               })
        .PingPong(-1);
}

// A camera that was set wins over the game's. The result is null when there is no camera rig
// either, and OnUpdate checks for that.
Engine::Camera* UICritterTutorial::ViewCamera() const {
    if (m_camera) return m_camera.Get();
    GameCamera* rig = Game::GetCamera();
    return rig ? rig->Camera() : nullptr;
}

void UICritterTutorial::OnUpdate() {
    Engine::Camera* camera = ViewCamera();
    if (!m_critterTransform || !m_target || !camera) return;
    Engine::Object& pointer = m_target->GetObject();
    Engine::RectTransform* rect = Engine::RectTransform::Of(pointer);
    Engine::RectTransform* parent = Engine::RectTransform::ParentOf(pointer);
    if (!rect || !parent) return;
    Engine::Vec3 screen = camera->WorldToScreenPoint(m_critterTransform->Position());
    Engine::Canvas* canvas = Engine::Canvas::Containing(pointer);
    std::optional<Engine::Vec2> local =
        parent->ScreenPointToLocal({screen.x, screen.y}, canvas ? canvas->EventCamera() : nullptr);
    // Anchored positions count from the anchor, so its reference point comes off: local (120, 40)
    // with a reference of (100, 0) gives (20, 40).
    if (local) rect->SetAnchoredPosition(*local - rect->AnchorReference());
}

} // namespace Game
