// The flow of the advert spaces on the desktop's house adverts: retrying failed loads, the rewarded
// formats' closing rule, failures to show, and the banner that comes back without a new load.

#include "AdsFixture.h"

using namespace Tarn;

namespace {

// Runs the advert provider against the house advert service frame by frame and checks the states
// its spaces pass through. Boot starts the provider, then Run and RunUntil move the clock, the
// advert countdown, the queued answers and the features together, so the measured waits are
// simulated seconds. The tests steer loading through m_online, which the house service reads
// through its callback, and end adverts with CloseByPlayer or HideBannerAd. Results are read back
// from the space's state and from the completions that Boot's listener collects with their times.
class AdFlowTest : public AdsFixture {
protected:
    // Notes the time whenever a state change of this type finds its space preparing, so the gaps
    // between entries are the waits between load attempts. Call it after Boot, because the
    // callback reads m_provider.
    void TrackFetchStarts(Types type) {
        m_features->ListenForGameFeatureEvent(
            GameFeatureEventTypes::Ads::OnAdStateChanged,
            GameFeatureEventCallback(this, [this, type](const std::string&, const void*, const GameFeatureArgs& a) {
                const auto* space = a.GetArgsAsValidType<AdSpaceArgs>();
                if (space && space->adOfferType == type && m_provider->GetAdSpace(type)->IsPreparing())
                    m_fetchStarts.push_back(m_clock.SecondsSinceStart());
            }));
    }
    std::vector<double> m_fetchStarts;
};

TEST_F(AdFlowTest, FailedLoadsBackOffAndGoingOnlineRetriesAtOnce) {
    m_online = false;
    Boot();
    TrackFetchStarts(Types::INTERSTITIAL);
    // Adds up to 1053 s: fetches fall at about 2, 32, 92, 212, 452, 752 and 1052 s, and the last
    // second lets the seventh one fail and be reported.
    Run(2.0 + 30 + 60 + 120 + 240 + 300 + 300 + 1);

    const double expected[] = {30, 60, 120, 240, 300, 300};
    // Six gaps need seven fetches. The assertion stops the test here because the loop below
    // indexes up to m_fetchStarts[6].
    ASSERT_EQ(m_fetchStarts.size(), std::size(expected) + 1);
    EXPECT_NEAR(m_fetchStarts[0], 2.0, 0.05) << "the first fetch waits the auto-fetch time";
    // Each gap is compared on its own, so small frame rounding does not add up over the seventeen
    // minutes. The repeated 300 shows that the wait stops doubling at five minutes.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(m_fetchStarts[i + 1] - m_fetchStarts[i], expected[i], 0.1) << "after failure " << i + 1;
    EXPECT_EQ(CompletionsOf(Types::INTERSTITIAL).size(), m_fetchStarts.size()) << "each failed load is reported";
    EXPECT_EQ(CompletionsOf(Types::INTERSTITIAL).back().result, AdShowResult::AD_FAILED);

    // Losing the network again says nothing new; finding it fetches now, not in five minutes.
    size_t before = m_fetchStarts.size();
    m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnOnlineStatusChanged, nullptr, false);
    Run(1);
    EXPECT_EQ(m_fetchStarts.size(), before);
    // The flag has to change before the broadcast, since the fetch that the event sets off asks
    // the house service, which reads m_online.
    m_online = true;
    m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnOnlineStatusChanged, nullptr, true);
    // A limit of 0.1 s is six frames, far below the 300 s wait that was still running.
    EXPECT_TRUE(RunUntil(Types::INTERSTITIAL, State::READY, 0.1));
    EXPECT_EQ(m_provider->GetAdSpace(Types::INTERSTITIAL)->RetryCounter(), 0);
}

TEST_F(AdFlowTest, AnOfferSwitchedOffAndOnIsFetchedAgain) {
    // The callback holds this flag by reference, so each later change is what the provider sees
    // the next time it asks.
    bool offersOn = true;
    Boot();
    m_provider->SetCustomOfferReadyCallback(Types::REWARDED, [&] { return offersOn; });
    ASSERT_TRUE(RunUntil(Types::REWARDED, State::READY));
    // The player turns rewarded offers off, as the options screen does: the advert held is let go.
    offersOn = false;
    m_provider->CancelAd(Types::REWARDED);
    // Two minutes cover several fetch attempts. The space has to stay empty through them while the
    // game says that offers are off.
    Run(120);
    EXPECT_EQ(m_provider->GetAdSpace(Types::REWARDED)->CurrentState(), State::NOT_READY);
    offersOn = true;
    // The limit of 31 s leaves room for one 30 s wait. Had the back-off grown to minutes while
    // offers were off, the advert could come too late for this check.
    EXPECT_TRUE(RunUntil(Types::REWARDED, State::READY, 31.0)) << "the next retry finds the game ready";
    EXPECT_TRUE(m_provider->IsReadyToShow(Types::REWARDED));
}

TEST_F(AdFlowTest, RewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double closeAfter; // < 0: let the countdown finish
        AdShowResult result;
    };
    for (Case c :
         {Case{"closed early", 2.0, AdShowResult::AD_FAILED}, Case{"watched", -1.0, AdShowResult::AD_COMPLETED}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one provider, so the completions of the first are dropped to make the
        // count of one below hold for the second as well.
        m_completions.clear();
        // The provider is started in the first round only. The second round waits for the advert
        // that the provider fetches by itself after the first one closed.
        if (!m_provider) Boot();
        ASSERT_TRUE(RunUntil(Types::REWARDED, State::READY));
        std::vector<bool> rewarded;
        int forced = 0;
        GameFeatureEventCallback force(this,
                                       [&](const std::string&, const void*, const GameFeatureArgs&) { ++forced; });
        // The callback refers to this round's counter, so it is taken off again below before the
        // counter goes out of scope.
        m_features->ListenForGameFeatureEvent(GameFeatureEventTypes::Ads::OnForceRewardGiven, force);
        // Naming the std::function type picks the overload that answers with a bool. ShowAd also
        // takes a callback that receives the full AdOfferArgs.
        m_provider->ShowAd(Types::REWARDED, std::function<void(bool)>([&](bool ok) { rewarded.push_back(ok); }));
        ASSERT_TRUE(RunUntil(Types::REWARDED, State::SHOWING, 0.5));
        if (c.closeAfter >= 0) {
            Run(c.closeAfter);
            m_ads->CloseByPlayer();
        }
        ASSERT_TRUE(RunUntil(Types::REWARDED, State::NOT_READY, 8.0));
        m_features->StopListeningForGameFeatureEvent(GameFeatureEventTypes::Ads::OnForceRewardGiven, force);
        // The callback answers once in both cases: an early close gives false rather than silence,
        // so a caller can rely on hearing back.
        ASSERT_EQ(rewarded.size(), 1u);
        EXPECT_EQ(rewarded[0], c.result == AdShowResult::AD_COMPLETED);
        ASSERT_EQ(CompletionsOf(Types::REWARDED).size(), 1u);
        EXPECT_EQ(CompletionsOf(Types::REWARDED)[0].result, c.result);
        EXPECT_EQ(forced, 0) << "five seconds are short of the anti-stingy time";
    }
}

TEST_F(AdFlowTest, APausedGameStillHearsTheEndOfARewardedAdvert) {
    Boot();
    ASSERT_TRUE(RunUntil(Types::REWARDED, State::READY));
    // The game pauses while the advert plays: frame tasks stand still, the close wait runs on real time.
    m_provider->SetFrameClock([] { return 0.f; }, [] { return Engine::FrameTime::TICK_SECONDS; });
    // Shown after the clock swap, and the swap comes after READY, because the automatic fetch
    // would not move on while frame time adds 0.
    m_provider->ShowAd(Types::REWARDED);
    Run(1);
    m_ads->CloseByPlayer();
    // The space holds on after the player's close: still showing 18 frames later, it has to end
    // within the next 30, so the close wait lies between about 0.3 and 0.8 s.
    Run(0.3);
    EXPECT_TRUE(m_provider->IsShowingAd(Types::REWARDED)) << "a late reward may still come";
    EXPECT_TRUE(RunUntil(Types::REWARDED, State::NOT_READY, 0.5));
    ASSERT_EQ(CompletionsOf(Types::REWARDED).size(), 1u);
    EXPECT_EQ(CompletionsOf(Types::REWARDED)[0].result, AdShowResult::AD_FAILED);
    // Ten seconds are well past the 2 s automatic fetch time, so a fetch that ran on real time
    // would have started by now.
    Run(10);
    EXPECT_FALSE(m_provider->IsPreparingAd(Types::REWARDED)) << "the auto-fetch waits for the game to run again";
}

TEST_F(AdFlowTest, AnInterstitialThatCannotShowFailsAtOnce) {
    Boot();
    ASSERT_TRUE(RunUntil(Types::INTERSTITIAL, State::READY));
    ASSERT_TRUE(RunUntil(Types::REWARDED, State::READY));
    // The house advert service shows one full-screen advert at a time, so the second show is refused.
    m_provider->ShowAd(Types::REWARDED);
    ASSERT_TRUE(RunUntil(Types::REWARDED, State::SHOWING, 0.5));
    // The time of asking is kept because the wait below allows a full second, while the
    // completion's own time is held to 0.2 s, or about 12 frames.
    double asked = m_clock.SecondsSinceStart();
    m_provider->ShowAd(Types::INTERSTITIAL);
    ASSERT_TRUE(RunUntil(Types::INTERSTITIAL, State::NOT_READY, 1.0)) << "no wait for the 30 s opening time-out";
    std::vector<Completion> done = CompletionsOf(Types::INTERSTITIAL);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].result, AdShowResult::AD_FAILED) << "an advert that never played did not complete";
    EXPECT_LT(done[0].at - asked, 0.2);
}

TEST_F(AdFlowTest, AHiddenBannerIsReadyAgainWithoutANewLoad) {
    Boot();
    ASSERT_TRUE(RunUntil(Types::BANNER, State::READY));
    m_provider->ShowAd(Types::BANNER);
    ASSERT_TRUE(RunUntil(Types::BANNER, State::SHOWING, 0.1));
    EXPECT_TRUE(m_ads->IsBannerShown());
    // Offline now: a new load would fail, so READY can only come from the content already loaded.
    m_online = false;
    // The settings give the banner a showTimeout of 86400 s, so a minute on screen must not end
    // its show.
    Run(60);
    EXPECT_EQ(m_provider->GetAdSpace(Types::BANNER)->CurrentState(), State::SHOWING) << "the banner's show lasts a day";
    m_provider->HideBannerAd();
    EXPECT_TRUE(RunUntil(Types::BANNER, State::READY, 0.2));
    EXPECT_FALSE(m_ads->IsBannerShown());
    std::vector<Completion> done = CompletionsOf(Types::BANNER);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].result, AdShowResult::AD_COMPLETED);
    m_provider->HideBannerAd();
    Run(0.2);
    // The count stays at the single completion from the first hide, so a repeated hide does not
    // report the same show twice.
    EXPECT_EQ(CompletionsOf(Types::BANNER).size(), 1u) << "hiding a banner that is not up changes nothing";
}

TEST_F(AdFlowTest, ASpaceWithoutAUnitIdForThePlayersAgeIsOff) {
    m_assets["adSettings"] = R"({
      "m_offerTimingDefaults": {"offerSlots": [{"id": "a", "adType": 0, "placementSlots": ["postYard"]}]},
      "adConfigs": [{"adSpaceType": 0, "android": {"unitIdChild": "", "unitIdAdult": "i/adult"}}]})";
    // Set before Boot, as the unit id is chosen by age: with the child flag the empty unitIdChild
    // applies, although an adult id is present.
    m_limiting = AdLimitingFlags::CHILD_DIRECTED;
    Boot();
    EXPECT_EQ(m_provider->GetAdSpace(Types::INTERSTITIAL), nullptr);
    EXPECT_TRUE(m_log.Has("Add space REWARDED supported but no config found, did you forget to add it to adSettings "
                          "config? (if it's intended to be disabled, adding it to the config and unticking enable "
                          "will remove this error)"));
    // No frame runs between this call and the check, so the failure has to be raised inside ShowAd
    // itself.
    m_provider->ShowAd(Types::INTERSTITIAL);
    ASSERT_EQ(m_completions.size(), 1u);
    EXPECT_EQ(m_completions[0].result, AdShowResult::AD_FAILED) << "an offer without an advert answers at once";
}

} // namespace
