// When offers fall due: the slots' initial delays and push-backs, the choice between due slots, and what
// happens to the slots when remote data replaces them or is refused.

#include "AdsFixture.h"

#include "framework/core/GameFeatureEventTypes.h"

#include "../../TestPaths.h"

#include <fstream>
#include <iterator>

using namespace Tarn;

namespace {

// Drives the offer slots through simulated time and checks when they are due. Slots come from the
// adSettings text that Boot loads; Remote replaces them while running through the same event that
// carries remote configuration, and Timing gives direct access to the slots. A slot starts with
// its initial delay and is later moved by push-backs, set off when an offer is shown or accepted.
// Settings texts must be placed in m_assets before Boot.
class AdTimingTest : public AdsFixture {
protected:
    // Hands over the JSON as a plain string under the event name built from the timing key, so the
    // provider's own listener reads and validates it before the call returns.
    void Remote(const std::string& json) {
        m_features->BroadcastGameFeatureEvent(
            GameFeatureEventTypes::Cloud::RemoteConfigItemUpdatedEventName(AdOfferTimingConfig::REMOTE_CONFIG_KEY),
            nullptr, json);
    }
    AdOfferTimingConfig& Timing() { return m_provider->Offers(); }
};

TEST_F(AdTimingTest, ShownAndAcceptedOffersPushSlotsBack) {
    Boot();
    AdOfferTimingConfig::TimingSlot* rewarded = Timing().GetSlot("offerPostYardRewarded");
    ASSERT_NE(rewarded, nullptr);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYardRewarded").first) << "initial 0: due at once";
    // The slot's settings hold two push-backs: 60 s on itself when shown, and 90 s on
    // offerPostYard when accepted. Showing it must apply the first alone.
    rewarded->OnOfferShown();
    EXPECT_FALSE(Timing().IsOfferDue("offerPostYardRewarded").first);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYard").first) << "showing pushes only the slot itself";
    Run(60);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYardRewarded").first);

    // Acceptance is the next completion of the slot's type, whatever its result; another type's is ignored.
    rewarded->ListenForComplete();
    m_provider->TriggerAdCompleteEvent(Types::INTERSTITIAL, AdShowResult::AD_COMPLETED);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYard").first);
    m_provider->TriggerAdCompleteEvent(Types::REWARDED, AdShowResult::AD_FAILED);
    EXPECT_FALSE(Timing().IsOfferDue("offerPostYard").first) << "the accepted video holds the interstitial back";
    // One second more than the 90 s push-back, counted from the completion above.
    Run(91);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYard").first);
    // The slot was not armed again, so this completion must not start another 90 s for
    // offerPostYard.
    m_provider->TriggerAdCompleteEvent(Types::REWARDED, AdShowResult::AD_COMPLETED);
    rewarded->OnOfferShown();
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYard").first) << "the slot stopped listening after one completion";
}

TEST_F(AdTimingTest, TheNextOfferIsTheFirstDueOrTheMostOverdue) {
    m_assets["adSettings"] = R"({
      "m_offerTimingDefaults": {"offerSlots": [
        {"id": "late", "adType": 1, "placementSlots": ["p"], "initial": 30},
        {"id": "a", "adType": 1, "placementSlots": ["p"], "initial": 5},
        {"id": "b", "adType": 1, "placementSlots": ["p"], "initial": 5},
        {"id": "off", "enabled": false, "adType": 1, "placementSlots": ["p"], "initial": 0},
        {"id": "video", "adType": 4, "placementSlots": ["p"], "initial": 0}
      ]},
      "adConfigs": [{"adSpaceType": 1, "android": {"unitIdChild": "r", "unitIdAdult": "r"}}]})";
    Boot();
    auto ready = [](AdOfferTypes t) { return t == AdOfferTypes::REWARDED; };
    using Select = AdOfferTimingConfig::AdSelectionType;
    // At time 0 the slots late, a and b still wait for their initial delays, off is disabled, and
    // video is due but has type 4, which ready turns down.
    EXPECT_EQ(Timing().GetNextAdOffer("p", ready, Select::FIRST_IN_LIST), nullptr)
        << "the only due slots are switched off or of a type that is not ready";
    // After 40 s late is 10 s overdue, and a and b are both 35 s overdue. The first in the list is
    // therefore late, while the most overdue is a tie between a and b.
    Run(40);
    EXPECT_EQ(Timing().GetNextAdOffer("p", ready, Select::FIRST_IN_LIST)->Id(), "late");
    EXPECT_EQ(Timing().GetNextAdOffer("p", ready, Select::MOST_OVERDUE)->Id(), "b") << "ties go to the later slot";
    EXPECT_EQ(Timing().GetNextAdOffer("elsewhere", ready, Select::FIRST_IN_LIST), nullptr);
    // A disabled slot is treated as unknown: its type reads as NO_OFFER and its id is not found.
    EXPECT_EQ(Timing().IsOfferDue("off").second, AdOfferTypes::NO_OFFER);
    EXPECT_FALSE(Timing().HasOfferId("off"));
}

TEST_F(AdTimingTest, RemoteSlotsStartFromNowAndRefusedOnesLeaveTheDefaultsRunning) {
    m_assets["adSettings"] = R"({
      "m_offerTimingDefaults": {"offerSlots": [
        {"id": "offerPostYard", "adType": 0, "placementSlots": ["postYard"], "initial": 120},
        {"id": "offerPostYardRewarded", "adType": 1, "placementSlots": ["postYardRewarded"], "initial": 0}
      ]},
      "adConfigs": []})";
    Boot();
    // By now 200 s have passed, more than the authored 120 s and the 30 s sent next. A slot that
    // counted from the start would be due at once, which the check after Remote rules out.
    Run(200);
    Remote(R"({"offerSlots": [{"id": "offerPostYard", "adType": 0, "placementSlots": ["postYard"], "initial": 30}]})");
    // Remote data replaces the whole list. The rewarded slot it leaves out is gone, not kept from
    // the authored settings.
    EXPECT_FALSE(Timing().HasOfferId("offerPostYardRewarded"));
    EXPECT_FALSE(Timing().IsOfferDue("offerPostYard").first) << "new data starts its slots from now";
    Run(31);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYard").first);

    // A slot without placements fails validation: the authored slots come back, started from now.
    Remote(R"({"offerSlots": [{"id": "broken", "adType": 0, "placementSlots": []}]})");
    EXPECT_TRUE(m_log.Has("RemoteConfig data ad_timing_settings_v2 failed Validate"));
    ASSERT_TRUE(Timing().HasOfferId("offerPostYardRewarded"));
    // With an initial delay of 0 the restored slot is due at the moment of the refusal, while its
    // neighbour starts its 120 s anew.
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYardRewarded").first);
    EXPECT_FALSE(Timing().IsOfferDue("offerPostYard").first) << "its initial 120 s count from the refusal";
    // Fetched after the refusal, so the pointer refers to the restored slot.
    AdOfferTimingConfig::TimingSlot* rewarded = Timing().GetSlot("offerPostYardRewarded");
    rewarded->OnOfferShown();
    EXPECT_FALSE(Timing().IsOfferDue("offerPostYardRewarded").first) << "the restored slot knows its config";
    Run(121);
    EXPECT_TRUE(Timing().IsOfferDue("offerPostYard").first);
}

} // namespace

namespace {

// The authored settings: read strictly, every space usable at either age, every slot the game asks for.
class AuthoredAdSettingsTest : public AdsFixture {};

TEST_F(AuthoredAdSettingsTest, CoverEverySpaceAndOffer) {
    std::ifstream file(TestEnv::SourceDir() / "content/settings/adSettings.json");
    ASSERT_TRUE(file);
    // The empty braces make the end-of-stream iterator, so the whole file is read. It takes the
    // place of the fixture's short settings and has to do so before Boot loads them.
    m_assets["adSettings"] = std::string(std::istreambuf_iterator<char>(file), {});
    Boot();
    // Looks at messages that name the settings or their config type, so an error logged by
    // something else does not fail this test.
    for (const std::string& error : m_log.Errors())
        EXPECT_TRUE(error.find("adSettings") == std::string::npos && error.find("AdMobConfig") == std::string::npos)
            << error;
    for (Types type : {Types::INTERSTITIAL, Types::REWARDED, Types::BANNER, Types::REWARDED_INTERSTITIAL}) {
        const AdSpaceConfig* config = m_provider->GetAdSpaceConfig(type);
        // Stops the test if the space is not configured, because the checks after it dereference
        // the pointer.
        ASSERT_NE(config, nullptr) << ToString(type);
        EXPECT_FALSE(config->GetAdUnitId(true).empty()) << ToString(type);
        EXPECT_FALSE(config->GetAdUnitId(false).empty()) << ToString(type);
        EXPECT_TRUE(m_provider->IsOfferTypeEnabled(type)) << ToString(type) << " needs an enabled slot";
    }
    EXPECT_GE(m_provider->GetAdSpaceConfig(Types::BANNER)->ShowTimeout(), 3600.f);
    for (const char* id : {"offerPostYard", "offerPostYardRewarded", "offerPostYardRewardedInterstitial",
                           "offerChestHurryRewarded", "offerDailyDoubleRewarded"})
        EXPECT_TRUE(m_provider->HasOfferId(id)) << id;
    // Reports each type as ready, so the choice below depends on the slots and their timing and
    // not on whether an advert has loaded.
    auto always = [](AdOfferTypes) { return true; };
    // Ten minutes let the initial delays run out. A placement whose slots all start later than
    // that would fail the check below.
    Run(600);
    for (const char* placement : {"postYard", "postYardRewarded", "dailyDoubleRewarded"})
        EXPECT_NE(
            m_provider->Offers().GetNextAdOffer(placement, always, AdOfferTimingConfig::AdSelectionType::FIRST_IN_LIST),
            nullptr)
            << placement;
}

} // namespace
