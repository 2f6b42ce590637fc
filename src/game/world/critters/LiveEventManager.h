/*
 * Declares a record that describes itself: Fields hands each member to a visitor under a string
 * key, and a member the visitor leaves alone keeps the default given here.
 */
#pragma once
/// The records of a live-event schedule. Nothing makes or reads one yet; the event in use is fixed.

#include "engine/records/Record.h"

#include <cstdint>
#include <string>

namespace Game {

class LiveEventManager {
public:
    struct EventDefinition : Engine::Record {
        std::string id;
        std::string shortSummary;
        int32_t minVersion = 115;
        int32_t overrideLevel = 0;
        int64_t dateStart = 0;
        int32_t announcePeriodSeconds = 0;
        int32_t periodSeconds = 0;
        int32_t cutoffSeconds = 0;
        float fixedDurationSeconds = 0.f;
        bool useStandardTime = true;
        // The string keys, not the member names, identify the values to the visitor, so changing a
        // key loses the match with data written under the old one. A new member must be listed
        // here too.
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("id", id);
            v.Field("shortSummary", shortSummary);
            v.Field("minVersion", minVersion);
            v.Field("overrideLevel", overrideLevel);
            v.Field("dateStart", dateStart);
            v.Field("announcePeriodSeconds", announcePeriodSeconds);
            v.Field("periodSeconds", periodSeconds);
            v.Field("cutoffSeconds", cutoffSeconds);
            v.Field("fixedDurationSeconds", fixedDurationSeconds);
            v.Field("useStandardTime", useStandardTime);
        }
    };
};

} // namespace Game
