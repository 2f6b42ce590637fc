/*
 * Runs remote config tables, analytics events and the backend's startup against desktop services
 * that work on files in the test's folder. A test writes remote-config.json and registers its
 * tables, then calls Start() and runs a few frames so the fetch can finish before values are
 * checked. Events broadcast through m_features come back as lines of analytics.jsonl, which the
 * helpers parse. m_tracking answers the tracking query and must be set before Start() when a test
 * begins with tracking disallowed.
 */
#include "../FeatureFixture.h"

#include "engine/records/Json.h"
#include "features/ads/AdOfferTypes.h"
#include "features/analytics/AnalyticsProviderPlatform.h"
#include "features/crashreporting/BackendStartup.h"
#include "features/remoteconfig/RemoteConfigData.h"
#include "features/remoteconfig/RemoteConfigPlatform.h"
#include "framework/core/GameQueryKeys.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/DesktopRemoteConfig.h"

#include <nlohmann/json.hpp>

using namespace Tarn;

namespace {
// A small table with two remote fields. The values they hold when InitRemoteConfig() is called are
// the defaults the table falls back to, and `applied` counts the updates that were accepted.
struct Economy : RemoteConfigData {
    int32_t m_rankUpPrize = 100;
    int32_t m_chestHours = 3;
    int applied = 0;
    // The names given here are the keys looked up in the table's JSON object; a key that is absent
    // leaves its field alone.
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_rankUpPrize", m_rankUpPrize);
        v.Field("m_chestHours", m_chestHours);
    }
    std::string RemoteConfigKey() const override { return "economy"; }
    // Returning false rejects the whole update, including fields whose own values were fine.
    bool Validate() override { return m_chestHours > 0; }
    void OnAfterNewDataApplied() override { ++applied; }
};
} // namespace

class RemoteConfigTest : public FeatureFixture {
protected:
    // Start() is left to each test, so that it can first write the remote file, register tables or
    // change m_tracking.
    RemoteConfigTest()
        : m_backend(m_queue), m_remote(m_queue, File("remote-config.json")), m_analytics(File("analytics.jsonl")) {
        m_services.backend = &m_backend;
        m_services.remoteConfig = &m_remote;
        m_services.analytics = &m_analytics;
        m_assets["analyticsConfig"] = R"({"saveKey": "analytics", "customEventNames": ["lvl_complete"],
            "adsLtvThreshholds": [{"val": 0.5, "eventPostfix": "a"}, {"val": 1.0, "eventPostfix": "b"}]})";
        m_registry.Module("features")
            .Add<RemoteConfigFeature>()
            .Add<RemoteConfigPlatform>()
            .Add<AnalyticsFeature>()
            .Add<AnalyticsProviderPlatform>();
        // The lambda reads m_tracking at each query, so a test can change the answer while the
        // features run.
        m_features->RegisterCustomGameQuery(GameQueryKeys::Analytics::IsTrackingAllowed,
                                            [this](const GameFeatureArgs*) { return FeatureValue(m_tracking); });
    }
    void WriteRemote(const std::string& text) { Platform::AtomicFile::Write(File("remote-config.json"), text); }
    // Gives the finished lines of the analytics file. A file that does not exist yields an empty
    // list, and text after the last newline is dropped: "a\nb" gives only "a".
    std::vector<std::string> AnalyticsLines() {
        std::vector<std::string> lines;
        std::optional<std::string> text = Platform::AtomicFile::Read(File("analytics.jsonl"));
        std::string line;
        for (char c : text.value_or(""))
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        return lines;
    }

    /// Each event sent, as its name and its parameters in their order.
    std::vector<std::string> SentEvents() {
        std::vector<std::string> sent;
        for (const std::string& line : AnalyticsLines()) {
            // ordered_json keeps the parameters in the order they were written, where the plain
            // json type would sort them by key and the exact comparisons in the tests would no
            // longer show the sending order.
            nlohmann::ordered_json record = nlohmann::ordered_json::parse(line);
            sent.push_back(record["event"].get<std::string>() + " " + record["params"].dump());
        }
        return sent;
    }

    Platform::DesktopBackend m_backend;
    Platform::DesktopRemoteConfig m_remote;
    Platform::DesktopAnalytics m_analytics;
    bool m_tracking = true;
};

TEST_F(RemoteConfigTest, ValuesFromTheFileOverwriteOnlyTheFieldsTheyName) {
    WriteRemote(R"({"economy": {"m_rankUpPrize": 500}, "churn_likely": "true"})");
    Economy economy;
    economy.InitRemoteConfig(*m_features); // registered before the features exist
    Start();
    Frame(4);
    EXPECT_EQ(economy.m_rankUpPrize, 500);
    EXPECT_EQ(economy.m_chestHours, 3);
    EXPECT_EQ(economy.applied, 1);
    // The hash is taken over the compact form of the table's own object: the file has a space
    // after the colon, the hashed text has none.
    EXPECT_EQ(economy.GetHash(), RemoteConfigData::StableHash(R"({"m_rankUpPrize":500})"));
    EXPECT_TRUE(economy.IsDifferentToDefault());
    EXPECT_TRUE(m_features->GetFeature<RemoteConfigFeature>()->GetIsChurnLikely());

    Economy late; // a table registering after the fetch hears its value at once
    late.InitRemoteConfig(*m_features);
    // No frame runs between registering and this check, so the value must arrive inside
    // InitRemoteConfig().
    EXPECT_EQ(late.m_rankUpPrize, 500);
}

TEST_F(RemoteConfigTest, MalformedValuesPutTheTableBackToItsDefaults) {
    // The 7 would be acceptable by itself, but m_chestHours of 0 fails Validate(), so both fields
    // go back.
    WriteRemote(R"({"economy": {"m_rankUpPrize": 7, "m_chestHours": 0}})");
    Economy economy;
    economy.m_rankUpPrize = 250; // the authored value
    economy.InitRemoteConfig(*m_features);
    Start();
    Frame(4);
    // The fallback is 250, set before registering, and not the 100 from the class definition.
    EXPECT_EQ(economy.m_rankUpPrize, 250);
    EXPECT_EQ(economy.m_chestHours, 3);
    EXPECT_EQ(economy.applied, 0);
    EXPECT_TRUE(m_log.Has("RemoteConfig data economy failed Validate"));

    // The log is emptied so that the last check concerns only the broadcast below.
    m_log.Clear();
    // Sends text that is not JSON straight to the table, by the event name that ends in its key.
    // The table keeps its defaults, and no error is logged.
    m_features->BroadcastGameFeatureEvent("OnRemoteConfigItemUpdated_economy", nullptr, std::string("{not json"));
    EXPECT_EQ(economy.m_rankUpPrize, 250);
    EXPECT_FALSE(economy.IsDifferentToDefault());
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(RemoteConfigTest, AMalformedFileChangesNothingAndIsLogged) {
    // The array is never closed, so the file as a whole cannot be parsed and no table receives a
    // value.
    WriteRemote("[1, 2");
    Economy economy;
    economy.InitRemoteConfig(*m_features);
    Start();
    Frame(4);
    EXPECT_EQ(economy.m_rankUpPrize, 100);
    EXPECT_FALSE(m_log.Errors().empty());
}

TEST_F(RemoteConfigTest, NoFetchWhileTrackingStartsDisallowedAndNoAnalyticsLine) {
    WriteRemote(R"({"economy": {"m_rankUpPrize": 500}})");
    m_tracking = false;
    Economy economy;
    economy.InitRemoteConfig(*m_features);
    Start();
    Frame(4);
    auto* analytics = m_features->GetFeature<AnalyticsFeature>();
    analytics->LogEvent("lvl_complete");
    m_features->BroadcastGameFeatureEvent("screen_opened_", nullptr, std::string("shop"));
    EXPECT_EQ(economy.m_rankUpPrize, 100);
    EXPECT_TRUE(AnalyticsLines().empty());

    // The player allows tracking later: collection starts and the one fetch of the run follows.
    m_tracking = true;
    // m_tracking is changed before the broadcast, so a listener that asks the query again already
    // gets the new answer.
    m_features->BroadcastGameFeatureEvent("OnTrackingAllowedChanged", nullptr, true);
    Frame(3);
    EXPECT_EQ(economy.m_rankUpPrize, 500);
    m_features->BroadcastGameFeatureEvent("screen_opened_", nullptr, std::string("shop"));
    // One line, not three: the two events logged while tracking was disallowed were dropped, not
    // kept for later. The name in the line is the broadcast prefix joined with its argument,
    // "screen_opened_" + "shop".
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_NE(AnalyticsLines()[0].find("\"screen_opened_shop\""), std::string::npos);
}

TEST_F(RemoteConfigTest, PaidImpressionsReportTheFirstThresholdCrossedOnce) {
    Start();
    Frame(3);
    // Generic so that the integer type written at the call is the type stored in the arguments,
    // which the int32_t case depends on.
    auto paid = [&](auto micros) {
        CustomAnalyticsEventArgs args({{"valuemicros", micros}, {"currency", std::string("EUR")}});
        m_features->BroadcastGameFeatureEvent("paid_ad_impression", nullptr, args);
    };
    paid(int64_t{400000});
    paid(int32_t{900000}); // only a 64-bit value counts
    // The total so far is 0.4, as the 32-bit value added nothing. This brings it to 1.1, past both
    // 0.5 and 1.0 in one step, and the next call makes it 1.8.
    paid(int64_t{700000});
    paid(int64_t{700000});
    EXPECT_NEAR(m_features->GetFeature<AnalyticsFeature>()->AdsLtv(), 1.8f, 1e-4);
    int thresholdA = 0, thresholdB = 0, impressions = 0;
    for (const std::string& line : AnalyticsLines()) {
        thresholdA += line.find("\"ads_ltv_thresh_a\"") != std::string::npos;
        thresholdB += line.find("\"ads_ltv_thresh_b\"") != std::string::npos;
        impressions += line.find("\"paid_ad_impression\"") != std::string::npos;
    }
    EXPECT_EQ(thresholdA, 1);
    EXPECT_EQ(thresholdB, 0); // crossed by the same impression as a, so never reported
    // The 32-bit impression is missing from the total but is still sent as an event.
    EXPECT_EQ(impressions, 4);
}

TEST_F(RemoteConfigTest, TheBackendStartsOnceAndTimesOutAfterTwentySeconds) {
    m_backend.SetBehaviour(Platform::DesktopBackend::Behaviour::Silent);
    std::vector<bool> answers;
    BackendStartup& startup = BackendStartup::For(*m_features);
    startup.InitCommon([&](bool ready) { answers.push_back(ready); }, this);
    // This caller passes nullptr where the first passes `this`, and is still answered by the
    // updates made with `this`.
    startup.InitCommon([&](bool ready) { answers.push_back(ready); }, nullptr);
    // Counted at 60 updates a second, 60 * 19 = 1140 make 19 seconds, which is too early. The 61
    // that follow bring the total to 1201, just past the 20 second limit.
    for (int i = 0; i < 60 * 19; ++i)
        startup.Update(this);
    EXPECT_TRUE(answers.empty());
    for (int i = 0; i < 61; ++i)
        startup.Update(this);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(m_log.Has("Backend - timed out trying to initialise after 20 seconds"));
    startup.InitCommon([&](bool ready) { answers.push_back(ready); }, nullptr);
    EXPECT_EQ(answers.size(), 3u); // the known outcome, at once
}

TEST_F(RemoteConfigTest, AdvertEventsAreSentWithTheirTypeUnitResultAndSlot) {
    Start();
    Frame(3);
    m_features->BroadcastGameFeatureEvent("OnAdLoaded", nullptr, AdSpaceArgs(AdOfferTypes::INTERSTITIAL, "unit-7"));
    m_features->BroadcastGameFeatureEvent(
        "OnTimingSlotShown", nullptr, AdOfferArgs(AdOfferTypes::REWARDED, AdShowResult::NO_AD_AVAILABLE, "lawnEnd"));
    // No slot is given here, so the expected line has no ad_slot_name at all instead of an empty
    // one.
    m_features->BroadcastGameFeatureEvent("OnAdComplete", nullptr,
                                          AdOfferArgs(AdOfferTypes::REWARDED, AdShowResult::AD_COMPLETED));
    m_features->BroadcastGameFeatureEvent("OnAdLoaded", nullptr, true); // not an advert's arguments
    // Four broadcasts give three events, because the one carrying a bool is ignored.
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{
                  R"(ad_load {"ad_format":"INTERSTITIAL","ad_unit_name":"unit-7"})",
                  R"(ad_slot_shown {"ad_format":"REWARDED","result":"NO_AD_AVAILABLE","ad_slot_name":"lawnEnd"})",
                  R"(ad_complete {"ad_format":"REWARDED","result":"AD_COMPLETED"})",
              }));
}

TEST_F(RemoteConfigTest, CurrencyChangesAreEarnedOrSpentAndNothingForNone) {
    Start();
    Frame(3);
    auto* analytics = m_features->GetFeature<AnalyticsFeature>();
    analytics->LogModifyCurrency("CH", 40, "chestEpic");
    analytics->LogModifyCurrency("CH", -15, "");
    analytics->LogModifyCurrency("CH", 0, "");
    // The sign picks the event name and stays in the value, so spending 15 is sent as -15. An
    // empty item id is left out, and a change of 0 sends nothing.
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{
                  R"(earn_virtual_currency {"value":40,"virtual_currency_name":"CH","item_id":"chestEpic"})",
                  R"(spend_virtual_currency {"value":-15,"virtual_currency_name":"CH"})",
              }));
}
