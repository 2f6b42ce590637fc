/*
 * Collects a snapshot of the player's state and logs, and writes it as one JSON text. Gather has
 * to run before ToJsonText, which only formats the stored fields.
 */
#include "features/online/SupportData.h"

#include "engine/records/Json.h"
#include "features/online/OnlineGameHost.h"
#include "features/online/SupportLogging.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/StatsFeature.h"

#include <nlohmann/json.hpp>

namespace Tarn {

namespace {

using Json = nlohmann::ordered_json;

// A record the game wrote itself; anything unreadable is carried as an empty object rather than lost text.
Json ObjectOf(const std::string& text) {
    // With exceptions turned off, bad text gives a discarded value, which is no object and so
    // becomes {}, as does a valid array or number.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

} // namespace

void SupportData::Gather(const std::string& serverUid, OnlineGameHost& host, FeatureManager* features) {
    SupportDataLight::Gather();
    // Set after the base Gather, so the caller's uid is the one that stands.
    uid = serverUid;
    premium = 0;
    gems = host.CoinBalance();
    if (StatsFeature* stats = features ? features->GetFeature<StatsFeature>() : nullptr)
        statsJson = Engine::ToJson(stats->GetStatsPersistent());
    ownedJson = host.OwnedItemsJson();
    logs = SupportLogging::Shared().GetLogs();
    logTimes = SupportLogging::Shared().GetLogTimes();
    playerDataJson = host.PlayerDataJson();
}

std::string SupportData::ToJsonText() {
    Json json = ObjectOf(Engine::ToJson(static_cast<SupportDataLight&>(*this)));
    json["premium"] = premium;
    json["gems"] = gems;
    // Parsed again so that it nests as an object instead of a quoted string; with no stats
    // gathered it is {}.
    json["stats"] = ObjectOf(statsJson);
    json["owned"] = ObjectOf(ownedJson);
    json["logs"] = logs;
    json["logTimes"] = logTimes;
    json["playerData"] = ObjectOf(playerDataJson);
    return json.dump();
}

} // namespace Tarn
