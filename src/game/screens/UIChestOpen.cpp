/*
 * Stages the surroundings of a chest opening: backing, beams and a spare chest that can play the
 * same opening as a slot's chest. Init publishes the panel through a static pointer, which is how
 * UIChest finds it to borrow the chest position and time the sunburst. ShowPanel clears everything
 * to transparent, and ShowBacking and ShowSunburst then fade the parts in and out. For the spare
 * chest, PrepStoreChest comes before SequenceStoreChestOpen.
 */
#include "game/screens/UIChestOpen.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/UIChest.h"

#include <algorithm>

namespace Game {

namespace {
constexpr float SLOWEST_BEAM = 0.7f;
constexpr float BEAMS_TO_SLOWEST = 2.f;
} // namespace

UIChestOpen::~UIChestOpen() {
    // A newer panel may have registered itself already, and its pointer must survive the end of
    // this one.
    if (s_current == this) s_current = nullptr;
}

void UIChestOpen::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_chestPos", m_chestPos);
    Engine::LinkRefs(v, "m_sunbeams", m_sunbeams);
    Engine::LinkRef(v, "m_storeChestOpen", m_storeChestOpen);
}

void UIChestOpen::Init() {
    UIPanel::Init();
    s_current = this;
}

// Indices 0 to 3 give 1, -0.85, 0.7 and -0.7, which at ROT_SPEED_Z is 30, -25.5, 21 and -21
// degrees a second.
float UIChestOpen::SunbeamFactor(size_t index) {
    const float t = std::min(static_cast<float>(index) / BEAMS_TO_SLOWEST, 1.f);
    const float magnitude = 1.f + (SLOWEST_BEAM - 1.f) * t;
    return index % 2 == 0 ? magnitude : -magnitude;
}

void UIChestOpen::OnUpdate() {
    if (!IsShowing()) return;
    const float dt = GetScene().Time().DeltaTime();
    for (size_t i = 0; i < m_sunbeams.size(); ++i) {
        if (!m_sunbeams[i]) continue;
        Engine::Object& beam = m_sunbeams[i]->GetObject();
        Engine::Vec3 euler = beam.LocalEuler();
        euler.z += ROT_SPEED_Z * dt * SunbeamFactor(i);
        beam.SetLocalEuler(euler);
    }
}

// The argument is ignored and the panel appears without animation. The spare chest stays inactive
// until SequenceStoreChestOpen switches it on.
float UIChestOpen::ShowPanel(bool) {
    if (UIChest* chest = m_storeChestOpen.Get()) chest->GetObject().SetActive(false);
    if (Engine::UIImage* backing = m_backing.Get()) backing->SetAlpha(0.f);
    for (auto& beam : m_sunbeams)
        if (beam) beam->SetAlpha(0.f);
    return UIPanel::ShowPanel(false);
}

float UIChestOpen::HidePanel(bool animate) {
    ShowBacking(false);
    return UIPanel::HidePanel(animate);
}

void UIChestOpen::ShowBacking(bool show) {
    Engine::UIImage* backing = m_backing.Get();
    if (!backing) return;
    // An earlier fade still running would go on writing the alpha against the new one.
    Tweens().Cancel(*backing);
    const float from = show ? 0.f : BACKING_ALPHA;
    const float to = show ? BACKING_ALPHA : 0.f;
    backing->SetAlpha(from);
    Tweens().Value(*backing, from, to, BACKING_SECONDS, [backing](float a) { backing->SetAlpha(a); });
}

void UIChestOpen::ShowSunburst(bool show, float time, float height) {
    for (auto& ref : m_sunbeams) {
        Engine::UIImage* beam = ref.Get();
        if (!beam) continue;
        if (show) {
            // Only the world height changes, so each beam keeps its own x and z. When hiding, the
            // height is not used.
            Engine::Vec3 p = beam->GetObject().Position();
            p.y = height;
            beam->GetObject().SetPosition(p);
        }
        Tweens().Cancel(*beam);
        const float from = show ? 0.f : 1.f;
        beam->SetAlpha(from);
        Tweens().Value(*beam, from, 1.f - from, time, [beam](float a) { beam->SetAlpha(a); });
    }
}

void UIChestOpen::PrepStoreChest(const std::string& chestItemId) {
    UIChest* chest = m_storeChestOpen.Get();
    if (!chest) return;
    // Stops any motion left from the last opening before SetChestType restores the scale that
    // AnimateConsume took to 0.
    chest->ResetChest();
    chest->SetChestType(ChestDefines::Shared().GetChestDefinition(chestItemId));
    if (Engine::Object* pos = m_chestPos.Get()) chest->GetObject().SetParent(pos, true);
}

Engine::Routine UIChestOpen::SequenceStoreChestOpen() {
    UIChest* chest = m_storeChestOpen.Get();
    if (!chest) co_return;
    chest->GetObject().SetActive(true);
    co_await chest->AnimateOpen();
}

void UIChestOpen::HideStoreChest() {
    if (UIChest* chest = m_storeChestOpen.Get()) chest->AnimateConsume();
}

} // namespace Game
