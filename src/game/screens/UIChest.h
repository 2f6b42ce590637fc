#pragma once
/// One chest on screen: a base picture and a lid that swaps from closed to open, with its motions: the
/// arrival, the waiting bounce of a ready chest, the slow pulse of one unlocking, the opening and the
/// drop-away. Home slots, dialogs, the shop and the chest-open panel all draw chests with it.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/screens/ChestDefines.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class RectTransform;
class UIImage;
} // namespace Engine

namespace Game {

class UIChest : public Engine::Component {
public:
    static constexpr float NORMAL_POS = -3.f;
    static constexpr float HATCHING_POS = 30.f;
    static constexpr float READY_WAIT = 0.6f;
    static constexpr float CONSUME_SECONDS = 0.3f;

    /// Null is logged and changes nothing.
    void SetChestType(const ChestDefines::ChestDefinition* definition);
    virtual void ResetChest();
    void PrepForOpen();
    Engine::Routine AnimateOpen();
    virtual Engine::Routine AnimateAppear(Engine::ParticleSystem* particles);
    /// Starts the ready bounce; the seconds a caller waits before going on.
    float AnimateOnReady();
    void AnimateReadyLoop();
    void AnimateHatchingLoop();
    void StopBouncing(bool immediately);
    void Pulse();
    /// Drops the chest out of view; the seconds it takes.
    float AnimateConsume();

    bool Opening() const { return m_opening; }
    bool IsBouncing() const { return static_cast<bool>(m_bounce); }
    Engine::RectTransform* Base() const;
    float BaseHeight() const;
    bool IsLidOpen() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void StopChestRoutines();
    void SetBaseHeight(float y);

    bool m_opening = false;

private:
    Engine::Routine ReadyLoop();
    Engine::Routine HatchingLoop();
    void ShowLid(int index);

    Engine::Ref<Engine::UIImage> m_base;
    std::vector<Engine::Ref<Engine::UIImage>> m_lids;
    Engine::Ref<Engine::ParticleSystem> m_openParticle;
    Engine::RoutineHandle m_bounce;
    Engine::RoutineHandle m_appear;
};

} // namespace Game
