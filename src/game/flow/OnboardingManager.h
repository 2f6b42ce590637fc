#pragma once
/// The game's onboarding points: each has an id, a condition and whether it runs by itself. The manager
/// remembers which points the player has been through (saved as a list of ids, in the order they were
/// acknowledged) and answers whether a point should run now. The guided steps of a point belong to the
/// onboarding overlay, which acknowledges the point when they end.

#include "engine/records/Record.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {
class IGameSave;
}

namespace Game {

class OnboardingManager {
public:
    enum class OnboardingSequenceEvent : int32_t { NONE = 0, CLICKED_ANYWHERE = 1, TEXT_ENTRY_COMPLETE = 2, TOTAL = 3 };
    using Condition = std::function<bool()>;

    struct OnboardingPoint {
        Condition m_test;
        bool m_triggered = false;
        bool m_awaitingPostChat = false;
        bool m_autoTrigger = false;
    };

    struct SavedData : Engine::Record {
        std::vector<std::string> points;
        void Fields(Engine::FieldVisitor& v) override { v.Field("points", points); }
    };

    /// Where the record is written, and where the pointer and back key are read for a tap-anywhere step.
    void Bind(Tarn::IGameSave* save, std::string key) {
        m_save = save;
        m_key = std::move(key);
    }
    void SetInputProbe(std::function<bool()> releasedOrBack) { m_releasedOrBack = std::move(releasedOrBack); }
    /// The overlay that runs a point's guided steps; answers whether it started them.
    void SetSequenceRunner(std::function<bool(const std::string&)> runner) { m_runSequence = std::move(runner); }

    OnboardingPoint* RegisterOnboardingPoint(const std::string& id, Condition condition, bool autoTrigger);
    void RegisterEventOnboardingPoint(const std::string& id, Condition condition, bool triggered);
    bool IsEventOnboardingPoint(const std::string& id) const;
    void ClearEventTriggers();

    /// Reads the saved list once every point is registered; ids no longer registered are dropped.
    void Init();
    void AcknowledgePoint(const std::string& id, bool saveNow, bool doPostChat);
    void UnAcknowledgePoint(const std::string& id);
    bool HasPoint(const std::string& id) const;
    bool HasTriggered(const std::string& id) const;
    bool ShouldTrigger(const std::string& id) const;
    bool IsConditionMet(const std::string& id) const;
    std::optional<std::string> GetNextAutotriggeredPoint() const;
    bool RunNextAutotriggeredOnboardingPoint();
    void Save();
    /// Acknowledges every id of the cloud's list that is not yet here; answers how many there were.
    int MergeOnboardingFromCloud(const SavedData* cloud);
    const SavedData& GetOnboardingState() const { return m_saveData; }

    void TriggerEvent(OnboardingSequenceEvent ev);
    Engine::Routine WaitForEvent(OnboardingSequenceEvent ev);

    Engine::Event<const std::string&>& OnOnboardingAcknowledged() { return m_onAcknowledged; }

private:
    const OnboardingPoint* Find(const std::string& id) const;
    OnboardingPoint* Find(const std::string& id);

    Engine::Event<const std::string&> m_onAcknowledged;
    SavedData m_saveData;
    /// Registration order decides which automatic point runs first.
    std::vector<std::pair<std::string, OnboardingPoint>> m_onboardingPoints;
    std::vector<std::string> m_eventOnboardingPoints;
    std::array<bool, static_cast<size_t>(OnboardingSequenceEvent::TOTAL)> m_sequenceEventBlockers{};
    bool m_needsSave = false;
    Tarn::IGameSave* m_save = nullptr;
    std::string m_key = "ONBOARDING";
    std::function<bool()> m_releasedOrBack;
    std::function<bool(const std::string&)> m_runSequence;
};

/// The ids of the onboarding points.
struct OnboardingTriggers {
    static constexpr const char* SHOP_AVAILABLE = "shopAvailable";
    static constexpr const char* EQUIP_FIRST_ITEM = "firstItem";
    static constexpr const char* FIRST_CRITTER = "firstCritter";
    static constexpr const char* ENTER_NAME = "enterName";
    static constexpr const char* FIRST_CHEST = "firstChest";
    static constexpr const char* FIRST_CHEST_2 = "firstChest2";
    static constexpr const char* FIRST_CHEST_LIGHTNING = "firstChestLightning";
    static constexpr const char* FIRST_HOUSE = "firstHouse";
    static constexpr const char* RATE_PROMPT = "ratePrompt";
    static constexpr const char* NOTIFICATIONS_PROMPT = "notificationPrompt";
    static constexpr const char* READY_FOR_INTERSTITIALS = "readyForAds";
    static constexpr const char* READY_FOR_ADVERTS_REWARDED = "readyForAdsRewarded";
    static constexpr const char* START_USING_NETWORK_TIME_CHECK = "useNetTimeCheck";
    static constexpr const char* VAN_SHOP_INTRO = "vanShopIntro";
    static constexpr const char* VAN_SHOP_ITEM = "vanShopItem";
    static constexpr const char* VAN_SHOP_SPECIAL_INTRO = "vanShopSpecialIntro";
};

} // namespace Game
