// The onboarding points: which one is due, what the saved list keeps, and how a cloud list merges in.

#include "game/flow/OnboardingManager.h"
#include "engine/records/Json.h"
#include "framework/core/IGameSave.h"

#include "framework/LogCapture.h"

#include <gtest/gtest.h>

#include <map>

using Game::OnboardingManager;

namespace {

/// The save store as the manager sees it: texts by key.
class MemorySave final : public Tarn::IGameSave {
public:
    // A key that was never written reads as an empty text and is not inserted, which is why the
    // lookup uses find and the method can be const.
    std::string GetStringValue(const std::string& key) const override {
        auto it = m_values.find(key);
        return it == m_values.end() ? std::string() : it->second;
    }
    // Each call replaces the whole text under the key and raises the counter, so a test can tell
    // one save from several.
    void SetJsonStringValue(const std::string& key, Engine::Record& record) override {
        m_values[key] = Engine::ToJson(record);
        ++m_writes;
    }
    std::map<std::string, std::string> m_values;
    int m_writes = 0;
};

class Onboarding : public ::testing::Test {
protected:
    /// Three points in this order: one always due, one due while `m_chestHeld`, one never run by itself.
    void Register(OnboardingManager& m) {
        // The manager gets the address of the fixture's store, which outlives the manager that
        // each test makes on its own stack.
        m.Bind(&m_save, "ONBOARDING");
        // An empty condition counts as met, so this point is due until it is acknowledged.
        m.RegisterOnboardingPoint("firstHouse", {}, true);
        // The conditions capture the fixture and read its fields when asked, so changing
        // m_chestHeld or m_yards changes the next answer without registering again.
        m.RegisterOnboardingPoint(
            "firstChest", [this] { return m_chestHeld; }, true);
        m.RegisterOnboardingPoint(
            "readyForAds", [this] { return m_yards >= 3; }, false);
    }
    // Parses the stored text instead of asking the manager, so the tests see what was really
    // written. The result of FromJson is ignored: with no points stored the list stays empty.
    std::vector<std::string> SavedPoints() const {
        OnboardingManager::SavedData data;
        Engine::FromJson(m_save.GetStringValue("ONBOARDING"), data);
        return data.points;
    }

    MemorySave m_save;
    bool m_chestHeld = false;
    int m_yards = 0;
};

} // namespace

TEST_F(Onboarding, TheFirstDuePointInRegistrationOrderRunsAndAnAcknowledgedOneNeverAgain) {
    OnboardingManager m;
    Register(m);
    m.Init();
    std::vector<std::string> acknowledged;
    Engine::Tracked owner;
    m.OnOnboardingAcknowledged().Subscribe(owner, [&](const std::string& id) { acknowledged.push_back(id); });

    EXPECT_EQ(m.GetNextAutotriggeredPoint(), "firstHouse");
    m_chestHeld = true;
    EXPECT_EQ(m.GetNextAutotriggeredPoint(), "firstHouse") << "order decides, not the condition";
    m.AcknowledgePoint("firstHouse", true, true);
    // The second acknowledgement of the same point must raise no event, so the list below holds
    // the id once.
    m.AcknowledgePoint("firstHouse", true, true);
    EXPECT_EQ(acknowledged, std::vector<std::string>{"firstHouse"});
    EXPECT_EQ(m.GetNextAutotriggeredPoint(), "firstChest");
    EXPECT_FALSE(m.ShouldTrigger("firstHouse"));
    m_chestHeld = false;
    EXPECT_EQ(m.GetNextAutotriggeredPoint(), std::nullopt);
    // A point that never runs by itself still opens its gate, and keeps it open once acknowledged.
    EXPECT_FALSE(m.IsConditionMet("readyForAds"));
    m_yards = 3;
    // The condition is now met and the point is not acknowledged, yet the next check finds nothing
    // due, because this point was registered with false as its last argument.
    EXPECT_TRUE(m.ShouldTrigger("readyForAds"));
    EXPECT_EQ(m.GetNextAutotriggeredPoint(), std::nullopt);
    m.AcknowledgePoint("readyForAds", true, true);
    // The condition is false again, so the open gate below can only come from the acknowledgement.
    m_yards = 0;
    EXPECT_TRUE(m.IsConditionMet("readyForAds"));
    EXPECT_FALSE(m.ShouldTrigger("readyForAds"));
    // Nothing here calls Save, so AcknowledgePoint itself has written the list.
    EXPECT_EQ(SavedPoints(), (std::vector<std::string>{"firstHouse", "readyForAds"}));
}

TEST_F(Onboarding, TheSavedListComesBackAndLosesIdsNoLongerRegistered) {
    // The text is in place before the manager is bound and initialised. It holds one id that
    // Register knows and one that it doesn't.
    m_save.m_values["ONBOARDING"] = R"({"points":["retiredPoint","firstHouse"]})";
    OnboardingManager m;
    Register(m);
    m.Init();
    EXPECT_TRUE(m.HasTriggered("firstHouse"));
    EXPECT_EQ(m.GetNextAutotriggeredPoint(), std::nullopt);
    m.Save();
    EXPECT_EQ(SavedPoints(), std::vector<std::string>{"firstHouse"});
}

TEST_F(Onboarding, ACloudListAcknowledgesWhatIsMissingAndCountsUnknownIds) {
    OnboardingManager m;
    Register(m);
    m.Init();
    int raised = 0;
    Engine::Tracked owner;
    m.OnOnboardingAcknowledged().Subscribe(owner, [&](const std::string&) { ++raised; });
    OnboardingManager::SavedData cloud;
    cloud.points = {"firstChest", "fromANewerGame"};
    // Taken just before the merge, so earlier writes don't matter.
    const int writes = m_save.m_writes;
    // Both ids count towards the result, but only the registered one raises the event.
    EXPECT_EQ(m.MergeOnboardingFromCloud(&cloud), 2);
    EXPECT_TRUE(m.HasTriggered("firstChest"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(m_save.m_writes, writes + 1) << "saved once";
    EXPECT_EQ(m.MergeOnboardingFromCloud(nullptr), 0);
}

TEST_F(Onboarding, AnUnregisteredPointIsLoggedAndAnsweredNo) {
    OnboardingManager m;
    Register(m);
    m.Init();
    LogCapture log;
    EXPECT_FALSE(m.HasTriggered("nope"));
    EXPECT_FALSE(m.ShouldTrigger("nope"));
    EXPECT_FALSE(m.IsConditionMet("nope"));
    EXPECT_EQ(m.RegisterOnboardingPoint("firstHouse", {}, true), nullptr);
    // Three queries and the repeated registration log one error each. The count is checked before
    // AcknowledgePoint, so whatever that call logs is not part of it.
    EXPECT_EQ(log.Errors().size(), 4u);
    m.AcknowledgePoint("nope", true, true);
    EXPECT_EQ(SavedPoints(), std::vector<std::string>{});
}
