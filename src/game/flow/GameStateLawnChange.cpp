/*
 * Takes the game from a finished yard to the next one. Entering the state starts one long routine
 * that shows the result, may offer an advert, moves the world back by a yard, drives the mower
 * past van and billboard, parks it and switches to the home state. Panel and advert answers arrive
 * by callback meanwhile, and flags such as m_offerShowing tell the routine when it may go on. The
 * counts of declined adverts outlive a single lawn change and steer which kind comes next. Late
 * store purchases are also paid out, while this state is current.
 */
#include "game/flow/GameStateLawnChange.h"

#include "engine/audio/AudioSystem.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/ads/AdProviderFeature.h"
#include "features/common/UIFeatureDialogs.h"
#include "features/rating/AppRatingDialogExtentions.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/GameDefines.h"
#include "game/flow/OnboardingManager.h"
#include "game/lawn/MowerSpray.h"
#include "game/lawn/NosFlames.h"
#include "game/screens/UIDialogIapOffer.h"
#include "game/van/ConsumablesVan.h"
#include "game/van/Npc.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/LevelCritters.h"

#include "features/analytics/AnalyticsFeature.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/world/Background.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/Street.h"

#include <algorithm>
#include <optional>

namespace Game {

// The callback is bound to this object, so it has to be withdrawn before the object goes. Nothing
// is withdrawn if Init found no feature manager.
GameStateLawnChange::~GameStateLawnChange() {
    if (m_listeningForPurchases)
        if (Tarn::FeatureManager* features = Game::FeatureManager())
            features->StopListeningForGameFeatureEvent(
                Tarn::GameFeatureEventTypes::IAP::OnUnexpectedPurchase,
                Tarn::GameFeatureEventCallback::Bind(*this, &GameStateLawnChange::OnStoreOnUnexpectedPurchaseEvent));
}

void GameStateLawnChange::Init(GameStateMachine& parent) {
    GameStateBase::Init(parent);
    if (Tarn::FeatureManager* features = Game::FeatureManager()) {
        features->ListenForGameFeatureEvent(
            Tarn::GameFeatureEventTypes::IAP::OnUnexpectedPurchase,
            Tarn::GameFeatureEventCallback::Bind(*this, &GameStateLawnChange::OnStoreOnUnexpectedPurchaseEvent));
        // Set only after a real subscription; the destructor relies on it and binds the same
        // object and method to name the one to remove.
        m_listeningForPurchases = true;
    }
}

void GameStateLawnChange::OnEnter() {
    GameStateBase::OnEnter();
    m_vanOfferResult = false;
    // The routine belongs to the Game object and not to this state, which merely starts it.
    GameParent().StartRoutine(SequenceLawnChange());
}

// The street scrolls with the mower's position on every frame, independently of where the long
// routine is waiting.
void GameStateLawnChange::UpdateState(float unscaledDelta) {
    GameStateBase::UpdateState(unscaledDelta);
    Game& game = GameParent();
    if (Street* street = game.GetStreet())
        if (const Mower* mower = game.GetMower()) street->UpdateScroll(mower->Pos().x);
}

// Runs the whole change in a fixed order: result and advert first, then the shift of the world
// once the mower has left, then the drive, and at last the clean-up. The finished yard is kept
// until the mower is parked at the next one, since it can still be seen during the drive.
Engine::Routine GameStateLawnChange::SequenceLawnChange() {
    Game& game = GameParent();
    Mower* mower = game.GetMower();
    Level* previous = game.GetLevel();
    GameCamera* camera = Game::GetCamera();
    // The drive uses zero-turn steering whatever the player prefers; the player's own setting is
    // put back just before the switch to home.
    mower->SetZeroTurn(true);
    PlayerData& player = game.GetPlayerData();
    const int house = player.currentHouse;
    // House 0: the yard just finished was its street's last, and the sign shows that street's end.
    const StreetManager* streets = Game::Streets();
    const StreetDefinition* signStreet =
        house != 0 ? streets->CurrentStreetDefinition() : streets->PrevStreetDefinition();
    const StreetDefinition* nextStreet = house != 0 ? nullptr : streets->CurrentStreetDefinition();
    // The sequence below takes the yard as an index from 0. With house 3, three yards are done and
    // index 2 is passed; with house 0 after a street of 8 yards, the count is 8 and the index 7.
    const int finishedYards = house != 0 ? house : (signStreet ? signStreet->GetNumYards() : 0);
    const bool levelUp = player.IsLevelUpStreet(house == 0);
    ShowYardFinished(previous, house);

    if (UI* ui = UI::Get()) co_await ui->SequenceLevelComplete(signStreet, nextStreet, finishedYards - 1, levelUp);
    // An interstitial is waited out here, but the two rewarded offers only open their panel and
    // return. Their answer may come during the drive and is waited for in SequenceWaitForAnswers.
    co_await SequencePostYardOffer(previous && previous->CanGiveRewards());
    const Background* shown = game.GetBackground();
    // With the billboard showing, the music is left alone, because StartCrossPromoClip pauses it
    // for the clip a little later.
    if (!(shown && shown->ShowingCrossPromoBillboard()) && !Tarn::Sound::IsMusicPlaying()) Tarn::Sound::UnpauseMusic();

    // The shift must not happen while the mower is still leaving the finished yard. A mower that
    // no longer exists also ends the wait.
    co_await Engine::WaitUntil([&game] { return !game.GetMower() || game.GetMower()->IsLeaveLevelComplete(); });
    co_await Engine::WaitSeconds(LEAVE_PAUSE_SECONDS);
    ShiftWorldToNextYard(previous, house);
    // Comes after the shift because ChooseVan reads the perches of the yard just created there.
    // The van is considered only between two streets.
    const VanOfferInfo::VanOfferSelection van = house == 0 ? ChooseVan() : VanOfferInfo::VanOfferSelection{};

    // The pan takes longer the further the mower is ahead of the camera. At half of PAN_DISTANCE
    // it lasts half of PAN_SECONDS_MAX, anything beyond the full distance takes the maximum, and a
    // mower behind the camera gives 0.
    const float pan =
        camera ? std::clamp((mower->Pos().x - camera->GetPos().x) / PAN_DISTANCE, 0.f, 1.f) * PAN_SECONDS_MAX : 0.f;
    co_await Engine::NextFrame{};
    co_await Engine::WaitSeconds(START_PAUSE_SECONDS);
    mower->StartMower();
    if (camera) game.StartRoutine(camera->SetMode(GameCamera::CameraMode::TRACK, pan));
    if (house == 0)
        AnalyticsExtensions::StreetComplete(Game::GetFeature<Tarn::AnalyticsFeature>(), player.currentStreet);
    // Holds the promoted game until the mower reaches the billboard; without a billboard it is
    // empty and no question is asked on the way.
    std::optional<CrossPromoBillboard::GAME_TYPE> promoted = StartCrossPromoClip();

    // Kept as a reference that is looked up again at the end, since several long waits lie between
    // spawning the van and removing it.
    Engine::Ref<ConsumablesVan> spawnedVan;
    if (van.type != VanOfferInfo::VanOfferTypes::NONE) {
        spawnedVan = SpawnVan(van.type);
        co_await SequenceVisitConsumablesVan(mower, spawnedVan.Get(), van.type, van.offers);
    }
    co_await SequenceParkAtNextYard(promoted);
    co_await SequenceWaitForAnswers();

    // Van and old yard are removed only now, when the mower is parked and no routine above needs
    // them any more.
    if (ConsumablesVan* parked = spawnedVan.Get()) parked->GetObject().Destroy();
    game.DespawnPreviousLevel();
    game.FinishedLevelTransition();
    // The rating dialog is opened without waiting; the wait for dialogs a few lines on covers it,
    // so that home is not entered underneath it.
    if (OnboardingManager* onboarding = Game::Onboarding();
        onboarding && onboarding->ShouldTrigger(OnboardingTriggers::RATE_PROMPT))
        if (Tarn::FeatureManager* features = Game::FeatureManager())
            if (Tarn::FeatureDialogs* dialogs = Tarn::FindFeatureDialogs(*features))
                Tarn::AppRatingDialogExtentions::ShowRateAppDialog(*features, *dialogs,
                                                                   DialogExtensions::OnRatePopUpClose);
    if (auto* banner = Game::GetFeature<Tarn::AdProviderFeature>()) banner->HideBannerAd();
    if (Tarn::TarnUI* tarnUi = Game::TarnUI()) co_await tarnUi->DialogManager().CoWaitForDialogClose();
    mower->SetZeroTurn(game.GetPlayerData().zeroTurn);
    Game::State()->SwitchState(GameStateHome::ID);
}

// Within a street it only hides the sun and marks the yard as complete. At a street's end the
// background also needs to know whether a van is coming and where the end of the street lies.
void GameStateLawnChange::ShowYardFinished(const Level* previous, int house) {
    Game& game = GameParent();
    Background* background = game.GetBackground();
    if (!background) return;
    background->HideSun();
    if (house != 0) {
        background->OnYardComplete();
        return;
    }
    OfferManager* offers = Game::Offers();
    const bool vanWillShow = offers && offers->IsInited() && offers->VanOffers().WillVanAppear();
    const Street* street = game.GetStreet();
    // The end lies one yard and one crossroad beyond the intersection. With the intersection at
    // 100, a yard 40 wide and a crossroad of 20, it is at 160.
    const float culDeSac = (street ? street->GetIntersectionPosX() : 0.f) +
                           (previous ? previous->GetTotalLevelWidth() : 0.f) + Game::CROSSROAD_WIDTH;
    background->OnStreetComplete(vanWillShow, culDeSac);
}

// Moves the world back instead of letting positions grow from yard to yard. Everything that must
// stay in place relative to the mower gets the same shift; a part left out would visibly jump
// against the rest.
void GameStateLawnChange::ShiftWorldToNextYard(Level* previous, int house) {
    Game& game = GameParent();
    Street* street = game.GetStreet();
    // For a yard 40 wide the shift is -40. After a street's last yard a crossroad of, say, 20 is
    // added, which makes -60. Without a previous level only the crossroad counts.
    Engine::Vec3 shift{previous ? -previous->GetTotalLevelWidth() : 0.f, 0.f, 0.f};
    // House 0 means the street has just been finished: the crossroad lies between the two streets.
    if (street) {
        if (house == 0)
            street->ShowIntersection();
        else
            street->HideIntersection();
    }
    if (house == 0) shift.x -= Game::CROSSROAD_WIDTH;
    if (previous) previous->GetObject().SetPosition(previous->GetObject().Position() + shift);
    game.GetMower()->WorldShift(shift);
    if (GameCamera* camera = Game::GetCamera()) camera->WorldShift(shift);
    game.ShiftEntities(shift);
    // The next yard is created with the finished shift, so this has to follow the crossroad's
    // share being subtracted above.
    game.CreateLevel(shift, true);
    // The backdrop may have been replaced by a new street's theme since the routine began.
    if (Background* background = game.GetBackground()) background->WorldShift(shift);
    if (street) street->WorldShift(shift);
    if (UI* shifted = UI::Get()) shifted->InitNewYard(shift);
}

// Without a ready offer manager it returns the default selection, the same one SequenceLawnChange
// uses in mid-street, where no van is considered.
VanOfferInfo::VanOfferSelection GameStateLawnChange::ChooseVan() {
    OfferManager* offers = Game::Offers();
    if (!offers || !offers->IsInited()) return {};
    // A new street may bring the van, with what the coming yard's perches allow.
    std::vector<int> perches;
    if (Level* level = GameParent().GetLevel())
        if (const LevelCritters* critters = level->GetObject().GetComponent<LevelCritters>()) {
            const PerchSet available = critters->GetAvailablePerchTypes();
            // Turns the set of perches into a plain list by trying each kind from 0 to 31. A set
            // with kinds 2 and 5 yields the list 2, 5. No level or no critters leaves the list
            // empty.
            for (int kind = 0; kind < 32; ++kind)
                if (available.Contains(static_cast<CritterPerches>(kind))) perches.push_back(kind);
        }
    return offers->VanOffers().SelectVanOffers(perches);
}

// The game has to be chosen before the clip plays, and the choice is returned so that the question
// asked at the billboard is about the same game.
std::optional<CrossPromoBillboard::GAME_TYPE> GameStateLawnChange::StartCrossPromoClip() {
    Background* background = GameParent().GetBackground();
    CrossPromoBillboard* board =
        background && background->ShowingCrossPromoBillboard() ? background->GetCrossPromoBillboard() : nullptr;
    if (!board) return std::nullopt;
    Tarn::Sound::PauseMusic(CROSS_PROMO_MUSIC_PAUSE_SECONDS);
    board->ChooseGameToPromote();
    board->PlayVideo();
    return board->ChosenGame();
}

// Checks two events on each frame while the mower drives: the stop at the billboard, which happens
// at most once, and the turn into the new yard. It ends when that turn is complete and the mower
// stands in its home position.
Engine::Routine GameStateLawnChange::SequenceParkAtNextYard(std::optional<CrossPromoBillboard::GAME_TYPE> promoted) {
    Game& game = GameParent();
    Mower* mower = game.GetMower();
    bool inPosition = false;
    // Looked up on every use, because the routine waits over many frames and the background may
    // change in that time.
    auto billboard = [&game]() -> CrossPromoBillboard* {
        Background* background = game.GetBackground();
        return background ? background->GetCrossPromoBillboard() : nullptr;
    };
    while (true) {
        // The mower stops for the question once the billboard is well in view, and its rider looks up at it.
        if (promoted && billboard() && mower->Pos().x >= CROSS_PROMO_MOWER_X) {
            mower->StopForAdvertisingBanner();
            if (UI* promoUi = UI::Get()) promoUi->ShowCrossPromo(*promoted);
            // Emptied at once, so that the question is not asked again on the next frame, when the
            // mower is still beyond the billboard's mark.
            promoted.reset();
            // Holds the drive here until the panel closes. The rider's gaze is set afresh each
            // frame, and only while there is a billboard to look at.
            while (UI::Get() && UI::Get()->IsShowingCrossPromo()) {
                if (CrossPromoBillboard* board = billboard()) mower->SetLookAtTarget(&board->GetObject(), true);
                co_await Engine::NextFrame{};
            }
            mower->StartMower();
            // Comes after the restart, so that the mower rolls on by itself without taking the
            // player's input.
            mower->SetControlState(Mower::ControlStateType::NO_INPUT);
            if (Engine::AudioSystem* audio = Tarn::Sound::Audio()) {
                audio->Playlist().Unpause();
                audio->Playlist().FadeTo(1.f, CROSS_PROMO_MUSIC_RETURN_SECONDS);
            }
        }
        Level* level = game.GetLevel();
        // Starts the turn one turning radius short of the yard's centre. With the centre at 50 and
        // a radius of 3, it begins once the mower has reached 47.
        if (!inPosition && level && level->GetLevelCenter().x <= mower->Pos().x + mower->GetTurnRadius()) {
            mower->TurnToward(Mower::MowerDirection::NORTH);
            // Removes what the last frame overshot: a mower at 47.4 is put back to 47, so that the
            // quarter turn ends on the centre line.
            mower->SetPosition(level->GetLevelCenter().x - mower->GetTurnRadius(), mower->Pos().y);
            inPosition = true;
            // The camera move is started and not waited for, so it runs alongside the turn.
            if (GameCamera* camera = Game::GetCamera())
                game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
        }
        if (inPosition && !mower->IsTurning()) {
            mower->StopForHomeState();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

// Gathers everything that may still be open after the drive: offer panels, the level-complete
// display, a running advert, the billboard question and the coin counter. Waits on the interface
// also end when the interface is gone, so that its absence cannot hold up the change.
Engine::Routine GameStateLawnChange::SequenceWaitForAnswers() {
    Game& game = GameParent();
    // The player answers an offer panel before the game goes home.
    co_await Engine::WaitWhile([this] { return m_offerShowing; });
    co_await Engine::WaitUntil([] { return !UI::Get() || UI::Get()->LevelCompleteSequenceDone(); });
    auto* ads = Game::GetFeature<Tarn::AdProviderFeature>();
    // An accepted offer clears m_offerShowing as soon as the video is started, so the running
    // advert needs a wait of its own.
    co_await Engine::WaitWhile([ads] { return ads && ads->IsShowingAd(Tarn::AdOfferTypes::REWARDED); });
    co_await Engine::WaitUntil([] { return !UI::Get() || !UI::Get()->IsShowingCrossPromo(); });
    UI* ui = UI::Get();
    if (!ui) co_return;
    // An answered offer may have left its success or failure display standing, so both panels are
    // cleared before home appears.
    ui->HideRewardedAdOffer();
    ui->HideRewardedInterstitialAdOffer();
    // The coin counter finishes its count before the game goes home, but a counter asked to stay up (the
    // daily reward's leaves it so) would hold the lawn change for ever: after a while it goes with the lawn,
    // and home shows it again.
    auto cash = [] { return UI::Get() ? UI::Get()->CashTally() : nullptr; };
    // Measured in unscaled time, so that slowed or paused game time does not stretch the patience.
    const double until = game.GetScene().Time().UnscaledTime() + COIN_COUNTER_PATIENCE_SECONDS;
    co_await Engine::WaitWhile([cash, &game, until] {
        return cash() && cash()->IsShowing() && game.GetScene().Time().UnscaledTime() < until;
    });
    if (UICashTally* shown = cash(); shown && shown->IsShowing()) shown->HidePanel();
}

// ---- Advert offers ----

bool GameStateLawnChange::IsAdvertPointMet(const char* point) const {
    // Without onboarding no condition counts as met, which means no advert is offered.
    const OnboardingManager* onboarding = Game::Onboarding();
    return onboarding && onboarding->IsConditionMet(point);
}

// Tries three kinds of advert in order and stops at the first that fits: a rewarded video, a
// rewarded interstitial, then a plain interstitial. Enough refusals of one kind pass the player on
// to the next, but only once interstitials are due.
Engine::Routine GameStateLawnChange::SequencePostYardOffer(bool previousGivesRewards) {
    Game& game = GameParent();
    auto* ads = Game::GetFeature<Tarn::AdProviderFeature>();
    const Background* background = game.GetBackground();
    // No offer is made after a yard that gives no rewards, nor while the billboard is showing,
    // which has its own question for the player.
    if (!ads || !ads->IsInit() || !previousGivesRewards || (background && background->ShowingCrossPromoBillboard()))
        co_return;
    UI* ui = UI::Get();
    InventoryLawnMower* inventory = Game::Inventory();
    if (!ui || !inventory) co_return;
    using Types = Tarn::AdOfferTypes;
    using T = OnboardingTriggers;
    Tarn::AdProviderFeature::TimingSlot* slot = ads->GetNextAdOffer(PLACEMENT_REWARDED);
    const bool interstitialsDue = IsAdvertPointMet(T::READY_FOR_INTERSTITIALS);
    // Refusals alone do not skip the video. While interstitials are not yet due there is nothing
    // to move on to, and the video keeps being offered.
    bool skipVideo = m_rewardedVideoAdsDeclined >= REWARDED_DECLINES_FOR_REWARDED_INTERSTITIAL && interstitialsDue;
    bool skipRewardedInterstitial =
        m_rewardedInterstitialAdsDeclined >= REWARDED_DECLINES_FOR_INTERSTITIAL && interstitialsDue;
    const bool noAds = inventory->HasPurchasedNoAds();
    // With no interstitials to fall back on, a declined video is simply offered again.
    if (noAds) {
        m_rewardedVideoAdsDeclined = m_rewardedInterstitialAdsDeclined = 0;
        skipRewardedInterstitial = false;
        skipVideo = false;
    }
    const bool rewardedDue = IsAdvertPointMet(T::READY_FOR_ADVERTS_REWARDED) && Game::IsOnline();
    // Every condition has to hold at once: onboarding far enough, the device online, the offer's
    // timing due and an advert loaded.
    if (!skipVideo && rewardedDue && ads->IsOfferDue(OFFER_REWARDED) && ads->IsReadyToShow(Types::REWARDED)) {
        if (slot) {
            // The timing slot is told only when the offer is really made; on the other paths it
            // stays untouched.
            slot->OnOfferShown();
            slot->ListenForComplete();
        }
        OfferRewardedVideo(*ui, inventory->GetAdReward());
        co_return;
    }
    if (!skipRewardedInterstitial && rewardedDue && ads->IsOfferDue(OFFER_REWARDED_INTERSTITIAL) &&
        ads->IsReadyToShow(Types::REWARDED_INTERSTITIAL)) {
        OfferRewardedInterstitial(*ui, inventory->GetAdReward());
        co_return;
    }
    if (!interstitialsDue || noAds) co_return;
    co_await SequenceInterstitial();
}

// Raises m_offerShowing before the panel opens, so that the lawn change cannot slip past an offer
// awaiting its answer. The reward is fixed here, and the sum shown is the sum paid.
void GameStateLawnChange::OfferRewardedVideo(UI& ui, int reward) {
    m_offerShowing = true;
    ui.ShowRewardedAdOffer(
        [this, reward](Tarn::DialogResult result) {
            if (result == Tarn::DialogResult::NO) {
                // A refusal brings the player one step nearer to having the video skipped next
                // time.
                ++m_rewardedVideoAdsDeclined;
                if (UI* shown = UI::Get()) shown->HideRewardedAdOffer();
            } else if (result == Tarn::DialogResult::YES) {
                RewardedAdAccepted(reward);
            }
            // Cleared for every answer, after a refusal or an acceptance has been dealt with.
            m_offerShowing = false;
        },
        reward);
}

void GameStateLawnChange::OfferRewardedInterstitial(UI& ui, int reward) {
    m_offerShowing = true;
    ui.ShowRewardedInterstitialAdOffer(
        [this, reward](Tarn::DialogResult result) {
            if (result == Tarn::DialogResult::NO) {
                ++m_rewardedInterstitialAdsDeclined;
                if (UI* shown = UI::Get()) shown->HideRewardedInterstitialAdOffer();
            } else if (result == Tarn::DialogResult::YES) {
                // Accepting is enough to forget earlier refusals of both kinds, before the advert
                // has run. If it then fails, RewardedInterstitialAdAccepted counts from 0 to 1.
                m_rewardedVideoAdsDeclined = m_rewardedInterstitialAdsDeclined = 0;
                RewardedInterstitialAdAccepted(reward);
            }
            m_offerShowing = false;
        },
        reward);
}

// Shows the forced advert and, if one was really seen, counts it and may follow with the no-ads
// offer.
Engine::Routine GameStateLawnChange::SequenceInterstitial() {
    // Shared between the routine and the callback, so that the flag stays valid for whichever of
    // them lives longer.
    auto shown = std::make_shared<bool>(false);
    // Named, not temporaries of the co_await: the compiler mishandles those that own something.
    std::function<void()> onShown = [shown] { *shown = true; };
    Engine::Routine interstitial = GameParent().ShowInterstitialAd(onShown);
    co_await interstitial;
    if (!*shown) co_return;
    // After a set number of forced adverts the player gets the rewarded kinds again. Were the
    // interval 3, the third one seen would put all three counts back to 0. The count goes up only
    // for adverts that were shown.
    if (++m_forcedInterstitialCount >= REWARDED_INTERVAL_WHEN_ON_INTERSTITIALS)
        m_rewardedVideoAdsDeclined = m_rewardedInterstitialAdsDeclined = m_forcedInterstitialCount = 0;
    co_await SequenceNoAdsPrompt();
}

// After some of the interstitials seen (or after each one while a sale runs), the store's no-ads offer.
Engine::Routine GameStateLawnChange::SequenceNoAdsPrompt() {
    // Leaves without a prompt if the store is not ready or the player already owns no-ads.
    InventoryLawnMower* inventory = Game::Inventory();
    auto* store = Game::GetFeature<Tarn::StoreManagerFeature>();
    OfferManager* offers = Game::Offers();
    const Tarn::StatsFeature* stats = Game::Stats();
    if (!inventory || !store || !store->IsReady() || inventory->HasPurchasedNoAds() || !offers || !stats) co_return;
    const int seen = static_cast<int>(stats->GetStatPersistent(StatDefines::NUM_INTERSTITIALS_SEEN));
    const StoreSpecials::RemoteSales& sales = offers->Specials().Sales();
    // During a sale the sales data alone decides. Otherwise the prompt comes at four fixed counts,
    // if the sales data allows it: after the 20th advert it can appear, after the 21st it cannot.
    const bool due =
        offers->SalesConfig().IsNoAdsSaleActive()
            ? sales.ShouldShowPostInterstitialPrompt(seen)
            : sales.CanShowNormalNoAdsPrompt(seen) && (seen == 8 || seen == 20 || seen == 40 || seen == 80);
    const CatalogItemDefinition* noAdsItem = inventory->GetNoAdsItem();
    Tarn::TarnUI* tarnUi = Game::TarnUI();
    if (!due || !noAdsItem || !tarnUi) co_return;
    co_await Engine::WaitRealSeconds(NO_ADS_PROMPT_DELAY);
    UIDialogIapOffer::Show(
        [](Tarn::DialogResult result) {
            if (result != Tarn::DialogResult::YES) return;
            // The callback uses nothing of this state: game and interface are looked up when the
            // answer comes, and the tally runs on the game.
            if (Game* root = Game::Instance())
                if (UI* bought = UI::Get()) root->StartRoutine(bought->SequenceShowAndTallyCash(true, true));
        },
        noAdsItem->ItemId, UIDialogIapOffer::NO_ADS_DIALOG);
    // The advert step ends only when the dialog is closed, which keeps the lawn change from going
    // on behind it.
    co_await tarnUi->DialogManager().CoWaitForDialogClose();
}

// The coins are credited before the counter starts, and they are credited even when there is no
// interface to show them.
void GameStateLawnChange::PayAdvertCoins(int coins) {
    if (InventoryLawnMower* inventory = Game::Inventory())
        inventory->ApplyReward({InventoryLawnMower::CURRENCY_SOFT, coins, InventoryLawnMower::AwardType::CURRENCY});
    if (Game* root = Game::Instance())
        if (UI* ui = UI::Get()) root->StartRoutine(ui->SequenceShowAndTallyCash(true, true));
}

// A completed video pays and wipes the count of refusals. One that fails or is broken off pays
// nothing and counts like a refusal, so repeated failures also lead on to the next kind of advert.
void GameStateLawnChange::RewardedAdAccepted(int adReward) {
    Game& game = GameParent();
    game.StartRoutine(game.ShowRewardedVideoAd([this, adReward](bool completed) {
        // Fetched when the advert ends and not when it starts, since the interface may have
        // changed in between.
        UI* ui = UI::Get();
        if (completed) {
            PayAdvertCoins(adReward);
            if (ui) ui->ShowRewardedAdSucessState();
            m_rewardedVideoAdsDeclined = 0;
        } else {
            if (ui) ui->ShowRewardedAdFailState();
            ++m_rewardedVideoAdsDeclined;
        }
    }));
}

void GameStateLawnChange::RewardedInterstitialAdAccepted(int adReward) {
    Game& game = GameParent();
    game.StartRoutine(game.ShowRewardedInterstitialAd([this, adReward](bool completed) {
        UI* ui = UI::Get();
        if (completed) {
            PayAdvertCoins(adReward);
            if (ui) ui->ShowRewardedInterstitialSucessState();
            m_rewardedInterstitialAdsDeclined = 0;
        } else {
            if (ui) ui->ShowRewardedInterstitialFailState();
            ++m_rewardedInterstitialAdsDeclined;
        }
        // Resumes the game after either result; the plain rewarded video has no such step.
        if (Game* root = Game::Instance()) root->SetGamePaused(false);
    }));
}

void GameStateLawnChange::PrepareInterstitialAdvert() {
    if (auto* ads = Game::GetFeature<Tarn::AdProviderFeature>()) ads->PrepareAd(Tarn::AdOfferTypes::INTERSTITIAL);
}

// ---- Late store purchases ----

void GameStateLawnChange::OnStoreOnUnexpectedPurchaseEvent(const std::string&, const void*,
                                                           const Tarn::GameFeatureArgs&) {
    // The event's arguments are not needed, because the purchase itself is taken from the store's
    // queue.
    StoreOnUnexpectedPurchase();
}

// Pays out one late purchase per call, and only while this state is current. On any refusal the
// purchase is not popped and stays with the store for a later look.
void GameStateLawnChange::StoreOnUnexpectedPurchase() {
    GameStateMachine* machine = Game::State();
    auto* store = Game::GetFeature<Tarn::StoreManagerFeature>();
    // One notice at a time: a purchase announced while one shows waits for the look after it closes.
    if (m_lateNoticeShowing || !machine || machine->CurrentStateID() != ID || !store || !store->IsReady()) return;
    std::optional<Tarn::StoreSave::ItemPurchase> purchase = store->PopUnexpectedPurchase();
    if (!purchase) return;
    // Awarded and saved as soon as it leaves the store's queue: a game closed under the dialog keeps it.
    InventoryLawnMower* inventory = Game::Inventory();
    if (inventory) {
        inventory->AwardItem(purchase->productId, 1);
        inventory->Save();
    }
    if (Game* game = Game::Instance()) game->SaveGame(true);
    Tarn::TarnUI* tarnUi = Game::TarnUI();
    // Without an interface the purchase is kept but not announced. Leaving before the flag is
    // raised matters, because only the dialog's closing lowers it again.
    if (!tarnUi) return;
    const std::string body = Tarn::StringTable::LocaliseWithInsertions("GAME/DEFERRED_COMPLETE_MSG",
                                                                       store->GetProductTitleById(purchase->productId));
    m_lateNoticeShowing = true;
    tarnUi->DialogManager().ShowDialogOk(
        "GAME/DEFERRED_COMPLETE_TITLE", body,
        [this](Tarn::DialogResult) {
            // Lowered before the next look is scheduled; otherwise that look would turn itself
            // away.
            m_lateNoticeShowing = false;
            if (UI* ui = UI::Get()) ui->TallyCash();
            Game* game = Game::Instance();
            if (!game) return;
            // Finds the state again through the state machine instead of holding on to this object
            // during the delay.
            game->GetScene().Tweens().DelayedCall(*game, LATE_PURCHASE_GAP_SECONDS, [] {
                if (GameStateMachine* again = Game::State())
                    if (auto* state = again->GetState<GameStateLawnChange>()) state->StoreOnUnexpectedPurchase();
            });
        },
        Tarn::UIDialogManager::TITLE | Tarn::UIDialogManager::BUTTONS);
}

// ---- The van ----

ConsumablesVan* GameStateLawnChange::SpawnVan(VanOfferInfo::VanOfferTypes offer) {
    using Types = VanOfferInfo::VanOfferTypes;
    // An offer outside the valid range stops with an exception that names it, for example "Error
    // spawning van for offer NONE". Callers must rule out NONE beforehand, as SequenceLawnChange
    // does.
    if (offer < Types::CONSUMABLES || offer > Types::MOWER_PARTS) {
        const std::string name = offer == Types::NONE    ? "NONE"
                                 : offer == Types::TOTAL ? "TOTAL"
                                                         : std::to_string(static_cast<int>(offer));
        throw std::runtime_error("Error spawning van for offer " + name);
    }
    Game& game = GameParent();
    Engine::Object* object = Engine::Templates::Shared().Instantiate(game.GetScene(), ConsumablesVan::RESOURCE);
    ConsumablesVan* van = object ? object->GetComponent<ConsumablesVan>() : nullptr;
    // A template that cannot be made, or that lacks the van component, gives null. In the second
    // case the useless object is destroyed so that it does not stay in the scene.
    if (!van) {
        Tarn::Logging::LogError(std::string("No van at ") + ConsumablesVan::RESOURCE);
        if (object) object->Destroy();
    }
    return van;
}

// Stops the mower at the van, opens the counter, waits until the player has closed it and drives
// on. Introduction and guided note are fitted in before the player is left alone with the wares.
Engine::Routine GameStateLawnChange::SequenceVisitConsumablesVan(Mower* mower, ConsumablesVan* arrivedAt,
                                                                 VanOfferInfo::VanOfferTypes vanOffer,
                                                                 std::vector<const CatalogItemDefinition*> vanOffers) {
    // UITryPurchaseVanItem sets this when something is bought during the visit, and it is reported
    // once the counter has closed.
    m_vanOfferResult = false;
    Game& game = GameParent();
    Engine::Ref<ConsumablesVan> van(arrivedAt);
    // The turn begins one radius before the stop. With a stop at 30 and a radius of 3, the mower
    // turns once it is past 27 and so comes to rest near 30.
    co_await Engine::WaitUntil([mower] { return mower->Pos().x + mower->GetTurnRadius() > VAN_STOP_X; });
    // The van's counter takes the screen: an advert offer still unanswered lapses.
    if (UI* shown = UI::Get()) {
        shown->HideRewardedAdOffer();
        shown->HideRewardedInterstitialAdOffer();
    }
    // The panels were hidden without an answer, so their callbacks can no longer be relied on to
    // clear the flag, and SequenceWaitForAnswers would wait for ever.
    m_offerShowing = false;
    GameCamera* camera = Game::GetCamera();
    if (camera) game.StartRoutine(camera->SetMode(GameCamera::CameraMode::VAN, VAN_CAMERA_SECONDS));
    mower->TurnToward(Mower::MowerDirection::NORTH);
    co_await Engine::WaitUntil([mower] { return !mower->IsTurning(); });
    mower->StopForAdvertisingBanner();
    co_await Engine::WaitSeconds(VAN_ARRIVE_PAUSE);

    UI* ui = UI::Get();
    UIConsumablesVan* counter = ui ? ui->ConsumablesVan() : nullptr;
    OnboardingManager* onboarding = Game::Onboarding();
    // The van is held by reference because the waits above give it time to disappear.
    if (van) van->OnPlayerArrive();
    if (counter) {
        // The wares are set up before the introduction and before the panel is shown, so the
        // counter does not open empty.
        if (VanOfferInfo::IsConsumablesOffer(vanOffer))
            counter->SetUpConsumables(vanOffers, this);
        else
            counter->SetupSpecialOffer(vanOffers, this);
    }

    if (ui && onboarding) {
        // A list entry may be null, so it is tested before its class is read.
        const bool hasPart = std::any_of(vanOffers.begin(), vanOffers.end(), [](const CatalogItemDefinition* item) {
            return item && item->ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART;
        });
        co_await SequenceVanIntro(ui, onboarding, hasPart);
    }
    if (counter) counter->ShowPanel(true);
    // The note about a ware comes only after the keeper's introduction has been triggered, and
    // only until its own point has been triggered in turn.
    if (onboarding && onboarding->HasTriggered(OnboardingTriggers::VAN_SHOP_INTRO) &&
        !onboarding->HasTriggered(OnboardingTriggers::VAN_SHOP_ITEM)) {
        co_await Engine::WaitSeconds(VAN_TUTORIAL_PAUSE);
        if (ui && counter) co_await SequenceVanTutorial(ui, counter);
    }
    if (ui) {
        co_await Engine::WaitUntil(
            [ui] { return !ui->ConsumablesVanIntro() || !ui->ConsumablesVanIntro()->IntroPanelIsShowing(); });
        ui->ShowCash();
    }
    // The counter is captured as a reference, so the wait ends both when it is closed and when it
    // is destroyed.
    co_await Engine::WaitUntil(
        [counter = Engine::Ref<UIConsumablesVan>(counter)] { return !counter || !counter->IsShowing(); });
    if (ui) ui->HideCash();

    // Reported after the counter closes, when no further purchase can change the result of this
    // visit.
    AnalyticsExtensions::ReportVanOfferResult(Game::GetFeature<Tarn::AnalyticsFeature>(), vanOffer, m_vanOfferResult);
    if (camera) game.StartRoutine(camera->SetMode(GameCamera::CameraMode::TRACK, VAN_LEAVE_CAMERA_SECONDS));
    mower->StartMower();
    // The mower faces north at the van and has to turn east again to continue along the street.
    mower->TurnToward(Mower::MowerDirection::EAST);
}

// The keeper introduces herself on the first visit, and her special wares on the first visit with a part.
Engine::Routine GameStateLawnChange::SequenceVanIntro(UI* ui, OnboardingManager* onboarding, bool hasPart) {
    // At most one introduction plays per visit, and the general one goes first. If the very first
    // visit already has a part on offer, the special introduction waits for a later visit with a
    // part.
    const char* introPoint = nullptr;
    bool special = false;
    if (!onboarding->HasTriggered(OnboardingTriggers::VAN_SHOP_INTRO)) {
        introPoint = OnboardingTriggers::VAN_SHOP_INTRO;
    } else if (hasPart && !onboarding->HasTriggered(OnboardingTriggers::VAN_SHOP_SPECIAL_INTRO)) {
        introPoint = OnboardingTriggers::VAN_SHOP_SPECIAL_INTRO;
        special = true;
    }
    if (!introPoint) co_return;
    ui->LoadVanIntro();
    // Run by the interface root, so that destroying the introduction afterwards leaves no routine behind.
    Engine::RoutineHandle lines;
    if (UIVanIntro* intro = ui->ConsumablesVanIntro())
        lines = ui->StartRoutine(special ? intro->ShowIntroSpecialItem() : intro->ShowIntro());
    // The introduction must not be destroyed while its lines are still running, so their end is
    // awaited first.
    co_await Engine::WaitUntil([&lines] { return !lines.IsRunning(); });
    co_await Engine::WaitSeconds(VAN_INTRO_PAUSE);
    ui->DestroyVanIntro();
    // Acknowledged only at the end, so that an introduction broken off before this point is still
    // due at the next visit.
    onboarding->AcknowledgePoint(introPoint, true, true);
}

// The guided note that points at one of the counter's wares; the other wares stay still meanwhile.
Engine::Routine GameStateLawnChange::SequenceVanTutorial(UI* ui, UIConsumablesVan* counter) {
    UIOnboarding* overlay = ui->Onboarding();
    // Leaves before anything is switched off, so no early way out can leave the wares disabled or
    // the back key ignored.
    if (!overlay || !counter->GetTutorialItem()) co_return;
    counter->DisableOffersTutorial();
    ui->SetShouldIgnoreBackKey(true);
    // Waits only if the note really started; either way the wares and the back key are restored
    // below.
    if (overlay->DoSequence(OnboardingTriggers::VAN_SHOP_ITEM, counter->GetTutorialItem()))
        co_await Engine::WaitUntil([overlay] { return !overlay->IsShowing(); });
    counter->EnableOffersTutorial();
    ui->SetShouldIgnoreBackKey(false);
}

// Hands the purchase to the inventory's flow and gives the bought ware its immediate effect. The
// completion is called once with the outcome, before effects, save and report.
void GameStateLawnChange::UITryPurchaseVanItem(const CatalogItemDefinition& item,
                                               std::function<void(bool)> completion) {
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) {
        if (completion) completion(false);
        return;
    }
    // Copied as text, because the purchase may finish long after the reference to the item has
    // ceased to be valid.
    const std::string id = item.ItemId;
    // A part is reported by the slot it fills, the other wares by their own ids.
    const CatalogItemDefinition::CustomData* part =
        item.ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART ? item.GetCustomData() : nullptr;
    const std::string reported = part ? part->m_partId : id;
    inventory->DoPurchaseFlow(item, OfferModifiers::NONE,
                              [this, id, reported, completion = std::move(completion)](
                                  const InventoryLawnMower::PurchaseResult& result, const CatalogItemDefinition*) {
                                  if (!result.IsSuccessful()) {
                                      if (completion) completion(false);
                                      return;
                                  }
                                  if (completion) completion(true);
                                  Game* game = Game::Instance();
                                  Mower* mower = game ? game->GetMower() : nullptr;
                                  // These three wares do something visible at once; any other
                                  // purchase goes straight on to the save and the report.
                                  if (id == "mowbotBundle") {
                                      if (mower) mower->CreateMowBot();
                                  } else if (id == "critterlure") {
                                      if (mower && game)
                                          game->SpawnParticle("effectChunkClear", mower->GetObject().Position());
                                      Tarn::Sound::Play("critterLure");
                                  } else if (id == "nosBundle") {
                                      if (game) game->StartRoutine(SequencePurchaseNosEffect());
                                  }
                                  if (game) game->SaveGame(false);
                                  AnalyticsExtensions::ReportVanPurchase(Game::GetFeature<Tarn::AnalyticsFeature>(),
                                                                         reported);
                                  // Stays set even if a later purchase on the same visit fails,
                                  // since a failure leaves the callback before reaching this line.
                                  m_vanOfferResult = true;
                              });
}

// Plays the flames for NOS_EFFECT_SECONDS, frame by frame. Were the boost 1 second and the effect
// 3, the flames would burn boosted for the first second and unboosted for the other two.
Engine::Routine GameStateLawnChange::SequencePurchaseNosEffect() {
    Game* game = Game::Instance();
    Mower* mower = game ? game->GetMower() : nullptr;
    if (!mower) co_return;
    Tarn::Sound::Play("nosPurchase");
    auto flames = std::make_unique<NosFlames>(*mower);
    float t = 0.f;
    while (t < NOS_EFFECT_SECONDS) {
        flames->UpdateNos(t < NOS_BOOST_SECONDS, t);
        // Counts the scene's own delta time, so the effect follows the pace of the game.
        t += game->GetScene().Time().DeltaTime();
        co_await Engine::NextFrame{};
    }
    flames->DestroyNosFlames();
}

} // namespace Game
