// Between lawns, played from an empty data folder: what the lawn change offers as the yards add up (the
// rating bubble, coins for a rewarded advert, the rewarded interstitial, the interstitial and the guide to the
// shop that two of them bring), when the rate question comes, and on which streets the van stops. Progress
// that would take an hour to play is seeded into the live record between lawns.

#include "GamePlayFixture.h"

#include "features/ads/AdProviderFeature.h"
#include "features/consent/ConsentFeature.h"
#include "features/rating/AppRatingFeature.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameSave.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/GameSaveMowing.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/UIHouseBubble.h"
#include "game/screens/UIRewardedAd.h"
#include "game/screens/UIRewardedInterstitialAd.h"

namespace {

using Tarn::AdOfferTypes;
using Triggers = Game::OnboardingTriggers;

// The tests share one way of playing: PlayWatching takes the game through a lawn and gathers a
// Seen, and the callbacks made by AcceptRewardedOffer and AnswerGenericDialog plug into it as its
// onFrame. What no callback answers is left to the guide, which m_answerGuide switches on and off.
class AdvertOffers : public PlayTest::GamePlay {
protected:
    AdvertOffers() : GamePlay("advert-offers") {}

    /// What one lawn change showed.
    struct Seen {
        // These flags latch: one turns true when its item is up on a watched frame and stays so
        // for the rest of that run. Watching covers the wait at home and the mowing too, not just
        // the lawn change.
        bool bubble = false;
        bool rewarded = false;
        bool rewardedInterstitial = false;
        bool interstitial = false;
        bool banner = false;
        bool rateQuestion = false;
        bool noAdsOffer = false;
    };

    /// A prompt slides in before its buttons stand where they stay.
    static constexpr int SETTLE_FRAMES = 45;
    // Reading front() is fine here because the message is built only when the check fails, and
    // then the list has an entry.
    static void ExpectNoErrorsLogged() {
        const std::vector<std::string> errors = Engine::Log::Errors();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    static Tarn::AdProviderFeature* Ads() { return Game::Game::GetFeature<Tarn::AdProviderFeature>(); }
    static Game::GameStateLawnChange* LawnChange() {
        return Game::Game::State()->GetState<Game::GameStateLawnChange>();
    }
    static int Coins() { return Game::Game::Inventory()->GetCurrency("CH"); }
    static float Stat(const char* key) { return Game::Game::Stats()->GetStatPersistent(key); }
    static bool Triggered(const char* point) { return Game::Game::Onboarding()->HasTriggered(point); }
    // The dialog is known by its object name, which the rate question and the late purchase
    // notices share. A test must therefore know which of them it expects, and Seen::rateQuestion
    // means a rate question only where no notice is due.
    bool GenericDialogUp() const {
        const Tarn::UIDialogBase* dialog = Game::UI::Get()->DialogManager().CurrentDialog();
        return dialog && dialog->GetObject().Name() == "DialogGeneric" && StateId() == Game::GameStateLawnChange::ID;
    }

    /// Accepts the coins-for-an-advert prompt once it has settled (the guide would decline it); `accepted`
    /// says when the tap was made.
    std::function<void(const Seen&)> AcceptRewardedOffer(bool& accepted, const std::function<void()>& atTap = {}) {
        // The counter lives on the heap because a std::function may be copied, and the copies must
        // go on counting together. The flag is held by reference, so the caller's variable has to
        // outlive the callback.
        auto frames = std::make_shared<int>(0);
        return [this, &accepted, atTap, frames](const Seen&) {
            Game::UIRewardedAd* offer = Game::UI::Get()->RewardedAd();
            if (!accepted && offer->IsShowing()) {
                // Switched off from the first frame the offer is up, or the guide would decline it
                // before the 45 frames have passed.
                m_answerGuide = false;
                // The equality picks a single frame, the 45th with the offer up, so the tap is
                // tried once.
                if (++*frames == SETTLE_FRAMES)
                    if (auto at = PlayTest::ButtonAt(m_app->GetScene(), "Accept")) {
                        // Runs before the tap, so a purse read here does not yet hold the advert's
                        // coins.
                        if (atTap) atTap();
                        m_script.Tap(*at);
                        accepted = true;
                    }
            }
            // The guide gets the screen back once the scripted tap has been played out, so later
            // prompts in the same lawn are answered again.
            if (accepted && m_script.IsIdle()) m_answerGuide = true;
        };
    }

    /// Taps a button of the generic dialog between lawns (the rate question, a notice) once it has settled.
    std::function<void(const Seen&)> AnswerGenericDialog(const char* button, bool& answered) {
        auto frames = std::make_shared<int>(0);
        return [this, button, &answered, frames](const Seen&) {
            // The order of these tests matters: the counter moves only while the dialog is up and
            // unanswered. Unlike the rewarded offer's single try, the tap may come later than the
            // 45th frame: if a finger is still busy or the button is not found, the next frame
            // tries again.
            if (answered || !GenericDialogUp() || ++*frames < SETTLE_FRAMES || !m_script.IsIdle()) return;
            if (auto at = PlayTest::ButtonAt(m_app->GetScene(), button)) {
                m_script.Tap(*at);
                answered = true;
            }
        };
    }

    /// Waits at home until the advert slot is due, as a player who lingers there would.
    void LingerUntilDue(const char* slot) {
        // One RunUntil may give up before the slot is due, so up to four are run in a row; a slot
        // that is due already costs no wait.
        for (int tries = 0; tries < 4 && !Ads()->IsOfferDue(slot); ++tries)
            RunUntil([&] { return Ads()->IsOfferDue(slot); });
        ASSERT_TRUE(Ads()->IsOfferDue(slot)) << slot;
    }

    /// One lawn from the home screen back to it, noting each frame what the lawn change shows; `onFrame`
    /// may answer what it sees.
    Seen PlayWatching(const std::function<void(const Seen&)>& onFrame = {}) {
        // This method returns a value, which rules out the ASSERT macros, so its checks are
        // EXPECTs and play goes on after a failed one.
        Seen seen;
        auto watch = [&] {
            Game::UI* ui = Game::UI::Get();
            seen.bubble |= ui->HouseBubble() && ui->HouseBubble()->IsShowing();
            seen.rewarded |= ui->RewardedAd()->IsShowing();
            seen.rewardedInterstitial |= ui->RewardedInterstitialAd()->IsShowing();
            seen.interstitial |= Ads()->IsShowingAd(AdOfferTypes::INTERSTITIAL);
            // A banner counts when either source reports it, the game's advert feature or the
            // desktop's own adverts, so a test that expects none covers both.
            seen.banner |= Ads()->IsShowingAd(AdOfferTypes::BANNER) || m_app->Desktop().Ads().IsBannerShown();
            seen.rateQuestion |= GenericDialogUp();
            const Tarn::UIDialogBase* dialog = ui->DialogManager().CurrentDialog();
            seen.noAdsOffer |= dialog && dialog->GetObject().Name() == "DialogNoAds";
            // Called after the flags are updated, so the callback sees this frame's findings
            // already in them.
            if (onFrame) onFrame(seen);
        };
        // Wraps RunUntil so that watching goes on during every wait; watch() comes before done(),
        // so the frame that ends a wait is noted as well.
        auto until = [&](const std::function<bool()>& done) {
            return RunUntil([&] {
                watch();
                return done();
            });
        };
        // Two starting points are accepted: a game already mowing, which needs no swipe, and a
        // home screen that is idle with no transition running, where the swipe below starts the
        // lawn.
        EXPECT_TRUE(until([&] {
            return StateId() == "mowing" || (IdleAtHome() && !Game::UI::Get()->IsTransitioning());
        })) << "home never waited for the swipe";
        if (StateId() != "mowing") m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
        // The mowing state alone is not enough, as the mower may not be in the player's hands yet;
        // the lawn is cleared only after that.
        EXPECT_TRUE(until([&] { return StateId() == "mowing" && m_game->GetMower()->IsPlayerInControl(); }));
        ClearLawn();
        EXPECT_TRUE(until([&] { return StateId() == Game::GameStateLawnChange::ID; }));
        // A long lawn change (an interstitial, then the drive) may need more than one stretch of frames.
        for (int stretch = 0; stretch < 3 && !(IdleAtHome() && !Game::UI::Get()->IsTransitioning()); ++stretch)
            until([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); });
        // The result of the stretches above is not looked at, so this is the check that catches a
        // lawn change that never ended.
        EXPECT_TRUE(IdleAtHome()) << "the lawn change never came home";
        return seen;
    }
};

TEST_F(AdvertOffers, FirstYardsOfferNothingThenWatchingTheRewardedAdvertPaysItsCoins) {
    const Seen tutorial = PlayWatching();
    EXPECT_FALSE(tutorial.bubble || tutorial.rewarded || tutorial.rewardedInterstitial || tutorial.interstitial)
        << "the guided yard shows no bubble and no advert";
    const Seen first = PlayWatching();
    EXPECT_TRUE(first.bubble) << "the first normal yard is rated over its house";
    EXPECT_FALSE(first.rewarded || first.rewardedInterstitial || first.interstitial || first.banner);

    // Five yards on, the seventh: rewarded offers begin; this player watches.
    m_game->GetPlayerData().numLevelsCompleted = Game::Game::FlowTesting()->MinYardsForRewardedAdsStart() - 1;
    // The advert must be ready before the lawn is played, or a missing offer would say nothing
    // about the yard count.
    ASSERT_TRUE(RunUntil([] { return Ads()->IsReadyToShow(AdOfferTypes::REWARDED); }));
    // Must be above zero, since otherwise the comparison of the two purse readings would also hold
    // when nothing was paid.
    const int reward = Game::Game::Inventory()->GetAdReward();
    ASSERT_GT(reward, 0);
    // Minus one stands for not read yet, here and in coinsAfterAdvert.
    int coinsAtOffer = -1;
    bool accepted = false;
    int coinsAfterAdvert = -1;
    auto accept = AcceptRewardedOffer(accepted, [&] { coinsAtOffer = Coins(); });
    const Seen watched = PlayWatching([&](const Seen& seen) {
        accept(seen);
        Game::UIRewardedAd* offer = Game::UI::Get()->RewardedAd();
        // The purse is read once, on the first frame the success icon is active after the tap, so
        // coins that come later in the lawn change cannot blur the sum.
        if (accepted && coinsAfterAdvert < 0 && offer->SuccessIcon()->IsActiveSelf()) coinsAfterAdvert = Coins();
    });
    EXPECT_TRUE(watched.rewarded);
    EXPECT_FALSE(watched.interstitial) << "no interstitial follows an offer that was made";
    ASSERT_TRUE(accepted);
    EXPECT_EQ(coinsAfterAdvert - coinsAtOffer, reward) << "the advert watched to its end pays the offer";
    EXPECT_EQ(LawnChange()->RewardedVideoAdsDeclined(), 0);
    EXPECT_FALSE(m_game->IsPaused()) << "the offer's close unpauses the game";
    ExpectNoErrorsLogged();
}

TEST_F(AdvertOffers, AGdprAdultIsAskedAboutTargetedAdvertsBeforeTheFirstAdvertAndNeverAgain) {
    PlayWatching();
    auto* consent = Game::Game::GetFeature<Tarn::ConsentFeature>();
    // Region and age together make the question due; the assertion below stops the test if they do
    // not, as the rest would then prove nothing.
    consent->SetUserSpecialRegion(Tarn::ConsentFeature::SpecialRegions::GDPR);
    consent->SetAge(30);
    ASSERT_TRUE(consent->IsPromptRequiredTargettedAds());
    // The question is already required here but the yard count is still too low for an advert,
    // which shows that the question waits for the advert and not just for the consent rules.
    EXPECT_FALSE(PlayWatching().rewarded) << "no advert yet, so no question";
    EXPECT_EQ(consent->CurrentAdvertisingState(), Tarn::ConsentFeature::ConsentStateType::UNKNOWN);

    m_game->GetPlayerData().numLevelsCompleted = Game::Game::FlowTesting()->MinYardsForRewardedAdsStart() - 1;
    ASSERT_TRUE(RunUntil([] { return Ads()->IsReadyToShow(AdOfferTypes::REWARDED); }));
    // Looks at the current dialog alone and knows the question by its object name.
    auto questionUp = [] {
        const Tarn::UIDialogBase* dialog = Game::UI::Get()->DialogManager().CurrentDialog();
        return dialog && dialog->GetObject().Name() == "dialogAdvertisingConsentScreen";
    };
    // Which came first once the offer was taken: the question or the advert.
    auto watchOrder = [&](bool& accepted, bool& asked, bool& advertFirst) {
        // The accepting callback is made once and kept inside this one, so its frame count lasts
        // from frame to frame. The three flags are references and must stay alive for the whole
        // lawn.
        return [&, accept = AcceptRewardedOffer(accepted)](const Seen& seen) {
            accept(seen);
            if (!accepted) return;
            asked |= questionUp();
            // The question is noted first, so advertFirst can turn true only on a frame with the
            // advert up and no question seen so far. Question at frame 100 and advert at 200 gives
            // asked without advertFirst.
            if (!asked && Ads()->IsShowingAd(AdOfferTypes::REWARDED)) advertFirst = true;
        };
    };
    bool accepted = false, asked = false, advertFirst = false;
    PlayWatching(watchOrder(accepted, asked, advertFirst));
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(advertFirst) << "the question comes before the advert";
    // The test taps no answer itself; it leaves the question to the guide, which is switched back
    // on after the accepting tap.
    EXPECT_NE(consent->CurrentAdvertisingState(), Tarn::ConsentFeature::ConsentStateType::UNKNOWN) << "answered";

    LingerUntilDue(Game::GameStateLawnChange::OFFER_REWARDED);
    bool acceptedAgain = false, askedAgain = false, advertFirstAgain = false;
    PlayWatching(watchOrder(acceptedAgain, askedAgain, advertFirstAgain));
    ASSERT_TRUE(acceptedAgain);
    EXPECT_FALSE(askedAgain) << "asked once";
    // This also proves that an advert was shown, as the flag is set only while one is up.
    EXPECT_TRUE(advertFirstAgain);
    ExpectNoErrorsLogged();
}

TEST_F(AdvertOffers, DeclinesBringTheRewardedInterstitialThenInterstitialsAndTwoOfThemTheShopGuide) {
    PlayWatching();
    PlayWatching();
    // Ten yards on, the twelfth: interstitials may begin.
    m_game->GetPlayerData().numLevelsCompleted = Game::Game::FlowTesting()->MinYardsForAdsStart() - 1;
    ASSERT_TRUE(RunUntil([] { return Ads()->IsReadyToShow(AdOfferTypes::REWARDED_INTERSTITIAL); }));

    // The guide's answers decline every offer.
    const Seen video = PlayWatching();
    EXPECT_TRUE(video.rewarded);
    EXPECT_FALSE(video.interstitial);
    // The lawn change keeps this count, and the next steps build on it: one declined video leads
    // to the rewarded interstitial, and that one declined too leads to the plain interstitial.
    EXPECT_EQ(LawnChange()->RewardedVideoAdsDeclined(), 1);

    LingerUntilDue(Game::GameStateLawnChange::OFFER_REWARDED_INTERSTITIAL);
    const Seen second = PlayWatching();
    EXPECT_TRUE(second.rewardedInterstitial) << "a declined video gives way to the rewarded interstitial";
    EXPECT_FALSE(second.rewarded || second.interstitial);
    EXPECT_EQ(LawnChange()->RewardedInterstitialAdsDeclined(), 1) << "declined before its countdown ran out";

    LingerUntilDue("offerPostYard");
    // Taken as a base, so the checks below look for one more and then two more, whatever the count
    // was before.
    const float seenBefore = Stat("numInterstitialsSeen");
    const Seen third = PlayWatching();
    EXPECT_TRUE(third.interstitial) << "with both offers declined, the interstitial";
    EXPECT_FALSE(third.rewarded || third.rewardedInterstitial);
    EXPECT_EQ(Stat("numInterstitialsSeen"), seenBefore + 1.f);
    EXPECT_EQ(LawnChange()->ForcedInterstitialCount(), 1);
    EXPECT_FALSE(Triggered(Triggers::SHOP_AVAILABLE)) << "one interstitial is not enough";
    EXPECT_FALSE(m_game->IsPaused());

    LingerUntilDue("offerPostYard");
    const Seen fourth = PlayWatching();
    EXPECT_TRUE(fourth.interstitial);
    EXPECT_EQ(Stat("numInterstitialsSeen"), seenBefore + 2.f);
    // The guide to the shop waits for a home screen in mid-street.
    for (int yard = 0; yard < 2 && m_game->GetPlayerData().currentHouse == 0; ++yard) {
        // House 0 is a street's start, where the guide must hold back. Up to two further yards are
        // played to get past it; if the game already stands in mid-street, the loop does not run.
        EXPECT_FALSE(Triggered(Triggers::SHOP_AVAILABLE)) << "not at a street's start";
        PlayWatching();
    }
    ASSERT_NE(m_game->GetPlayerData().currentHouse, 0);
    // No lawn is played here: the guide has to come up while the game waits at home.
    ASSERT_TRUE(RunUntil([] { return Triggered(Triggers::SHOP_AVAILABLE); })) << "two interstitials open the shop";
    ExpectNoErrorsLogged();
}

TEST_F(AdvertOffers, WithRewardedOffersOffTheInterstitialComesAtOnceAndItsFortiethOffersNoAds) {
    PlayWatching();
    PlayWatching();
    m_game->GetPlayerData().numLevelsCompleted = Game::Game::FlowTesting()->MinYardsForAdsStart() - 1;
    m_game->GetPlayerData().rewardedOffers = false;
    auto* store = Game::Game::GetFeature<Tarn::StoreManagerFeature>();
    // Both must be ready before the lawn: the advert for the interstitial and the store for the
    // offer that follows it.
    ASSERT_TRUE(RunUntil([&] { return store->IsReady() && Ads()->IsReadyToShow(AdOfferTypes::INTERSTITIAL); }));
    // Seeded one short, so the next interstitial makes 39 + 1 = 40 and the one after it 41, which
    // must bring no offer.
    Game::Game::Stats()->PersistentStats().SetStat("numInterstitialsSeen", 39.f);
    LingerUntilDue("offerPostYard");
    const Seen fortieth = PlayWatching();
    EXPECT_FALSE(fortieth.rewarded || fortieth.rewardedInterstitial) << "the option turns both offers off";
    EXPECT_TRUE(fortieth.interstitial);
    EXPECT_EQ(Stat("numInterstitialsSeen"), 40.f);
    EXPECT_TRUE(fortieth.noAdsOffer) << "no adverts at all, offered after the fortieth";

    LingerUntilDue("offerPostYard");
    const Seen next = PlayWatching();
    EXPECT_TRUE(next.interstitial);
    EXPECT_FALSE(next.noAdsOffer) << "not after the forty-first";
    ExpectNoErrorsLogged();
}

TEST_F(AdvertOffers, TheRateQuestionWaitsForItsYardsAndThreeOfThisLaunch) {
    PlayWatching();
    PlayWatching();
    auto* rating = Game::Game::GetFeature<Tarn::AppRatingFeature>();
    ASSERT_NE(rating, nullptr);
    const float initial = rating->Settings().numToInitialPrompt;
    // Only the lasting count: this launch has mowed two yards.
    Game::Game::Stats()->PersistentStats().SetStat("yardsTotal", initial - 1.f);
    // This is the launch's third yard, so the launch no longer holds the question back. The total
    // does: initial - 1 plus this yard is exactly initial, and it has to be more.
    EXPECT_FALSE(PlayWatching().rateQuestion) << "asked only once the yards exceed " << initial;

    bool answered = false;
    const Seen asked = PlayWatching(AnswerGenericDialog("Other", answered));
    EXPECT_TRUE(asked.rateQuestion);
    ASSERT_TRUE(answered);
    // The interval runs from the yard that asked, initial + 1, not from the first threshold. With
    // a threshold of 10 and an interval of 20, the question comes at 11 and again at 31.
    EXPECT_EQ(rating->State().nextRatingPrompt, initial + 1.f + rating->Settings().numToPromptInterval)
        << "later: again after the interval";
    EXPECT_FALSE(Triggered(Triggers::RATE_PROMPT));
    EXPECT_EQ(Game::Game::Save()->GetIntValue(Game::GameSaveMowing::Key(Game::GameSaveMowing::KeyInt::RATE_US_STATUS)),
              3);

    // A new launch, well past the next reminder: two yards of this launch are not enough.
    StopGame();
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
    // Fetched afresh, because the earlier pointer came from the game that was stopped.
    auto* again = Game::Game::GetFeature<Tarn::AppRatingFeature>();
    // The total is past the reminder from the first yard on, so the two quiet yards below can only
    // be due to the count of this launch.
    Game::Game::Stats()->PersistentStats().SetStat("yardsTotal", again->State().nextRatingPrompt + 5.f);
    EXPECT_FALSE(PlayWatching().rateQuestion);
    EXPECT_FALSE(PlayWatching().rateQuestion);
    bool declined = false;
    const Seen third = PlayWatching(AnswerGenericDialog("No", declined));
    EXPECT_TRUE(declined);
    EXPECT_TRUE(third.rateQuestion) << "the third yard of this launch";
    EXPECT_TRUE(Triggered(Triggers::RATE_PROMPT)) << "never: not asked again";
    ExpectNoErrorsLogged();
}

TEST_F(AdvertOffers, StorePurchasesThatCompleteLateAreAwardedAsTheyLeaveTheStoreAndShownOneAfterTheOther) {
    PlayWatching();
    auto* store = Game::Game::GetFeature<Tarn::StoreManagerFeature>();
    ASSERT_TRUE(RunUntil([&] { return store->IsReady(); }));
    constexpr const char* PACK = "com.oriel.mowing.coinsSmall";
    const Game::CatalogItemDefinition* pack = Game::Game::Inventory()->GetCatalogItemById(PACK);
    ASSERT_NE(pack, nullptr);
    // The expected sum comes from the catalogue, so a change of the pack's contents does not break
    // the test.
    const int packCoins = pack->CatalogItemBundleInfo.BundledCurrencyAmounts.at(0).amount;
    int coinsBefore = -1, frame = 0, closedAt = 0, gapFrames = -1, upFrames = 0;
    std::vector<int> coinsUnderNotice;
    bool noticeUp = false;
    PlayWatching([&](const Seen&) {
        // Counted before the early return, so the frame numbers have no holes and their
        // differences measure time.
        ++frame;
        if (StateId() != Game::GameStateLawnChange::ID) return;
        // Runs once, on the first frame of the lawn change. The purse is read before both
        // purchases are queued, so the two awards fall inside the later differences.
        if (coinsBefore < 0) {
            coinsBefore = Coins();
            store->ForceAddUnexpectedPurchase(PACK, "late-1");
            store->ForceAddUnexpectedPurchase(PACK, "late-2");
        }
        const bool up = GenericDialogUp();
        // True only on the frame a notice comes up. The purse is read there, long before the tap
        // on its button, which is what shows that the award does not wait for the answer.
        if (up && !noticeUp) {
            coinsUnderNotice.push_back(Coins());
            // Measured from the tap on the first notice to the first frame of the second, so the
            // first one's closing is part of the gap.
            if (coinsUnderNotice.size() == 2) gapFrames = frame - closedAt;
            upFrames = 0;
        }
        // Has to follow the test above, which compares this frame with the one before.
        noticeUp = up;
        // Read, then OK.
        if (up && ++upFrames == SETTLE_FRAMES)
            if (auto ok = PlayTest::ButtonAt(m_app->GetScene(), "Yes")) {
                m_script.Tap(*ok);
                closedAt = frame;
            }
    });
    ASSERT_EQ(coinsUnderNotice.size(), 2u) << "each purchase has its notice";
    EXPECT_EQ(coinsUnderNotice[0] - coinsBefore, packCoins) << "awarded as it is taken, not when its notice closes";
    EXPECT_EQ(coinsUnderNotice[1] - coinsBefore, 2 * packCoins);
    // Seconds become frames at 60 a second, with two frames of leeway: a pause of 1 second would
    // ask for at least 58.
    EXPECT_GE(gapFrames, static_cast<int>(Game::GameStateLawnChange::LATE_PURCHASE_GAP_SECONDS * 60.f) - 2)
        << "the next a pause after the last was answered";
    EXPECT_FALSE(store->PeekUnexpectedPurchase().has_value());
    ExpectNoErrorsLogged();
}

TEST_F(AdvertOffers, TheVanComesOnceTheCritterIsKnownOnEveryThirdStreetWithCoinPacksAtTheFirstSpecial) {
    Game::OfferManager* offers = Game::Game::Offers();
    ASSERT_TRUE(RunUntil([&] { return offers->IsInited(); }));
    Game::VanOfferInfo& van = offers->VanOffers();
    using Types = Game::VanOfferInfo::VanOfferTypes;
    // The fifteenth yard, street 6: the countdown waits for the first critter's guide.
    m_game->GetPlayerData().numLevelsCompleted = 15;
    // In this test a call to SelectVanOffers stands for the start of a street, so calls must not
    // be added or reordered: from the first critter on, they move the countdown.
    EXPECT_EQ(van.SelectVanOffers({}).type, Types::NONE);
    EXPECT_EQ(van.State().consumableCountdown, 3) << "no countdown before the first critter";
    Game::Game::Onboarding()->AcknowledgePoint(Triggers::FIRST_CRITTER, true, false);

    const int coins = Coins();
    // A condition for the coin pack row below; with a fuller purse the test stops here instead of
    // failing at street 13.
    ASSERT_LT(coins, Game::OfferManager::MAX_GEMS_FOR_GEM_OFFER);
    // Streets 6 to 15 begin in turn.
    const struct {
        // Used in the failure messages alone. What moves the streets on is the order of the rows,
        // one selection for each.
        int street;
        Types type;
    } streets[] = {{6, Types::NONE},  {7, Types::NONE},        {8, Types::NONE},         {9, Types::CONSUMABLES},
                   {10, Types::NONE}, {11, Types::NONE},       {12, Types::CONSUMABLES}, {13, Types::GEM_PACKS},
                   {14, Types::NONE}, {15, Types::CONSUMABLES}};
    for (const auto& s : streets) {
        // Asked before the selection, as it must foretell what this street brings. Consumables
        // come at 9, 12 and 15, and the coin packs at 13 do not shift that count of three.
        EXPECT_EQ(van.WillVanAppear(), s.type != Types::NONE) << "street " << s.street;
        const Game::VanOfferInfo::VanOfferSelection offer = van.SelectVanOffers({});
        EXPECT_EQ(offer.type, s.type) << "street " << s.street;
        if (s.type != Types::NONE) {
            EXPECT_FALSE(offer.offers.empty()) << "street " << s.street;
        }
        // The emptiness check above does not stop the test when it fails, so front() needs this
        // guard of its own.
        if (s.type == Types::CONSUMABLES && !offer.offers.empty()) {
            EXPECT_EQ(offer.offers.front()->ItemId, "nosBundle");
        }
    }
    ExpectNoErrorsLogged();
}

} // namespace
