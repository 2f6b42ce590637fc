#pragma once
/// The player's options as saved under "options": sound effects, music, the notification permission
/// and named integer options as two parallel lists (the i-th id's value is the i-th value).

#include "framework/core/StateSaveBase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

enum class SimpleOptionState { UNSET = 0, ON = 1, OFF = 2 };
enum class NotificationState { UNREQUESTED = 0, ACCEPTED = 1, DECLINED_NEVER_REQUESTED = 2, DECLINED_REQUESTED = 3 };

class PlayerOptionsData : public StateSaveBase {
public:
    static constexpr const char* SAVE_KEY = "options";

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("notifications", notifications);
        v.Field("soundEffects", soundEffects);
        v.Field("music", music);
        v.Field("additionalIds", additionalIds);
        v.Field("additionalValues", additionalValues);
    }

    /// Stored lists of unequal length (a damaged save) are cut to the shorter, so ids and values pair up.
    void TrimParallelLists() {
        size_t n = std::min(additionalIds.size(), additionalValues.size());
        additionalIds.resize(n);
        additionalValues.resize(n);
    }
    /// Replaces the first entry with that id, or appends one.
    void UpdateOption(const std::string& id, int32_t value) {
        TrimParallelLists();
        auto it = std::find(additionalIds.begin(), additionalIds.end(), id);
        if (it != additionalIds.end()) {
            additionalValues[it - additionalIds.begin()] = value;
            return;
        }
        additionalIds.push_back(id);
        additionalValues.push_back(value);
    }
    std::optional<int32_t> GetOption(const std::string& id) const {
        size_t n = std::min(additionalIds.size(), additionalValues.size());
        for (size_t i = 0; i < n; ++i)
            if (additionalIds[i] == id) return additionalValues[i];
        return std::nullopt;
    }

    NotificationState notifications = NotificationState::UNREQUESTED;
    SimpleOptionState soundEffects = SimpleOptionState::ON;
    SimpleOptionState music = SimpleOptionState::ON;
    std::vector<std::string> additionalIds;
    std::vector<int32_t> additionalValues;
};

} // namespace Tarn
