/*
 * Settles whether a prop shows in the current season, prepares its pose and then plays it alive.
 * Inclusion is resolved first, from outer props inward. A selected prop next has its finished
 * scale or position saved in m_originalSettings and is put into its starting pose. Revive later
 * animates back to that saved value, so it relies on SetPropSelected having run at run time before
 * it.
 */
#include "game/lawn/ChunkProp.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"
#include "game/lawn/LawnMath.h"

namespace Game {

namespace {
// Its own stream, so that a sound's pitch never moves the draws that lay out the world.
Engine::Random& PitchSpread() {
    static Engine::Random random;
    return random;
}
} // namespace

void ChunkProp::Fields(Engine::FieldVisitor& v) {
    v.Field("m_eventInclusion", m_eventInclusion);
    v.Field("m_slot", m_slot);
    v.Field("m_subSet", m_subSet);
    v.Field("m_rotation", m_rotation);
    v.Field("m_reviveAnimation", m_reviveAnimation);
    v.Field("m_reviveMultiplier", m_reviveMultiplier);
    v.Field("m_reviveInitialScale", m_reviveInitialScale);
    v.Field("m_reviveTime", m_reviveTime);
    v.Field("m_reviveSound", m_reviveSound);
    v.Field("m_reviveEntity", m_reviveEntity);
}

// The prop's own setting wins; otherwise the nearest resolved ancestor decides, and
// ALWAYS_AVAILABLE is the end of the line. An ancestor still at INHERIT_PARENT is passed over, so
// parents have to be resolved before their children or a seasonal parent goes unnoticed.
void ChunkProp::DetermineEventInclusionFromParent() {
    if (m_eventInclusionInherited != EventInclusionType::INHERIT_PARENT) return;
    if (m_eventInclusion != EventInclusionType::INHERIT_PARENT) {
        m_eventInclusionInherited = m_eventInclusion;
        return;
    }
    for (Engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (const ChunkProp* parent = o->GetComponent<ChunkProp>();
            parent && parent->m_eventInclusionInherited != EventInclusionType::INHERIT_PARENT) {
            m_eventInclusionInherited = parent->m_eventInclusionInherited;
            return;
        }
    m_eventInclusionInherited = EventInclusionType::ALWAYS_AVAILABLE;
}

void ChunkProp::SetPropSelected(bool selected, Engine::Random& randomState, bool runtime) {
    Engine::Object& o = GetObject();
    // Outside run time only visibility changes, so the choice can be made again with nothing lost
    // and no number drawn.
    if (!runtime) {
        o.SetActive(selected);
        return;
    }
    if (!selected) {
        o.SetActive(false);
        o.Destroy();
        return;
    }
    Engine::Vec3 euler = o.LocalEuler();
    // The turn is added to the angle the prop was placed with: m_rotation 15 gives up to 15
    // degrees either way.
    euler.z += randomState.Range(-m_rotation, m_rotation);
    o.SetLocalEuler(euler);
    switch (m_reviveAnimation) {
    case ReviveStyle::POP_APPEAR:
    case ReviveStyle::SCALE_UP:
        // Saved before it is overwritten. A second run-time selection would save the starting pose
        // as the finished one.
        m_originalSettings = o.LocalScale();
        o.SetLocalScale(Engine::Vec3(m_reviveInitialScale));
        break;
    case ReviveStyle::MOVE_UP: {
        m_originalSettings = o.LocalPosition();
        Engine::Vec3 p = m_originalSettings;
        // Here m_reviveMultiplier is the starting local z itself, not an offset from the resting
        // height.
        p.z = m_reviveMultiplier;
        o.SetLocalPosition(p);
        break;
    }
    default:
        break;
    }
    o.SetActive(true);
    if (Engine::Object* entity = m_reviveEntity.empty() ? nullptr : o.FindChild(m_reviveEntity))
        entity->SetActive(false);
    m_revived = false;
}

void ChunkProp::Revive() {
    m_revived = true;
    Engine::Object& o = GetObject();
    switch (m_reviveAnimation) {
    case ReviveStyle::POP_APPEAR:
        // A quick pop squeaks higher than a slow one; a little spread keeps a row of them from sounding alike.
        Tarn::Sound::Play(POP_SOUND, POP_VOLUME,
                          MapClamped(m_reviveTime, 0.5f, 2.f, 0.8f, 1.3f) * PitchSpread().Range(0.9f, 1.1f));
        Tweens()
            .Scale(o, m_originalSettings, m_reviveTime)
            .Ease(Engine::Ease::OutElastic)
            .Overshoot(m_reviveMultiplier);
        break;
    case ReviveStyle::ROTATE:
        // For this style the multiplier counts full turns, so 0.5 turns the prop by 180 degrees
        // from wherever it stands; no saved pose is needed.
        Tweens()
            .RotateBy(o, Engine::Vec3(0.f, 0.f, 1.f), m_reviveMultiplier * 360.f, m_reviveTime)
            .Ease(Engine::Ease::OutExpo);
        break;
    case ReviveStyle::SCALE_UP:
        Tweens().Scale(o, m_originalSettings, m_reviveTime).Ease(Engine::Ease::OutCubic);
        break;
    case ReviveStyle::MOVE_UP:
        Tweens().MoveLocalAxis(o, 2, m_originalSettings.z, m_reviveTime).Ease(Engine::Ease::InOutCubic);
        break;
    case ReviveStyle::NONE:
        break;
    }
    if (!m_reviveSound.empty()) Tarn::Sound::Play(m_reviveSound);
    if (Engine::Object* entity = m_reviveEntity.empty() ? nullptr : o.FindChild(m_reviveEntity))
        entity->SetActive(true);
}

} // namespace Game
