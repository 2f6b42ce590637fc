#pragma once
/// The game's cloud record: the framework's part (record id, version, time, install, statistics) and
/// then what a player takes to another phone: the owned items, the onboarding points already seen, the
/// progress, the chest slots and every wallet's balance. Records are compared by their street. Written and read as one
/// JSON object.

#include "features/cloudsave/CloudSaveData.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/OwnedItems.h"
#include "game/flow/OnboardingManager.h"
#include "game/flow/PlayerData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class CloudSaveDataMowing : public Tarn::CloudSaveData {
public:
    class CurrencyState : public Engine::Record {
    public:
        CurrencyState() = default;
        CurrencyState(std::string code, int32_t amount) : m_code(std::move(code)), m_amount(amount) {}
        const std::string& Code() const { return m_code; }
        int32_t Amount() const { return m_amount; }
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("code", m_code);
            v.Field("amount", m_amount);
        }

    private:
        std::string m_code;
        int32_t m_amount = 0;
    };

    void Fields(Engine::FieldVisitor& v) override;
    int32_t GetSortValue() const override { return progress.currentStreet; }
    std::unique_ptr<Tarn::CloudSaveData> Copy() const override;

    /// Parses a record as written, without the identity upgrade; nothing when it is not a JSON object.
    static std::unique_ptr<CloudSaveDataMowing> FromSaveFormat(const std::string& json);
    /// Renames "uid" to "guid" when it is the first key of "userInfo", so records of the versions that
    /// called the install's identity "uid" keep it. Everything else stays as it was.
    static std::string UpgradeUserDataToTarnData(const std::string& json);

    std::map<std::string, int> Balances() const;

    OwnedItems ownedItems;
    OnboardingManager::SavedData onboarding;
    PlayerData progress;
    ChestsInfo chests;
    std::vector<CurrencyState> currency;
};

} // namespace Game
