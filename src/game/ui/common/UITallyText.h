#pragma once
/// A number that counts to each new value in audible ticks: slowly away from the old value, fast
/// through the middle, slowly into the new one, then a small pop of the number and its icon, and a
/// glow of its backing while it counts. The coin and token counters are tally texts. A change smaller
/// than the minimum for effects jumps straight there; a new target while counting restarts from the
/// value shown, and the earlier count's callback never runs.

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/TallyProps.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Object;
}

namespace Game {

class UITallyText : public Engine::Component {
public:
    enum class State { NONE = 0, TALLYING = 1, END_DELAY = 2 };

    static constexpr float POP_SCALE = 1.2f;
    static constexpr float POP_SECONDS = 0.3f;
    static constexpr float GLOW_IN_SECONDS = 0.2f;
    static constexpr float GLOW_OUT_SECONDS = 0.5f;

    void Init() {}
    void SetTallyProps(const TallyProps* props) { m_tallyProps = props; }
    /// Counts from `startValue` (or the value shown) to `targetValue`; the callback runs once the count
    /// has landed and its end delay has passed.
    void SetTargetValue(int32_t targetValue, std::optional<int32_t> startValue = {},
                        std::function<void()> onComplete = {}, bool ignoreTimeScale = false);
    /// Shows the value at once: no ticks, no pop, no callback.
    void SetTargetValueImmediate(int32_t value) { SetTargetValue(value, value); }
    bool IsTallying() const { return m_state == State::TALLYING; }
    /// Runs the count's callback now and stops.
    void Complete();
    /// As Complete, while ticks are left; the value shown stays where the count was.
    void SkipToCompletion();

    int32_t GetCurrentValue() const { return m_currentValue; }
    int32_t TargetValue() const { return m_targetValue; }
    /// 0 at the start value, 1 at the target, unclamped between.
    float GetProgress() const;
    bool NeedsToTally() const { return m_targetValue != m_startValue; }
    State GetState() const { return m_state; }
    const std::string& ShownText() const { return m_shownText; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    const TallyProps& Props();
    void StartCount(std::function<void()> onComplete);
    void Tick();
    void FinalUpdate();
    void UpdateText(int32_t value);
    void Pop(Engine::Object* object);
    void Glow(float from, float to, float seconds);
    float FrameTime() const;

    Engine::Ref<Engine::Object> m_icon;
    bool m_dontScaleIcon = false;
    bool m_dontScaleText = false;
    Engine::Ref<Engine::Object> m_text;
    std::string m_prefix;
    Engine::Ref<Engine::Object> m_backing;
    Engine::Color m_backingColorHighlight{1.f, 0.9f, 0.5f, 0.8f};
    bool m_autoTally = true;
    int32_t m_autoTallyMinimumForEffects = 0;
    std::string m_defaultProps;

    int32_t m_startValue = 0;
    int32_t m_currentValue = -1;
    int32_t m_targetValue = -1;
    float m_tallyTimer = 0.f;
    bool m_ignoreTimeScale = false;
    std::function<void()> OnComplete;
    State m_state = State::NONE;
    const TallyProps* m_tallyProps = nullptr;
    std::optional<TallyProps> m_loadedDefaultProps;
    int32_t m_tickCount = 0;
    int32_t m_ticksTotal = 0;
    float m_tickTime = 0.f;
    int32_t m_ticksDownRamp = 0;
    int32_t m_ticksUpRamp = 0;
    int32_t m_tickDirection = 1;
    std::string m_shownText;
};

} // namespace Game
