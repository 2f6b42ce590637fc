#pragma once
/// A number that counts to each new value in audible ticks: slowly away from the old value, fast
/// through the middle, slowly into the new one, then a small pop of the number and its icon, and a
/// glow of its backing while it counts. The coin and token counters are tally texts. A change smaller
/// than the minimum for effects jumps straight there; a new target while counting restarts from the
/// value shown, and the earlier count's callback never runs. Numbers are written in the format given
/// to Init ("N0" until then: groups of three, no decimals).

#include "engine/base/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UITallyProps.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Object;
class UIText;
} // namespace Engine

namespace Tarn {

class UITallyText : public Engine::Component {
public:
    enum class State { NONE = 0, TALLYING = 1, END_DELAY = 2 };

    static constexpr float POP_SCALE = 1.2f;
    static constexpr float POP_SECONDS = 0.3f;
    static constexpr float GLOW_IN_SECONDS = 0.2f;
    static constexpr float GLOW_OUT_SECONDS = 0.5f;

    void Init(std::string numberFormat) { m_numberFormat = std::move(numberFormat); }
    void SetTallyProps(const UITallyProps* props) { m_tallyProps = props; }
    /// For counters put together in code; authored ones name their text and switch.
    void SetTextObject(Engine::Object* text) { m_text = text; }
    void SetAutoTally(bool autoTally) { m_autoTally = autoTally; }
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
    /// The text component that shows the number.
    Engine::UIText* CoinVisual() const;
    /// Starts the count when the target differs from the start, then waits until it has ended.
    Engine::Routine WaitForTally();

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    const UITallyProps& Props();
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
    const UITallyProps* m_tallyProps = nullptr;
    std::optional<UITallyProps> m_loadedDefaultProps;
    int32_t m_tickCount = 0;
    int32_t m_ticksTotal = 0;
    float m_tickTime = 0.f;
    int32_t m_ticksDownRamp = 0;
    int32_t m_ticksUpRamp = 0;
    int32_t m_tickDirection = 1;
    std::string m_shownText;
    std::string m_numberFormat = "N0";
};

} // namespace Tarn
