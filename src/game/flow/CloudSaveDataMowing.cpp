/*
 * Writes, reads, copies and converts the cloud record. Fields describes the record for both
 * directions, and Copy and FromSaveFormat rest on it, so a member left out of Fields is lost in
 * the cloud and in copies alike.
 */
#include "game/flow/CloudSaveDataMowing.h"

#include "engine/records/Json.h"

#include <regex>

namespace Game {

void CloudSaveDataMowing::Fields(Engine::FieldVisitor& v) {
    // The framework's fields come first, then the game's own.
    CloudSaveData::Fields(v);
    v.Field("ownedItems", ownedItems);
    v.Field("onboarding", onboarding);
    v.Field("progress", progress);
    v.Field("chests", chests);
    v.Field("currency", currency);
}

std::unique_ptr<Tarn::CloudSaveData> CloudSaveDataMowing::Copy() const {
    // The saved form is the one true description of a record, so a copy goes through it.
    std::string json = Engine::ToJson(const_cast<CloudSaveDataMowing&>(*this));
    // Null if the text just written can't be read back.
    return FromSaveFormat(json);
}

std::unique_ptr<CloudSaveDataMowing> CloudSaveDataMowing::FromSaveFormat(const std::string& json) {
    auto record = std::make_unique<CloudSaveDataMowing>();
    if (!record->ReadFrom(json)) return nullptr;
    return record;
}

std::string CloudSaveDataMowing::UpgradeUserDataToTarnData(const std::string& json) {
    static const std::regex s_firstUid(R"rx(("userInfo"\s*:\s*\{\s*)"uid"(\s*:))rx");
    // The two groups keep the text around the key, spaces included: {"userInfo": {"uid": 7}}
    // becomes {"userInfo": {"guid": 7}}.
    return std::regex_replace(json, s_firstUid, "$1\"guid\"$2", std::regex_constants::format_first_only);
}

std::map<std::string, int> CloudSaveDataMowing::Balances() const {
    std::map<std::string, int> balances;
    // If a code occurs twice, the later entry wins.
    for (const CurrencyState& state : currency)
        balances[state.Code()] = state.Amount();
    return balances;
}

} // namespace Game
