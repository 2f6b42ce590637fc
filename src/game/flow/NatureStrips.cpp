/*
 * Keeps the planting strips of two neighbouring yards in slots and passes them on as play moves
 * down the street. Create shifts the current slots into the previous ones and fills the current
 * ones again; FinishedLevelTransition then clears the previous slots, so the two calls alternate.
 * An empty slot is a normal state throughout and stands for a strip that was not made or was
 * handed on.
 */
#include "game/flow/NatureStrips.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "game/lawn/Level.h"
#include "game/lawn/Yard.h"

namespace Game {

namespace {

// Overwrites `to` without destroying what it held, so the previous slots have to be emptied by
// FinishedLevelTransition or DestroyAll before the next Create. An empty `from` leaves `to` empty
// as well.
void MoveTo(Engine::Ref<Engine::Object>& from, Engine::Ref<Engine::Object>& to, const Engine::Vec3& at) {
    if (Engine::Object* strip = from.Get()) strip->SetPosition(at);
    to = from;
    from = {};
}

} // namespace

void NatureStrips::Create(Engine::Scene& scene, const Level* previous, const Level& level, int currentHouse,
                          const std::string& sideTemplate, const std::string& backTemplate) {
    if (const Yard* old = previous ? previous->GetYard() : nullptr) {
        MoveTo(m_sides[CURRENT_LEFT], m_sides[PREVIOUS_LEFT], old->GetLeftNatureStripPos());
        MoveTo(m_sides[CURRENT_RIGHT], m_sides[PREVIOUS_RIGHT], old->GetRightNatureStripPos());
        MoveTo(m_backs[CURRENT_BACK], m_backs[PREVIOUS_BACK], old->GetBackNatureStripPos());
    }
    const Yard* yard = level.GetYard();
    // The finished yard's strips have already moved by now, even when the new level has no yard.
    if (!yard) return;
    if (!sideTemplate.empty()) {
        // Along a street the finished yard's right strip already stands between it and this one.
        if (currentHouse == 0 || !m_sides[PREVIOUS_RIGHT])
            m_sides[CURRENT_LEFT] = Make(scene, sideTemplate, yard->GetLeftNatureStripPos());
        m_sides[CURRENT_RIGHT] = Make(scene, sideTemplate, yard->GetRightNatureStripPos());
    }
    // A large lawn reaches right up to where the back strip would stand.
    if (level.Size() != LevelSize::LARGE && !backTemplate.empty())
        m_backs[CURRENT_BACK] = Make(scene, backTemplate, yard->GetBackNatureStripPos());
}

void NatureStrips::FinishedLevelTransition() {
    Destroy(m_sides[PREVIOUS_LEFT]);
    // A left strip of its own (as at house 0) makes the finished yard's right one surplus;
    // otherwise that one is taken over.
    if (m_sides[CURRENT_LEFT])
        Destroy(m_sides[PREVIOUS_RIGHT]);
    else
        m_sides[CURRENT_LEFT] = m_sides[PREVIOUS_RIGHT];
    // After a takeover two slots hold the same strip. Emptying this one keeps a later Destroy or
    // move from reaching it through the wrong slot.
    m_sides[PREVIOUS_RIGHT] = {};
    Destroy(m_backs[PREVIOUS_BACK]);
}

void NatureStrips::DestroyAll() {
    for (auto& slot : m_sides)
        Destroy(slot);
    for (auto& slot : m_backs)
        Destroy(slot);
}

Engine::Ref<Engine::Object> NatureStrips::Make(Engine::Scene& scene, const std::string& path, const Engine::Vec3& at) {
    Engine::Object* strip = Engine::Templates::Shared().Instantiate(scene, path);
    if (!strip) {
        Tarn::Logging::LogError("NatureStrips: no strip template " + path);
        // The empty result goes into the slot. If it was a right strip, the next Create finds
        // PREVIOUS_RIGHT empty and makes a left strip instead of sharing.
        return {};
    }
    strip->SetPosition(at);
    strip->SetRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    return Engine::Ref<Engine::Object>(strip);
}

void NatureStrips::Destroy(Engine::Ref<Engine::Object>& slot) {
    if (Engine::Object* strip = slot.Get()) strip->Destroy();
    slot = {};
}

} // namespace Game
