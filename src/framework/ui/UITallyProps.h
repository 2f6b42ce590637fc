#pragma once
/// How a tally text counts: the pace of its ticks (slow away from the old value, fast through the
/// middle, slow into the new one), how many ticks at most, the waits before and after, and its sounds.
/// Authored values override the defaults.

#include "engine/records/Record.h"
#include "framework/toolkit/Ranges.h"

#include <string>

namespace Tarn {

class UITallyProps : public Engine::Record {
public:
    float m_tickTimeMin = 1.f / 30.f;
    float m_tickTimeMax = 0.3f;
    int32_t m_ticksEaseToTarget = 8;
    int32_t m_ticksEaseFromSource = 0;
    float m_firstTickDelay = 0.4f;
    float m_endingDelay = 0.2f;
    int32_t m_maxTicksDown = 12;
    int32_t m_maxTicksUp = 30;
    std::string m_soundComplete;
    std::string m_soundTick;
    /// The count's progress 0..1 to the tick's volume.
    ProcGen::RangeNormaliser m_soundVolume;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_tickTimeMin", m_tickTimeMin);
        v.Field("m_tickTimeMax", m_tickTimeMax);
        v.Field("m_ticksEaseToTarget", m_ticksEaseToTarget);
        v.Field("m_ticksEaseFromSource", m_ticksEaseFromSource);
        v.Field("m_firstTickDelay", m_firstTickDelay);
        v.Field("m_endingDelay", m_endingDelay);
        v.Field("m_maxTicksDown", m_maxTicksDown);
        v.Field("m_maxTicksUp", m_maxTicksUp);
        v.Field("m_soundComplete", m_soundComplete);
        v.Field("m_soundTick", m_soundTick);
        v.Field("m_soundVolume", m_soundVolume);
    }
};

} // namespace Tarn
