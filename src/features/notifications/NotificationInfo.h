#pragma once
/// One reminder as a provider hands it over: its texts (already localised; the action is the title on
/// the phone), its sound (empty: the default one) and how long from now it fires.

#include "engine/time/TimeSpan.h"

#include <fmt/format.h>

#include <string>

namespace Tarn {

struct NotificationInfo {
    std::string body;
    std::string action;
    std::string sound;
    Engine::TimeSpan timeTillFire;

    std::string ToString() const {
        return fmt::format("Notifications {} in {:.2f} hrs", body, timeTillFire.TotalSeconds() / 3600.0);
    }
};

} // namespace Tarn
