#pragma once
/// A time span as text with short unit tags from the string table ("2h 05m"), in the language of the
/// moment. While enabled it is called once a second (UpdateTime) for owners that count down.

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"
#include "framework/toolkit/ExtensionsStringBuilder.h"

#include <string>

namespace Tarn {

class UITimerText : public Engine::Component {
public:
    using TimerComponent = ExtensionsStringBuilder::TimerComponent;

    static constexpr const char* DAY_TAG = "GAME/DAY_TAG";
    static constexpr const char* HOUR_TAG = "GAME/HOUR_TAG";
    static constexpr const char* MINUTE_TAG = "GAME/MINUTE_TAG";
    static constexpr const char* SECOND_TAG = "GAME/SECOND_TAG";

    void Init();
    /// With `roundUp`, a part of the smallest unit shown counts as a whole one; with a base term the
    /// time is inserted into it ("Ready in {0}").
    void Set(Engine::TimeSpan span, bool roundUp, int numberOfComponents = 2, bool appendHourMinuteTags = true,
             const std::string& baseTerm = {});
    /// Shows a text as it is.
    void SetText(const std::string& text);
    /// Once a second while enabled; nothing in the base.
    virtual void UpdateTime() {}
    Engine::UIText* Text() const { return m_text.Get(); }
    Engine::RectTransform* Rect() const { return m_rect.Get(); }
    void SetMinimumComponent(TimerComponent component) { m_componentMin = component; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSecond() { UpdateTime(); }

    TimerComponent m_componentMin = TimerComponent::MINS;
    Engine::Ref<Engine::UIText> m_text;
    Engine::Ref<Engine::RectTransform> m_rect;
    std::string m_builder;
    bool m_initialized = false;
    std::string m_dayTag, m_hourTag, m_minTag, m_secTag;
    std::string m_langCode;
    bool m_registered = false;
};

} // namespace Tarn
