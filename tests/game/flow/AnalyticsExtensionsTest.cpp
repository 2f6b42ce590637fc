// The game's analytics events as the analytics service receives them: names, parameters and buckets.

#include "game/flow/AnalyticsExtensions.h"
#include "features/analytics/AnalyticsFeature.h"
#include "framework/core/FeatureManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

using namespace Game;

namespace {

/// Keeps what the game logs, in order.
class RecordingAnalytics final : public Tarn::AnalyticsFeature {
public:
    using AnalyticsFeature::AnalyticsFeature;
    // Both overloads record into the same list, so an event without parameters keeps its place in
    // the order and carries an empty map.
    void LogEvent(const std::string& name) override { events.emplace_back(name, Parameters{}); }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    // The backend's own currency and advert reports are no game events.
    void LogModifyCurrency(const std::string&, int64_t, const std::string&) override {}
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : events)
            names.push_back(name);
        return names;
    }
    // T must be the exact type that was stored, since any_cast doesn't convert: reading an int32_t
    // as a float throws. A missing event or key throws as well, through at(), so a wrong name or
    // type fails the test instead of giving a default.
    template <class T>
    T Param(size_t event, const std::string& key) const {
        return std::any_cast<T>(events.at(event).second.at(key));
    }
    std::vector<std::pair<std::string, Parameters>> events;

protected:
    // Empty because adverts play no part in these tests and must not add to the recorded events.
    void HandleAdEvent(const std::string&, const void*, const Tarn::GameFeatureArgs&) override {}
};

// The feature manager is declared before the analytics because members are built in that order and
// the recorder's constructor takes the manager.
class Analytics : public ::testing::Test {
protected:
    Tarn::FeatureManager m_features;
    RecordingAnalytics m_analytics{m_features};
};

} // namespace

TEST_F(Analytics, ALawnSendsItsFiguresThenItsBucket) {
    AnalyticsExtensions::LevelComplete(&m_analytics, 173, 41.5f, 88.f);
    // Buckets here are 50 levels wide, so 173 falls in 150-199. The detailed event must come
    // first, and the bucket event carries no parameters, as its name already holds the range.
    ASSERT_EQ(m_analytics.Names(), (std::vector<std::string>{"lvl_complete", "lvl_complete_150-199"}));
    EXPECT_EQ(m_analytics.Param<int32_t>(0, "number"), 173);
    EXPECT_FLOAT_EQ(m_analytics.Param<float>(0, "time"), 41.5f);
    EXPECT_FLOAT_EQ(m_analytics.Param<float>(0, "efficiency"), 88.f);
    EXPECT_TRUE(m_analytics.events[1].second.empty());
}

TEST(AnalyticsBuckets, LevelsAndStreetsAtTheirEdges) {
    // Levels below 50 each have their own event, then come ranges of 50, and from 500 on a single
    // open one. Only the first entry spells out std::pair; the braces after it take their type
    // from it.
    for (auto [level, event] : {std::pair{0, "lvl_complete_0"},
                                {49, "lvl_complete_49"},
                                {50, "lvl_complete_50-99"},
                                {99, "lvl_complete_50-99"},
                                {100, "lvl_complete_100-149"},
                                {499, "lvl_complete_450-499"},
                                {500, "lvl_complete_500+"},
                                {12000, "lvl_complete_500+"}})
        EXPECT_EQ(AnalyticsExtensions::LevelBucketEvent(level), event) << level;
    // Streets have no middle ranges: each one up to 49 has its own event, and from 50 on they
    // share one.
    for (auto [street, event] : {std::pair{1, "street_complete_1"},
                                 {49, "street_complete_49"},
                                 {50, "street_complete_50+"},
                                 {51, "street_complete_50+"}})
        EXPECT_EQ(AnalyticsExtensions::StreetCompleteEvent(street), event) << street;
}

TEST_F(Analytics, CurrencyChangesGoByTheirSignAndNothingIsSentForNone) {
    // The zero change must log nothing, so the spend of 25 becomes event 0 and the gain of 300
    // event 1.
    AnalyticsExtensions::ModifyCurrency(&m_analytics, "CH", 0);
    AnalyticsExtensions::ModifyCurrency(&m_analytics, "CH", -25);
    AnalyticsExtensions::ModifyCurrency(&m_analytics, "CH", 300);
    ASSERT_EQ(m_analytics.Names(), (std::vector<std::string>{"spend_virtual_currency", "earn_virtual_currency"}));
    // The currency code is the parameter's key, and a spend keeps its minus sign next to the event
    // name that already says so.
    EXPECT_EQ(m_analytics.Param<int32_t>(0, "CH"), -25);
    EXPECT_EQ(m_analytics.Param<int32_t>(1, "CH"), 300);
}

TEST_F(Analytics, TheVanReportsByOfferKindAndOnlyWhatWasBought) {
    using Types = VanOfferInfo::VanOfferTypes;
    // NONE sends nothing even with a result of true, because there was no offer to report on.
    AnalyticsExtensions::ReportVanOfferResult(&m_analytics, Types::NONE, true);
    AnalyticsExtensions::ReportVanOfferResult(&m_analytics, Types::GEM_PACKS, false);
    AnalyticsExtensions::ReportVanOfferResult(&m_analytics, Types::NO_ADS_SPECIAL, true);
    AnalyticsExtensions::ReportVanOfferResult(&m_analytics, Types::MOWER_PARTS, true);
    AnalyticsExtensions::ReportVanOfferResult(&m_analytics, Types::CONSUMABLES, false);
    // An empty id means nothing was bought and is dropped, which leaves one van_purchase from the
    // two calls.
    AnalyticsExtensions::ReportVanPurchase(&m_analytics, "");
    AnalyticsExtensions::ReportVanPurchase(&m_analytics, "nosBundle");
    // Gem packs and the no-ads special share the iap event, while mower parts and consumables each
    // have their own.
    ASSERT_EQ(m_analytics.Names(), (std::vector<std::string>{"van_result_iap", "van_result_iap", "van_result_part",
                                                             "van_result_gadget", "van_purchase"}));
    // Event 0 comes from the second call, as the first logged nothing. A refused offer is still
    // reported, with false.
    EXPECT_FALSE(m_analytics.Param<bool>(0, "result"));
    EXPECT_TRUE(m_analytics.Param<bool>(1, "result"));
    EXPECT_EQ(m_analytics.Param<std::string>(4, "id"), "nosBundle");
}
