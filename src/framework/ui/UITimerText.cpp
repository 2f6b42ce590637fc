/*
 * Turns a time span into localised text on the object's own text component. Set is the main path:
 * it makes sure Init has run, refreshes the cached unit tags when needed, formats into a reused
 * buffer and writes the result, inside a base term if one is given. Separately, OnEnable and
 * OnDisable join and leave the time manager's one-second call, which ends in UpdateTime for
 * subclasses to fill.
 */
#include "framework/ui/UITimerText.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"

namespace Tarn {

void UITimerText::Fields(Engine::FieldVisitor& v) {
    v.Field("m_componentMin", m_componentMin);
}

void UITimerText::Init() {
    if (m_initialized) return;
    m_initialized = true;
    m_text = GetObject().GetComponent<Engine::UIText>();
    if (m_text) m_text->SetText("");
    m_rect = Engine::RectTransform::Of(GetObject());
    m_builder.reserve(8);
}

void UITimerText::OnEnable() {
    if (Tarn::TimeManager* time = GameTarn::TimeManager()) {
        time->RegisterOnSecond(*this, [this] { OnSecond(); });
        m_registered = true;
    }
}

// Only a registration that really happened is undone: m_registered stays false when there was no
// time manager at enable time.
void UITimerText::OnDisable() {
    if (!m_registered) return;
    if (Tarn::TimeManager* time = GameTarn::TimeManager()) time->UnregisterOnSecond(*this);
    m_registered = false;
}

void UITimerText::Set(Engine::TimeSpan span, bool roundUp, int numberOfComponents, bool appendHourMinuteTags,
                      const std::string& baseTerm) {
    Init();
    std::string code = Localisation::GetLanguageCode();
    // Tags are looked up again only when the language code changes, or while the day tag is still
    // empty, as on the first call.
    if (code != m_langCode || m_dayTag.empty()) {
        m_dayTag = Localisation::Localise(DAY_TAG);
        m_hourTag = Localisation::Localise(HOUR_TAG);
        m_minTag = Localisation::Localise(MINUTE_TAG);
        m_secTag = Localisation::Localise(SECOND_TAG);
        m_langCode = code;
    }
    // One whole smallest unit is added: with MINS, 4 min 30 s goes to the formatter as 5 min 30 s.
    // A span of zero or less is left alone, so a finished timer gains nothing. The table is
    // indexed by the enum's number, so its order must follow TimerComponent's.
    if (span > Engine::TimeSpan() && roundUp) {
        static constexpr int64_t UNIT_TICKS[] = {Engine::TICKS_PER_MILLISECOND, Engine::TICKS_PER_SECOND,
                                                 Engine::TICKS_PER_MINUTE, Engine::TICKS_PER_HOUR,
                                                 Engine::TICKS_PER_DAY};
        span += Engine::TimeSpan(UNIT_TICKS[static_cast<int>(m_componentMin)]);
    }
    m_builder.clear();
    ExtensionsStringBuilder::FormatTimer(m_builder, span, m_componentMin, numberOfComponents, m_dayTag, m_hourTag,
                                         m_minTag, m_secTag, appendHourMinuteTags);
    std::string shown = baseTerm.empty() ? m_builder : Localisation::LocaliseWithInsertions(baseTerm, m_builder);
    if (m_text) m_text->SetText(shown);
}

void UITimerText::SetText(const std::string& text) {
    Init();
    // Plain words: a localiser on the same text must not put a term back over them.
    ExtensionsUI::SetTextNonLocalised(&GetObject(), text, true);
}

} // namespace Tarn
