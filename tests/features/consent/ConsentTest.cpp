/*
 * Tests how the consent feature turns age, region and answers into permissions, and how it finds
 * the region from the ad service, the store's currency or the device. FakeRegion replies only when
 * a test tells it to, while Frame and Seconds move time on, so waits and time-outs are played out
 * step by step. Boot() starts the current manager and fetches the feature; tests that need a fresh
 * start call MakeManager() first and then Boot() again. The analytics fixture builds on the same
 * set-up and counts the lines that reach a file.
 */
#include "../FeatureFixture.h"

#include "features/analytics/AnalyticsProviderPlatform.h"
#include "features/consent/ConsentFeature.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "platform/RegionService.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBackend.h"

#include <optional>
#include <vector>

using namespace Tarn;
using Answer = ConsentFeature::ConsentStateType;
using Region = ConsentFeature::SpecialRegions;
using Events = GameFeatureEventTypes::Consent;

namespace {

// The device's region and an ad service that answers when told to.
class FakeRegion final : public Platform::RegionService {
public:
    // Holds no reply of its own but looks at the owner's, so a query already under way finishes
    // once Answer() is called. It refers to the FakeRegion and must not outlive it.
    struct Pending final : Query {
        explicit Pending(FakeRegion& owner) : owner(owner) {}
        bool IsDone() const override { return owner.reply.has_value(); }
        // Dereferences the optional, so it may only be called once IsDone() is true.
        const Reply& Result() const override { return *owner.reply; }
        FakeRegion& owner;
    };

    std::string DeviceRegion() const override { return device; }
    bool HasRegionEndpoint() const override { return hasEndpoint; }
    std::unique_ptr<Query> QueryAdServiceRegion() override {
        ++queries;
        return std::make_unique<Pending>(*this);
    }
    // The leading true marks an exchange that went through, whatever the status, so a 503 is built
    // here too. A connection that failed needs a Reply with false, set directly on the field.
    void Answer(int status, std::string body) { reply = Reply{true, status, std::move(body), ""}; }

    std::string device = "US";
    bool hasEndpoint = true;
    // Stays set once given, so a later query would be done at once; assigning a new FakeRegion
    // clears it.
    std::optional<Reply> reply;
    int queries = 0;
};

} // namespace

class ConsentTest : public FeatureFixture {
protected:
    ConsentTest() {
        m_assets["consentSettings"] = R"({"saveKey": "consent"})";
        // Points at the member itself, so a test may change or reassign m_region without setting
        // the service again.
        m_services.region = &m_region;
        m_registry.Module("features").Add<ConsentFeature>();
    }
    // Fails the test if the feature did not come up, so a test that expects it to stay off calls
    // Start() directly. After MakeManager(), use the newly returned reference and not the earlier
    // one.
    ConsentFeature& Boot() {
        Start();
        m_consent = m_features->GetFeature<ConsentFeature>();
        EXPECT_NE(m_consent, nullptr);
        return *m_consent;
    }
    // Notes events in the order they arrive, from this call on. A bool argument is added to the
    // name, as in "OnTrackingAllowedChanged=1"; an event with other arguments leaves just its
    // name.
    void Record(std::initializer_list<const char*> events) {
        for (const char* e : events)
            m_features->ListenForGameFeatureEvent(
                e,
                GameFeatureEventCallback(this, [this](const std::string& name, const void*, const GameFeatureArgs& a) {
                    const auto* b = a.GetArgsAsValidType<BoolEventArgs>();
                    m_events.push_back(name + (b ? (b->value ? "=1" : "=0") : ""));
                }));
    }
    void LoadStoreWith(const std::string& currency) {
        m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::IAP::OnStoreLoaded, nullptr,
                                              StoreLoadedEventArgs(true, currency));
    }

    FakeRegion m_region;
    ConsentFeature* m_consent = nullptr;
    std::vector<std::string> m_events;
};

TEST_F(ConsentTest, AgeRegionAndAnswersDecideChildTreatmentPromptsAndWhatIsAllowed) {
    struct Case {
        const char* what;
        // Goes into the android options of the settings: 0 asks for an age everywhere, 1 only
        // inside the region, and 2 switches consent off, as the rows below show.
        int options;
        Region region;
        // A negative age means that none is given to the feature.
        int age;
        Answer tracking;
        bool child, ageGate, trackingPrompt, trackingAllowed;
        int adLimiting;
    };
    constexpr int CHILD = ConsentFeature::CHILD_DIRECTED, NO_TRACK = ConsentFeature::DO_NOT_TRACK;
    // Age 13 is a child inside the region but not outside, and 16 is no longer one inside.
    // Outside, tracking is allowed until a NO; inside, it waits for a YES. The tracking answer
    // does not move the advert limits: 16 inside keeps NO_TRACK after a YES, and 30 outside has 0
    // after a NO.
    const Case cases[] = {
        {"no age yet", 0, Region::GLOBAL, -1, Answer::UNKNOWN, true, true, false, false, CHILD | NO_TRACK},
        {"13 outside", 0, Region::GLOBAL, 13, Answer::UNKNOWN, false, false, false, true, 0},
        {"12 outside", 0, Region::GLOBAL, 12, Answer::UNKNOWN, true, false, false, false, CHILD | NO_TRACK},
        {"13 inside", 0, Region::GDPR, 13, Answer::UNKNOWN, true, false, false, false, CHILD | NO_TRACK},
        {"16 inside, unasked", 0, Region::GDPR, 16, Answer::UNKNOWN, false, false, true, false, NO_TRACK},
        {"16 inside, yes", 0, Region::GDPR, 16, Answer::YES, false, false, false, true, NO_TRACK},
        {"adult outside, declined", 0, Region::GLOBAL, 30, Answer::NO, false, false, false, false, 0},
        // A yes given before the age went down does not count for a child.
        {"10 inside, yes", 0, Region::GDPR, 10, Answer::YES, true, false, false, false, CHILD | NO_TRACK},
        {"gate only in the region, outside", 1, Region::GLOBAL, -1, Answer::UNKNOWN, false, false, false, true, 0},
        {"gate only in the region, inside", 1, Region::GDPR, -1, Answer::UNKNOWN, true, true, false, false,
         CHILD | NO_TRACK},
        {"consent switched off", 2, Region::GDPR, -1, Answer::NO, false, false, false, true, 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A record of its own for each case.
        m_assets["consentSettings"] = "{\"saveKey\": \"consent" + std::to_string(run++) +
                                      "\", \"android\": {\"options\": " + std::to_string(c.options) + "}}";
        // The new manager comes after the asset is replaced, so that this row's options and save
        // key are the ones it starts with.
        MakeManager();
        ConsentFeature& consent = Boot();
        consent.SetUserSpecialRegion(c.region);
        if (c.age >= 0) consent.OverridAgeIfNotSet(c.age);
        consent.OverrideConsentServerConnectIfUnrequested(c.tracking);
        EXPECT_EQ(consent.IsChildTreated(), c.child);
        EXPECT_EQ(consent.IsPromptRequiredAgeGate(), c.ageGate);
        EXPECT_EQ(consent.IsPromptRequiredTracking(), c.trackingPrompt);
        EXPECT_EQ(consent.IsTrackingAllowed(), c.trackingAllowed);
        // Asks through the manager by key instead of calling the feature, which also covers the
        // feature's answer to that query.
        EXPECT_EQ(m_features->QueryCustomGameData<ConsentFeature::AdLimitingFlags>(GameQueryKeys::Ads::AdLimiting,
                                                                                   ConsentFeature::NONE),
                  c.adLimiting);
    }
}

TEST_F(ConsentTest, SettersAnnounceChangesInOrderAndTheRecordOutlivesARestart) {
    ConsentFeature& consent = Boot();
    // Set before Record(), so whatever this announces stays out of the expected lists.
    consent.SetUserSpecialRegion(Region::GLOBAL);
    Record({Events::OnAgeChanged, Events::OnTrackingConsentChanged, Events::OnTrackingAllowedChanged,
            Events::OnTargettedAdsConsentChanged});
    consent.SetAge(30);
    // Without an age the user was treated as a child, so 30 turns both tracking and targeted
    // adverts on. The tracking answer itself is still UNKNOWN, so OnTrackingConsentChanged is
    // absent.
    EXPECT_EQ(m_events, (std::vector<std::string>{"OnAgeChanged", "OnTrackingAllowedChanged=1",
                                                  "OnTargettedAdsConsentChanged=1"}));
    m_events.clear();
    consent.SetAge(30); // the same age: only the age is announced
    // The answer is UNKNOWN already, so nothing is announced.
    consent.SetConsentTargettedAds(Answer::UNKNOWN);
    EXPECT_EQ(m_events, std::vector<std::string>{"OnAgeChanged"});
    m_events.clear();
    consent.SetConsentServerConnect(Answer::NO);
    // Repeating the NO adds no event; the two tracking events below come from the first call.
    consent.SetConsentServerConnect(Answer::NO);
    // Tracking was already disallowed by the NO, so no second OnTrackingAllowedChanged follows.
    consent.SetAge(9); // a child: adverts no longer targeted
    EXPECT_EQ(m_events, (std::vector<std::string>{"OnTrackingConsentChanged=0", "OnTrackingAllowedChanged=0",
                                                  "OnAgeChanged", "OnTargettedAdsConsentChanged=0"}));

    // Writes the record out before the manager is replaced, since the new one can only know what
    // was saved. Age, answer and region must all come back.
    m_save->ForceWrite();
    MakeManager();
    ConsentFeature& again = Boot();
    EXPECT_EQ(again.GetAge(), 9);
    EXPECT_EQ(again.CurrentTrackingState(), Answer::NO);
    EXPECT_EQ(again.SpecialRegion(), Region::GLOBAL);
}

TEST_F(ConsentTest, WithoutASaveKeyTheFeatureStaysOff) {
    // Replaces the fixture's settings, and so has to come before Start().
    m_assets["consentSettings"] = "{}";
    Start();
    EXPECT_EQ(m_features->GetFeature<ConsentFeature>(), nullptr);
    EXPECT_TRUE(m_log.Has("No name supplied for saveKey so save container could not be created"));
}

TEST_F(ConsentTest, TheAdServiceAnswerWinsOverTheStoreAndTheDevice) {
    // The device's DE and the store's EUR both point to GDPR, so a result of GLOBAL can only have
    // come from the ad service.
    m_region.device = "DE";
    ConsentFeature& consent = Boot();
    LoadStoreWith("EUR");
    Frame(5);
    EXPECT_EQ(consent.SpecialRegion(), Region::UNKNOWN); // waits for the ad service, which comes first
    m_region.Answer(200, R"({"is_request_in_eea_or_unknown": false})");
    Frame();
    EXPECT_EQ(consent.SpecialRegion(), Region::GLOBAL);
    // Several frames passed while the reply was pending, yet the service was asked only once.
    EXPECT_EQ(m_region.queries, 1);
}

TEST_F(ConsentTest, FailedOrMalformedAnswersFallToTheNextCheck) {
    struct Case {
        const char* what;
        // Empty when the service gives no reply at all, as in the row without an endpoint.
        std::optional<std::pair<int, std::string>> reply;
        bool endpoint;
        const char* currency;
        const char* device;
        Region expected;
        const char* logged;
    };
    // Store and device disagree in the first three rows, which shows who decided: "eur" beats US,
    // "USD" beats DE, and "try" beats US. The last row has no currency, so "fr" decides.
    // Lower-case codes must work for both.
    const Case cases[] = {
        {"server error", std::pair{503, std::string("{}")}, true, "eur", "US", Region::GDPR, nullptr},
        {"not json", std::pair{200, std::string("<html>")}, true, "USD", "DE", Region::GLOBAL,
         "Json for GoogleAdServiceResult was invalid. Json: <html>"},
        {"empty body", std::pair{200, std::string()}, true, "try", "US", Region::GDPR, "responseBody is null"},
        {"no endpoint", std::nullopt, false, "", "fr", Region::GDPR, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeManager();
        m_log.Clear();
        // Assigns in place, so m_services.region stays valid while the last row's reply and query
        // count are wiped.
        m_region = FakeRegion();
        m_region.hasEndpoint = c.endpoint;
        m_region.device = c.device;
        ConsentFeature& consent = Boot();
        if (c.reply) m_region.Answer(c.reply->first, c.reply->second);
        Frame();
        if (*c.currency) LoadStoreWith(c.currency);
        // An empty code tells nothing: the device decides once the store's time is up.
        Seconds(*c.currency ? 0.1f : 31.f);
        EXPECT_EQ(consent.SpecialRegion(), c.expected);
        // A null here means the log is not checked for that row, not that it has to be empty.
        if (c.logged) {
            EXPECT_TRUE(m_log.Has(std::string("Failed to QueryRegionFromGoogleAdService. ") + c.logged));
        }
    }
}

TEST_F(ConsentTest, OfflineTheStoreBlocksForItsTimeOutThenTheDeviceDecides) {
    // Set before Boot(), so the feature starts offline and never queries the ad service.
    m_online = false;
    m_region.device = "se";
    ConsentFeature& consent = Boot();
    // No store event arrives, so the wait must run out: still open at 29 seconds, decided by 30.5.
    Seconds(29.f);
    EXPECT_EQ(consent.SpecialRegion(), Region::UNKNOWN);
    EXPECT_EQ(m_region.queries, 0);
    Seconds(1.5f);
    EXPECT_EQ(consent.SpecialRegion(), Region::GDPR);
}

// Analytics over the desktop stand-in: only an adult who has not declined leaves lines.
class ConsentAnalyticsTest : public ConsentTest {
protected:
    // ConsentTest's constructor has already registered the consent feature and its settings; only
    // the analytics parts are added here.
    ConsentAnalyticsTest() : m_backend(m_queue), m_analytics(File("analytics.jsonl")) {
        m_services.backend = &m_backend;
        m_services.analytics = &m_analytics;
        m_assets["analyticsConfig"] = R"({"saveKey": "analytics"})";
        m_registry.Add<AnalyticsFeature>().Add<AnalyticsProviderPlatform>();
    }
    // Counts line ends, so a file that was never written gives 0 instead of an error.
    size_t Lines() {
        std::string text = Platform::AtomicFile::Read(File("analytics.jsonl")).value_or("");
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    // Reports once by a direct call and once by a broadcast event, so both routes into analytics
    // are covered. One allowed Send() accounts for two lines.
    void Send() {
        m_features->GetFeature<AnalyticsFeature>()->LogEvent("lvl_complete");
        m_features->BroadcastGameFeatureEvent("screen_opened_", nullptr, std::string("home"));
    }

    Platform::DesktopBackend m_backend;
    Platform::DesktopAnalytics m_analytics;
};

TEST_F(ConsentAnalyticsTest, AChildOrADeclinerWritesNoLineAndAConsentingAdultDoes) {
    ConsentFeature& consent = Boot();
    Frame(30); // the backend is up, the region settled outside GDPR
    // The fake has not replied yet, so the region is still open and the reply below is what
    // decides it.
    ASSERT_EQ(consent.SpecialRegion(), Region::UNKNOWN);
    m_region.Answer(200, R"({"is_request_in_eea_or_unknown": true})");
    Frame(2);
    ASSERT_TRUE(consent.IsUserInGDPR());

    // Three sends are held back for three reasons: no age yet, a child whose YES does not count,
    // and an adult who said NO.
    Send(); // before the age gate
    consent.SetAge(11);
    consent.SetConsentServerConnect(Answer::YES); // a child's yes
    Send();
    consent.SetAge(25);
    consent.SetConsentServerConnect(Answer::NO);
    Send();
    EXPECT_EQ(Lines(), 0u);
    EXPECT_FALSE(m_analytics.IsCollectionEnabled());

    consent.SetConsentServerConnect(Answer::YES);
    Send();
    // Exactly the two lines of the last Send(). The earlier events were dropped, not kept back
    // until consent came.
    EXPECT_EQ(Lines(), 2u);
    EXPECT_TRUE(m_analytics.IsCollectionEnabled());
}

TEST_F(ConsentTest, AnUnreachableAdServiceIsLoggedAndHoldsTheStoresAnswerUntilItsTimeOut) {
    ConsentFeature& consent = Boot();
    // Built by hand because Answer() always marks the exchange as one that went through.
    m_region.reply = Platform::RegionService::Reply{false, 0, "", "could not connect"};
    LoadStoreWith("GBP");
    Seconds(29.f);
    EXPECT_TRUE(m_log.Has("Failed to QueryRegionFromGoogleAdService. could not connect"));
    // Unlike an error status, after which the store's currency counts almost at once, a failed
    // connection leaves the region open even though GBP is already known.
    EXPECT_EQ(consent.SpecialRegion(), Region::UNKNOWN);
    Seconds(1.5f);
    // The fake device says US, so GDPR here comes from the store's GBP.
    EXPECT_EQ(consent.SpecialRegion(), Region::GDPR);
}
