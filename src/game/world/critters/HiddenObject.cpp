/*
 * Subscribes to the host's taps, narrows them to one accepted tap, then runs the tweens that
 * answer it. Init has to run first, as it makes the subscription and puts the optional parts in
 * their untapped state. OnTap sets m_isTapped once the host has agreed, and that flag keeps the
 * answer from starting twice. With m_showOnTap set, PopPart leaves the object standing; without
 * it, JumpAndBurst ends by destroying the object.
 */
#include "game/world/critters/HiddenObject.h"

#include "game/world/AnimationRotate.h"
#include "game/world/critters/CritterHost.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider3D.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

namespace Game {

namespace {
constexpr float TAP_EFFECT_LIFT = 1.f;
constexpr float TAP_EFFECT_SCALE = 1.4f;
constexpr float PART_GROW_SECONDS = 0.6f;
constexpr float PART_OVERSHOOT = 1.4f;
constexpr float JUMP_HEIGHT = 0.4f;
constexpr float JUMP_SECONDS = 0.5f;
constexpr float SPIN_SECONDS = 0.8f;
constexpr float SPIN_DEGREES = 24.f;
constexpr float SPIN_SETTLE_SECONDS = 0.2f;
constexpr float SWELL_DELAY = 0.4f;
constexpr float SWELL_SECONDS = 0.6f;
constexpr float SWELL = 1.3f;
} // namespace

void HiddenObject::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_showOnTap", m_showOnTap);
    Engine::LinkRef(v, "m_hideOnTap", m_hideOnTap);
    Engine::LinkRef(v, "m_rotateAnimation", m_rotateAnimation);
}

void HiddenObject::Init() {
    if (CritterHost* host = CritterHost::Get())
        if (CritterHost::TapEvent* taps = host->DownTappable())
            taps->Subscribe(*this, [this](int n, const std::vector<Engine::RayHit3D>& hits) { OnTap(n, hits); });
    if (Engine::Object* highlight =
            Engine::Templates::Shared().Instantiate(GetScene(), HIGHLIGHT_TEMPLATE, &GetObject())) {
        highlight->SetLocalPosition(Engine::Vec3(0.f));
        highlight->SetRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
        m_highlight = *highlight;
    }
    if (auto* anim = GetObject().GetComponentInChildren<Engine::Animator>(true)) {
        m_anim = *anim;
        anim->Play(ANIM_IDLE, 0.f);
    }
    if (Engine::Object* show = m_showOnTap.Get()) show->SetActive(false);
    if (Engine::Object* hide = m_hideOnTap.Get()) hide->SetActive(true);
}

void HiddenObject::OnTap(int hitCount, const std::vector<Engine::RayHit3D>& hits) {
    if (m_isTapped || GetObject().IsDestroyed() || hitCount <= 0 || hits.empty()) return;
    // Only the front hit counts: if another object's collider heads the list, the tap is dropped
    // even when this object comes later in it.
    const Engine::Collider3D* first = hits.front().collider.Get();
    if (!first || !(&first->GetObject() == &GetObject() || first->GetObject().IsChildOf(GetObject()))) return;
    CritterHost* host = CritterHost::Get();
    if (!host || !host->IsMowing() || host->IsPaused()) return;
    const bool hasPart = static_cast<bool>(m_showOnTap);
    // The host may refuse. The flag is set after this check, so a refused tap can be tried again.
    if (!host->TappedHiddenObject(*this, hasPart ? DELAY_WITH_PART : DELAY_WITHOUT_PART)) return;
    m_isTapped = true;
    // Disabling the component leaves the ref set, and JumpAndBurst still tests that ref to choose
    // how the spin begins.
    if (AnimationRotate* rotate = m_rotateAnimation.Get()) rotate->SetEnabled(false);
    if (hasPart)
        PopPart();
    else
        JumpAndBurst();
    if (Engine::Object* highlight = m_highlight.Get()) highlight->SetActive(false);
}

void HiddenObject::PopPart() {
    CritterHost* host = CritterHost::Get();
    Engine::Object& self = GetObject();
    if (host) {
        host->SpawnParticle(TAP_EFFECT, self.Position() - Engine::Vec3(0.f, 0.f, TAP_EFFECT_LIFT), TAP_EFFECT_SCALE);
        host->PlaySound(SOUND_REWARD, 1.f);
    }
    Engine::Object& part = *m_showOnTap.Get();
    // Read the full scale before halving it, because it is the tween's target: a part at scale 2
    // starts at 1 and grows back to 2.
    const Engine::Vec3 full = part.LocalScale();
    part.SetLocalScale(full * 0.5f);
    part.SetActive(true);
    Tweens().Scale(part, full, PART_GROW_SECONDS).Ease(Engine::Ease::OutBounce).Overshoot(PART_OVERSHOOT);
    if (Engine::Object* hide = m_hideOnTap.Get()) hide->SetActive(false);
}

void HiddenObject::Spin() {
    Tweens()
        .Value(*this, 0.f, 1.f, SPIN_SECONDS,
               [this](float v) {
                   // The tweened value is a step, not an angle. Each callback turns the object
                   // further from where it is, by 12 degrees at v = 0.5 and 24 at v = 1, so the
                   // spin gathers speed.
                   GetObject().Rotate({0.f, 0.f, 1.f}, v * SPIN_DEGREES);
               })
        .Ease(Engine::Ease::InSine);
}

void HiddenObject::JumpAndBurst() {
    Engine::Object& self = GetObject();
    if (CritterHost* host = CritterHost::Get()) host->PlaySound(SOUND_JUMP, 1.f);
    Tweens()
        .Move(self, self.Position() - Engine::Vec3(0.f, 0.f, JUMP_HEIGHT), JUMP_SECONDS)
        .Ease(Engine::Ease::OutCubic);
    if (m_rotateAnimation) {
        Spin();
    } else {
        // Level the object first, then spin: 0.2 + 0.8 seconds ends together with the swell's 0.4
        // + 0.6.
        Tweens()
            .RotateLocalEuler(self, Engine::Vec3(0.f), SPIN_SETTLE_SECONDS)
            .Ease(Engine::Ease::InOutSine)
            .OnComplete([this] { Spin(); });
    }
    Tweens()
        .Scale(self, Engine::Vec3(SWELL * self.LocalScale().x), SWELL_SECONDS)
        .Delay(SWELL_DELAY)
        .Ease(Engine::Ease::OutCubic)
        .OnComplete([this] {
            if (CritterHost* host = CritterHost::Get()) {
                host->SpawnParticle(TAP_EFFECT, GetObject().Position(), TAP_EFFECT_SCALE);
                host->PlaySound(SOUND_REWARD, 1.f);
            }
            GetObject().Destroy();
        });
}

} // namespace Game
