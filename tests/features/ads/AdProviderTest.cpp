// What the advert feature answers its callers, and what it tells the advert service about the player.

#include "AdsFixture.h"

using namespace Tarn;

namespace {

// Checks the provider at its edges: the answers that show callbacks get, the request tags and
// network consent it hands to the advert service, and the analytics events it raises for paid
// impressions. Most tests boot the whole feature, send an event or show an advert, and read the
// outcome from the house service's recorded state. One test builds the provider by hand, because
// its input has to be in place before Init runs.
class AdProviderTest : public AdsFixture {};

TEST_F(AdProviderTest, AShowCallbackHearsOnlyItsOwnType) {
    Boot();
    ASSERT_TRUE(RunUntil(Types::REWARDED, State::READY));
    std::vector<AdOfferArgs> heard;
    m_provider->ShowAd(Types::REWARDED,
                       std::function<void(const AdOfferArgs&)>([&](const AdOfferArgs& a) { heard.push_back(a); }));
    // Another format's failure while the video plays must not cost the player the reward.
    m_provider->TriggerAdCompleteEvent(Types::INTERSTITIAL, AdShowResult::AD_FAILED);
    EXPECT_TRUE(heard.empty());
    // Six seconds outlast the five-second house advert, which is then completed rather than
    // closed.
    Run(6);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].adOfferType, Types::REWARDED);
    EXPECT_EQ(heard[0].showResult, AdShowResult::AD_COMPLETED);
    m_provider->TriggerAdCompleteEvent(Types::REWARDED, AdShowResult::AD_FAILED);
    EXPECT_EQ(heard.size(), 1u) << "the callback is dropped after its answer";
}

TEST_F(AdProviderTest, AShowForATypeWithoutAnOfferFailsAtOnceAndQuietly) {
    Boot();
    // Set right after Boot and before a frame has run, so no advert of this type can be loaded yet
    // when it is asked for.
    m_provider->SetCustomOfferReadyCallback(Types::REWARDED_INTERSTITIAL, [] { return false; });
    std::vector<AdShowResult> heard;
    m_provider->ShowAd(Types::REWARDED_INTERSTITIAL, std::function<void(const AdOfferArgs&)>(
                                                         [&](const AdOfferArgs& a) { heard.push_back(a.showResult); }));
    // The answer arrives inside ShowAd, with no frame in between, so callers must be ready for
    // their callback to run before the call returns.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], AdShowResult::AD_FAILED);
    EXPECT_TRUE(m_completions.empty()) << "nothing is raised for the slots to hear";
    // And a later advert of that type does not reach the old callback.
    m_provider->SetCustomOfferReadyCallback(Types::REWARDED_INTERSTITIAL, [] { return true; });
    ASSERT_TRUE(RunUntil(Types::REWARDED_INTERSTITIAL, State::READY));
    // Shown without a callback, so a second entry in heard could come only from the one handed
    // over with the refused show.
    m_provider->ShowAd(Types::REWARDED_INTERSTITIAL);
    Run(6);
    EXPECT_EQ(heard.size(), 1u);
}

// For a child the region picks the tag: under age of consent inside GDPR, child directed outside
// it, and one of the two at a time. The do-not-track flag leaves both tags alone and adds the npa
// extra instead.
TEST_F(AdProviderTest, RequestTagsFollowAgeAndRegion) {
    struct Case {
        int limiting;
        bool inGdpr;
        // An empty optional means that the tag is left unset, which the comparisons below keep
        // apart from a tag set to false.
        std::optional<bool> underAge, childDirected;
        bool npa;
    };
    const Case cases[] = {
        {AdLimitingFlags::CHILD_DIRECTED, true, true, std::nullopt, false},
        {AdLimitingFlags::CHILD_DIRECTED, false, std::nullopt, true, false},
        {AdLimitingFlags::NONE, true, std::nullopt, std::nullopt, false},
        {AdLimitingFlags::DO_NOT_TRACK, false, std::nullopt, std::nullopt, true},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "limiting " << c.limiting << (c.inGdpr ? " in GDPR" : " outside"));
        // The flag and the region check both change before the age event, because that event is
        // what makes the provider work out its tags again.
        m_limiting = c.limiting;
        m_provider->SetUserInGdprCheck([&] { return c.inGdpr; });
        m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::Consent::OnAgeChanged, nullptr, NullEventArgs());
        EXPECT_EQ(m_ads->CurrentRequestConfiguration().tagForUnderAgeOfConsent, c.underAge);
        EXPECT_EQ(m_ads->CurrentRequestConfiguration().tagForChildDirectedTreatment, c.childDirected);
        // Extras are recorded per request, so the current advert is cancelled and a new load
        // started to get a request made under this case's settings.
        m_provider->CancelAd(Types::INTERSTITIAL);
        m_provider->PrepareAd(Types::INTERSTITIAL);
        // Without a load under way, LastRequestExtras would still describe the request of the case
        // before.
        ASSERT_TRUE(m_provider->IsPreparingAd(Types::INTERSTITIAL));
        EXPECT_EQ(m_ads->LastRequestExtras().count("npa") == 1, c.npa);
        if (c.npa) {
            EXPECT_EQ(m_ads->LastRequestExtras().at("npa"), "1");
        }
        Run(0.1);
    }
}

TEST_F(AdProviderTest, TargetedAdsConsentReachesTheNetworks) {
    // Nothing is answered before this point, so the first block of checks reads the values sent
    // during Boot.
    Boot();
    // Never asked: every network starts from no consent.
    EXPECT_EQ(m_ads->NetworkConsent().at("first.hasUserConsent"), "false");
    EXPECT_EQ(m_ads->NetworkConsent().at("first.ageRestrictedUser"), "true");
    EXPECT_EQ(m_ads->NetworkConsent().at("second.do_not_sell"), "true");
    EXPECT_EQ(m_ads->NetworkConsent().at("third.gdpr.consent"), "false");
    // The event is handled within the broadcast, as the checks follow without a frame. The
    // do-not-sell entries carry the opposite of the consent: consent true gives "false".
    m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::Consent::OnTargettedAdsConsentChanged, nullptr, true);
    EXPECT_EQ(m_ads->NetworkConsent().at("first.hasUserConsent"), "true");
    EXPECT_EQ(m_ads->NetworkConsent().at("first.doNotSell"), "false");
    EXPECT_EQ(m_ads->NetworkConsent().at("second.consent"), "true");
    EXPECT_EQ(m_ads->NetworkConsent().at("second.do_not_sell"), "false");
    EXPECT_EQ(m_ads->NetworkConsent().at("third.privacy.consent"), "true");
}

TEST_F(AdProviderTest, OnlyAnUnansweredQuestionIsSentAtStart) {
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered in an earlier run" : "never asked");
        // Each round gets a new manager and a new advert service. The consent map therefore starts
        // empty, and an entry found later was sent in this round.
        MakeManager();
        m_ads = std::make_unique<Platform::DesktopAds>(m_queue, [] { return true; });
        // The manager shares a pointer to m_services, so the new service has to be entered here
        // before the provider is built and looks for it.
        m_services.ads = m_ads.get();
        m_features->SetSharedProperty(SharedFeatureKeys::TIME_MANAGER, static_cast<ITimeManager*>(&m_clock));
        AdProviderAdMob ads(*m_features);
        // Has to be set before Init, which is where an unanswered question is sent. Boot runs Init
        // itself, hence the steps done by hand here.
        ads.SetAdvertisingAnswerCheck([answered] { return answered; });
        ASSERT_TRUE(ads.LoadSettings());
        ads.PreInit();
        ads.Init();
        // A known answer reaches the networks when it next changes, not before.
        EXPECT_EQ(m_ads->NetworkConsent().count("first.hasUserConsent"), answered ? 0u : 1u);
    }
}

TEST_F(AdProviderTest, PaidImpressionsBecomeAnalyticsEvents) {
    Boot();
    std::vector<CustomAnalyticsEventArgs> paid;
    m_features->ListenForGameFeatureEvent(
        "paid_ad_impression",
        GameFeatureEventCallback(this, [&](const std::string&, const void*, const GameFeatureArgs& a) {
            if (const auto* c = a.GetArgsAsValidType<CustomAnalyticsEventArgs>()) paid.push_back(*c);
        }));
    ASSERT_TRUE(RunUntil(Types::REWARDED, State::READY));
    ASSERT_TRUE(RunUntil(Types::INTERSTITIAL, State::READY));
    m_provider->ShowAd(Types::INTERSTITIAL);
    // Lets the interstitial finish before the rewarded advert is asked for, since the house
    // service refuses a second full-screen advert.
    Run(6);
    EXPECT_TRUE(paid.empty()) << "an interstitial's impression carries no value";
    m_provider->ShowAd(Types::REWARDED);
    Run(6);
    ASSERT_EQ(paid.size(), 1u);
    // The value is 0 and the event is still raised, so a zero amount does not suppress it.
    // any_cast throws on another type, so these lines also fix the parameter types: int64_t for
    // the amount and int32_t for the precision.
    EXPECT_EQ(std::any_cast<int64_t>(paid[0].parameters.at("valuemicros")), 0);
    EXPECT_EQ(std::any_cast<std::string>(paid[0].parameters.at("currency")), "EUR");
    EXPECT_EQ(std::any_cast<int32_t>(paid[0].parameters.at("precision")), 3);
    EXPECT_EQ(std::any_cast<std::string>(paid[0].parameters.at("network")), "house");
}

} // namespace
