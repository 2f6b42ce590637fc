#pragma once
/// The full support snapshot: the light record of the install, device and clock, then the coins, the
/// persistent statistics, the owned items, the support log with its times, and the progress record.

#include "framework/core/SupportDataLight.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarn {

class FeatureManager;
class OnlineGameHost;

class SupportData : public SupportDataLight {
public:
    /// The light fields from the root's services (with the game server's uid), the rest from the game.
    void Gather(const std::string& serverUid, OnlineGameHost& host, FeatureManager* features);
    /// The snapshot's JSON text, fields in their fixed order.
    std::string ToJsonText();

    int32_t premium = 0;
    int32_t gems = 0;
    std::string statsJson = "{}";
    std::string ownedJson = "{}";
    std::vector<std::string> logs;
    std::vector<int32_t> logTimes;
    std::string playerDataJson = "{}";
};

} // namespace Tarn
