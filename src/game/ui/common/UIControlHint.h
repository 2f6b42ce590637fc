#pragma once
/// The finger that shows which way to swipe: it fades in behind the start point, presses down, slides
/// SWIPE_DISTANCE units through the hint's centre the given way, lifts and fades, and goes again after
/// a pause, until hidden or shown another way.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/toolkit/MapDirection.h"

namespace Engine {
class UIImage;
}

namespace Game {

class UIControlHint : public Engine::Component {
public:
    static constexpr float SWIPE_DISTANCE = 100.f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float PRESSED_SCALE = 0.75f;
    static constexpr float HELD_SCALE = 0.8f;
    static constexpr float HOLD_SECONDS = 0.1f;
    static constexpr float SWIPE_SECONDS = 0.4f;
    /// The swipe and a beat at its end before the finger lifts.
    static constexpr float SWIPE_WAIT_SECONDS = 0.5f;

    void ShowHint(Tarn::MapDirection::Id dir);
    void Hide();

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine CoHint(Tarn::MapDirection::Id dir);
    void StopHint();

    Engine::Ref<Engine::UIImage> m_finger;
    float m_initialDelay = 0.5f;
    float m_loopDelay = 1.f;
    Engine::RoutineHandle m_fingerSequence;
};

} // namespace Game
