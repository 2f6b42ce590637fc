/*
 * Animates a chest by pairing coroutines, which keep the time, with tweens, which do the moving.
 * Height changes of the base picture run as value tweens owned by the component, while scaling and
 * whole-chest moves belong to the objects they act on, so stopping a motion means cancelling on
 * each owner. The two waiting loops share one routine handle and end once m_opening is set.
 * PrepForOpen puts the chest under the opening panel before AnimateOpen moves it to that parent's
 * origin.
 */
#include "game/screens/UIChest.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "game/screens/UIChestOpen.h"

namespace Game {

namespace {
constexpr float APPEAR_START_POS = 150.f;
constexpr float APPEAR_GROW_SECONDS = 0.7f;
constexpr float APPEAR_OVERSHOOT = 2.f;
constexpr float APPEAR_DROP_SECONDS = 0.7f;
constexpr float APPEAR_LAND_WAIT = 0.3f;
// Together with APPEAR_LAND_WAIT this fills APPEAR_DROP_SECONDS (0.3 + 0.4 = 0.7), so the arrival
// routine ends with its drop; change the three together.
constexpr float APPEAR_END_WAIT = 0.4f;
constexpr float APPEAR_VOLUME = 0.8f;

constexpr float BOUNCE_START = 12.f;
constexpr float BOUNCE_TOP = 80.f;
constexpr float BOUNCE_RISE_SECONDS = 0.3f;
constexpr float BOUNCE_FALL_DELAY = 0.3f;
constexpr float BOUNCE_FALL_SECONDS = 0.7f;
// Rise and fall take 0.3 + 0.7 = 1 second, which leaves the chest at rest for 0.2 seconds before
// the next bounce.
constexpr float BOUNCE_PERIOD = 1.2f;

constexpr float HATCH_SCALE = 1.1f;
constexpr float HATCH_SECONDS = 1.f;

constexpr float PREP_SECONDS = 0.5f;
constexpr float PULSE_FROM = 0.7f;
constexpr float PULSE_TO = 1.4f;
constexpr float PULSE_SECONDS = 0.75f;
constexpr float PULSE_OVERSHOOT = 5.f;
constexpr float CONSUME_DROP = -600.f;

constexpr float JUMP_HEIGHT = 100.f;
constexpr float JUMP_SECONDS = 0.3f;
constexpr float CENTRE_SECONDS = 0.55f;
constexpr float OPEN_SCALE = 2.f;
constexpr float OPEN_SCALE_SECONDS = 0.6f;
constexpr float FALL_SECONDS = 0.7f;
constexpr float FALL_WAIT = 0.3f;
constexpr float LANDED_WAIT = 0.7f;
constexpr float BUILD_SECONDS = 1.5f;
constexpr float BUILD_SCALE = 2.2f;
constexpr float SUNBURST_OUT_SECONDS = 0.1f;
constexpr float SETTLE_SECONDS = 0.3f;
constexpr float POP_HEIGHT = 40.f;
constexpr float POP_SECONDS = 0.1f;
} // namespace

void UIChest::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_base", m_base);
    Engine::LinkRefs(v, "m_lids", m_lids);
    Engine::LinkRef(v, "m_openParticle", m_openParticle);
}

// Null when the picture is not linked or has no RectTransform, so callers have to test the result.
Engine::RectTransform* UIChest::Base() const {
    Engine::UIImage* base = m_base.Get();
    return base ? base->GetObject().GetComponent<Engine::RectTransform>() : nullptr;
}

float UIChest::BaseHeight() const {
    const Engine::RectTransform* base = Base();
    return base ? base->AnchoredPosition().y : 0.f;
}

void UIChest::SetBaseHeight(float y) {
    if (Engine::RectTransform* base = Base()) base->SetAnchoredPosition({base->AnchoredPosition().x, y});
}

bool UIChest::IsLidOpen() const {
    return m_lids.size() > 1 && m_lids[1] && m_lids[1]->GetObject().IsActiveSelf();
}

// Lid 0 is the closed one and lid 1 the open one; an index outside the list hides them all.
void UIChest::ShowLid(int index) {
    for (size_t i = 0; i < m_lids.size(); ++i)
        if (m_lids[i]) m_lids[i]->GetObject().SetActive(static_cast<int>(i) == index);
}

void UIChest::SetChestType(const ChestDefines::ChestDefinition* definition) {
    if (!definition) {
        Tarn::Logging::LogError("No chest definition");
        return;
    }
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    if (Engine::UIImage* base = m_base.Get()) base->SetSpriteName(definition->BaseSprite());
    // Stops at the shorter list: with two lids and one sprite name, the second lid keeps the
    // sprite it had.
    for (size_t i = 0; i < m_lids.size() && i < definition->Lids().size(); ++i)
        if (m_lids[i]) m_lids[i]->SetSpriteName(definition->Lids()[i]);
}

void UIChest::StopChestRoutines() {
    StopRoutine(m_bounce);
    StopRoutine(m_appear);
    // Height tweens are owned by this component, whole-chest tweens by its object and the hatching
    // scale by the base object, so each owner needs its own cancel.
    Tweens().Cancel(*this);
    Tweens().Cancel(GetObject());
    if (Engine::RectTransform* base = Base()) Tweens().Cancel(base->GetObject());
}

void UIChest::ResetChest() {
    StopChestRoutines();
    // A hatching pulse can be stopped halfway, at a scale of 1.05 for example, so the base is put
    // back to full size here.
    if (Engine::RectTransform* base = Base()) base->GetObject().SetLocalScale(Engine::Vec3(1.f));
    SetBaseHeight(NORMAL_POS);
    ShowLid(0);
}

void UIChest::PrepForOpen() {
    StopChestRoutines();
    if (UIChestOpen* panel = UIChestOpen::Get())
        if (Engine::Object* pos = panel->ChestPos()) GetObject().SetParent(pos, true);
    Tweens().Scale(GetObject(), 1.f, PREP_SECONDS).Ease(Engine::Ease::InOutCubic);
    // Stays set until UIChestButton::ResetChest clears it; a ready or hatching loop started in
    // between ends at its first check.
    m_opening = true;
}

Engine::Routine UIChest::AnimateAppear(Engine::ParticleSystem* particles) {
    Engine::RectTransform* base = Base();
    // UIChestButton::Setup leaves a chest that has not yet arrived at scale 0. Only the base grows
    // below, so the whole chest has to be back at 1 to be seen.
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    if (base) {
        base->GetObject().SetLocalScale(Engine::Vec3(0.f));
        SetBaseHeight(APPEAR_START_POS);
        Tweens()
            .Scale(base->GetObject(), 1.f, APPEAR_GROW_SECONDS)
            .Ease(Engine::Ease::OutElastic)
            .Overshoot(APPEAR_OVERSHOOT);
    }
    if (particles) {
        // Read after the base has been raised, so the burst sits at the height where the chest
        // appears and not where it lands.
        if (base) particles->GetObject().SetPosition(base->GetObject().Position());
        particles->Play();
    }
    Tarn::Sound::Play("chestOpen", APPEAR_VOLUME);
    co_await Engine::WaitSeconds(APPEAR_GROW_SECONDS);
    if (base)
        Tweens()
            .Value(*this, BaseHeight(), NORMAL_POS, APPEAR_DROP_SECONDS, [this](float y) { SetBaseHeight(y); })
            .Ease(Engine::Ease::OutBounce);
    co_await Engine::WaitSeconds(APPEAR_LAND_WAIT);
    Tarn::Sound::Play("chestLand");
    Tarn::Sound::Play("reward1");
    co_await Engine::WaitSeconds(APPEAR_END_WAIT);
}

// The returned 0.6 seconds is half a bounce period; the loop goes on bouncing after the caller has
// moved on.
float UIChest::AnimateOnReady() {
    StopChestRoutines();
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    AnimateReadyLoop();
    return READY_WAIT;
}

void UIChest::AnimateReadyLoop() {
    // Clears the previous loop and its tweens first, since two loops would both write the base
    // height.
    StopBouncing(true);
    m_bounce = StartRoutine(ReadyLoop());
}

Engine::Routine UIChest::ReadyLoop() {
    while (!m_opening) {
        SetBaseHeight(BOUNCE_START);
        Tweens()
            .Value(*this, BOUNCE_START, BOUNCE_TOP, BOUNCE_RISE_SECONDS, [this](float y) { SetBaseHeight(y); })
            .Ease(Engine::Ease::OutCubic);
        // Queued together with the rise but delayed by its 0.3 seconds, so the fall takes over at
        // the top. One pass goes from 12 up to 80 and down to -3.
        Tweens()
            .Value(*this, BOUNCE_TOP, NORMAL_POS, BOUNCE_FALL_SECONDS, [this](float y) { SetBaseHeight(y); })
            .Ease(Engine::Ease::OutBounce)
            .Delay(BOUNCE_FALL_DELAY);
        co_await Engine::WaitSeconds(BOUNCE_PERIOD);
    }
}

void UIChest::AnimateHatchingLoop() {
    StopBouncing(true);
    m_bounce = StartRoutine(HatchingLoop());
}

// Holds the base at a fixed raised height and scales it from 1 to 1.1 and back, two seconds a
// pass. It needs the base object as the tween target, so it ends at once without one.
Engine::Routine UIChest::HatchingLoop() {
    Engine::RectTransform* base = Base();
    if (!base) co_return;
    while (!m_opening) {
        SetBaseHeight(HATCHING_POS);
        Tweens().Scale(base->GetObject(), HATCH_SCALE, HATCH_SECONDS).Ease(Engine::Ease::OutBack);
        co_await Engine::WaitSeconds(HATCH_SECONDS);
        Tweens().Scale(base->GetObject(), 1.f, HATCH_SECONDS);
        co_await Engine::WaitSeconds(HATCH_SECONDS);
    }
}

void UIChest::StopBouncing(bool immediately) {
    if (m_bounce) StopRoutine(m_bounce);
    // When not immediate, tweens already started run out: a ready chest still falls back to
    // NORMAL_POS, because its rise and fall were queued together.
    if (!immediately) return;
    Tweens().Cancel(*this);
    if (Engine::RectTransform* base = Base()) Tweens().Cancel(base->GetObject());
}

// Works relative to the current scale and ends at the enlarged size. From 1 it jumps to 0.7 and
// springs to 1.4; a second pulse from there would run from 0.98 to 1.96.
void UIChest::Pulse() {
    Engine::Object& o = GetObject();
    const Engine::Vec3 scale = o.LocalScale();
    o.SetLocalScale(scale * PULSE_FROM);
    Tweens().Scale(o, scale * PULSE_TO, PULSE_SECONDS).Ease(Engine::Ease::OutElastic).Overshoot(PULSE_OVERSHOOT);
}

float UIChest::AnimateConsume() {
    if (Engine::ParticleSystem* particles = m_openParticle.Get()) particles->Stop();
    Engine::Object& o = GetObject();
    // The scale of 0 hides the chest after the drop while its object stays active; SetChestType
    // sets the scale back to 1.
    Tweens().MoveLocalAxis(o, 1, CONSUME_DROP, CONSUME_SECONDS).Ease(Engine::Ease::InCubic).OnComplete([&o] {
        o.SetLocalScale(Engine::Vec3(0.f));
    });
    return CONSUME_SECONDS;
}

// Counted from the start, the chest begins to fall at 0.3 seconds, the landing sounds at 0.6, the
// build-up starts at 1.3, the lid opens at 2.8 and the routine ends at 3.2. The last fall starts
// at 2.9 and lasts 0.7, so it is still settling when the caller resumes.
Engine::Routine UIChest::AnimateOpen() {
    StopChestRoutines();
    Engine::Object& o = GetObject();
    Tarn::Sound::Play("chestJump");
    Tweens().MoveLocalAxis(o, 1, JUMP_HEIGHT, JUMP_SECONDS).Ease(Engine::Ease::OutCubic);
    Tweens().MoveLocalAxis(o, 0, 0.f, CENTRE_SECONDS);
    Tweens().Scale(o, OPEN_SCALE, OPEN_SCALE_SECONDS);
    co_await Engine::WaitSeconds(JUMP_SECONDS);
    Tweens().MoveLocalAxis(o, 1, 0.f, FALL_SECONDS).Ease(Engine::Ease::OutBounce);
    co_await Engine::WaitSeconds(FALL_WAIT);
    Tarn::Sound::Play("chestLand");
    co_await Engine::WaitSeconds(LANDED_WAIT);

    UIChestOpen* panel = UIChestOpen::Get();
    Engine::RectTransform* base = Base();
    // The beams fade in over the whole build-up, so they reach full strength just as the lid
    // opens.
    if (panel) panel->ShowSunburst(true, BUILD_SECONDS, base ? base->GetObject().Position().y : o.Position().y);
    Tweens().Scale(o, BUILD_SCALE, BUILD_SECONDS).Ease(Engine::Ease::OutCubic);
    Tarn::Sound::Play("chestOpenBuild");
    co_await Engine::WaitSeconds(BUILD_SECONDS);

    if (panel) panel->ShowSunburst(false, SUNBURST_OUT_SECONDS, 0.f);
    Tarn::Sound::Play("chestOpen");
    ShowLid(1);
    if (Engine::ParticleSystem* particles = m_openParticle.Get()) particles->Play();
    // From here on tweens and waits both run in real time, so the pop keeps its pace when game
    // time is slowed; a game-time wait among them would drift out of step.
    Tweens().Scale(o, OPEN_SCALE, SETTLE_SECONDS).Ease(Engine::Ease::OutCubic).Unscaled();
    Tweens().MoveLocalAxis(o, 1, POP_HEIGHT, POP_SECONDS).Ease(Engine::Ease::OutCubic).Unscaled();
    co_await Engine::WaitRealSeconds(POP_SECONDS);
    Tweens().MoveLocalAxis(o, 1, 0.f, FALL_SECONDS).Ease(Engine::Ease::OutBounce).Unscaled();
    co_await Engine::WaitRealSeconds(FALL_WAIT);
}

} // namespace Game
