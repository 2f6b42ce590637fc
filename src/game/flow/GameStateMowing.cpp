/*
 * Runs one lawn as a game state, with its longer stretches written as routines that go on beside
 * the regular update. OnEnter resets the session and starts the entry routine; UpdateState then
 * polls the level and calls EndLevel when it is complete, which books the result and, if the lawn
 * gives rewards, starts the routine that switches to the lawn-change state. Taps on critters and
 * hidden objects start routines of their own in between. The parts coordinate through shared
 * members: m_levelComplete shuts out taps and a second ending, m_currentStateSequence marks the
 * entry or found-critter routine as running, and m_blockNewTaps makes the end routine wait for a
 * prize.
 */
#include "game/flow/GameStateMowing.h"

#include "features/ads/AdProviderFeature.h"
#include "features/analytics/AnalyticsFeature.h"

#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Yard.h"
#include "game/profile/UIDialogCollection.h"
#include "game/screens/UI.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIInGame.h"
#include "game/world/Background.h"
#include "game/world/StreetDefinition.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/CritterLurePulse.h"
#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/HiddenObject.h"
#include "game/world/critters/LevelCritters.h"

#include "engine/base/Log.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Game {

namespace {
constexpr float LEVEL_FRAMING_SECONDS = 1.f;
// Matches LEVEL_FRAMING_SECONDS, so the backdrop goes just as the camera's move ends. Change the
// two together, or it vanishes while still in view.
constexpr float BACKGROUND_HIDE_DELAY = 1.f;
constexpr float HOME_FRAMING_SECONDS = 2.f;
/// The pause button waits until the lawn is under way.
constexpr float PAUSE_BUTTON_DELAY = 1.f;
constexpr float LURE_START_WAIT = 1.f;
constexpr float LURE_END_WAIT = 0.4f;
constexpr float MUSIC_FADE_SECONDS = 2.f;
constexpr float CHEST_BUILD_DELAY = 0.5f;
constexpr float ZOOM_BACK_SECONDS = 1.f;
constexpr float ZOOM_BACK_WAIT = 1.f;
constexpr float TOKEN_WAIT = 1.f;
/// How long the token counter stays up after counting a find.
constexpr float TOKEN_VIEWING_SECONDS = 2.f;

// The delay is handed on with the sound rather than waited for here, so a routine can schedule a
// cue and carry on.
void PlayCue(std::string_view group, float delay = 0.f) {
    Engine::PlayOptions options;
    options.delay = delay;
    if (Game* game = Game::Instance()) game->PlaySound(group, options);
}

void SpawnEffect(std::string_view name, Engine::Vec3 at, float scale) {
    if (CritterHost* host = CritterHost::Get()) host->SpawnParticle(name, at, scale);
}

// Routines poll this to wait for a dialog to close. A missing UI counts as no dialog, so such a
// wait ends instead of hanging.
bool IsDialogUp() {
    Tarn::TarnUI* ui = Game::TarnUI();
    return ui && ui->DialogManager().IsDialogUp();
}

// Splits finds in two for statistics, effects and sounds: every distribution other than RARE is
// treated as common.
bool IsRare(const CatalogItemDefinition& item) {
    return InventoryLawnMower::GetDistribution(item) == InventoryLawnMower::ItemDistribution::RARE;
}
} // namespace

// The tap blocks and the lured critter are cleared before the entry routine starts, because
// SequenceEnter sets m_luredCritter itself and a later reset could drop the critter it has just
// placed.
void GameStateMowing::OnEnter() {
    GameStateBase::OnEnter();
    InitSession();
    // The guided first lawn shows how far it has got too, but offers no pause.
    if (UI* ui = UI::Get()) ui->ShowInGame();
    m_blockCritterTaps = false;
    m_blockNewTaps = false;
    m_luredCritter = {};
    m_currentStateSequence = GameParent().StartRoutine(SequenceEnter());
}

// Needs the inventory and the mower to exist already, as both are used without a check; level,
// camera, adverts and offers may be absent and their steps are then skipped.
void GameStateMowing::InitSession() {
    m_startingCash = Game::Inventory()->GetCurrency("CH");
    m_consumables.Init(*Game::Inventory());
    m_propsDestroyed = 0;
    // A completion flag left over from an earlier lawn would make UpdateState return early and
    // keep this one from ever ending.
    m_levelReady = m_levelComplete = false;
    Game& game = GameParent();
    Mower* mower = game.GetMower();
    Level* level = game.GetLevel();
    // The guided first lawn keeps its music and shows no advert.
    if (game.GetPlayerData().numLevelsCompleted >= 1) {
        Tarn::Sound::PauseMusic(MUSIC_FADE_SECONDS);
        auto* ads = Game::GetFeature<Tarn::AdProviderFeature>();
        const OnboardingManager* onboarding = Game::Onboarding();
        if (ads && onboarding && onboarding->IsConditionMet(OnboardingTriggers::READY_FOR_INTERSTITIALS) &&
            ads->IsReadyToShow(Tarn::AdOfferTypes::BANNER))
            ads->ShowAd(Tarn::AdOfferTypes::BANNER);
    }
    mower->StartMower();
    const std::vector<TutorialYard>* tutorials = Game::TutorialYards();
    // Control is handed over at once only on an ordinary lawn. On a tutorial level, or with no
    // tutorial list, the mower's control state is left as it is. SequenceEnter may still take
    // control away again for a lure.
    if (tutorials && !tutorials->empty() && level && !level->IsTutorial())
        mower->SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
    // The handle is kept so that OnExit can stop a camera move still under way.
    if (GameCamera* camera = Game::GetCamera())
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::LEVEL, LEVEL_FRAMING_SECONDS));
    if (level) level->InitSession();
    // Whether this lawn is the day's first is settled when it starts, not when it ends after midnight.
    if (OfferManager* offers = Game::Offers()) {
        m_isDailyLawn = offers->DailyRewards().IsNewDay();
        offers->DailyRewards().InitSession();
    }
    // The callback captures nothing and looks the game and its backdrop up when it fires, since
    // EndLevel can replace the backdrop with a new one.
    m_backgroundHide = game.GetScene().Tweens().DelayedCall(game, BACKGROUND_HIDE_DELAY, [] {
        if (Game* root = Game::Instance())
            if (Background* background = root->GetBackground()) background->GetObject().SetActive(false);
    });
}

// The pending hide is cancelled first; otherwise a lawn left within its first second would get its
// backdrop back only for the delayed call to switch it off again.
void GameStateMowing::ShowBackground() {
    m_backgroundHide.Cancel();
    if (Background* background = GameParent().GetBackground()) background->GetObject().SetActive(true);
}

// Plays the lure's reveal if there is one, then opens the lawn for play. Without a lured critter
// it reaches the opening steps with no wait at all. While it runs, m_currentStateSequence keeps
// critter taps and the automatic pause away.
Engine::Routine GameStateMowing::SequenceEnter() {
    Game& game = GameParent();
    InventoryLawnMower* inventory = Game::Inventory();
    Level* level = game.GetLevel();
    LevelCritters* critters = level ? level->GetObject().GetComponent<LevelCritters>() : nullptr;
    const CritterHost* host = CritterHost::Get();
    const CollectionManager* collection = host ? host->Collection() : nullptr;
    const StreetManager* streets = Game::Streets();
    const StreetDefinition* street = streets ? streets->CurrentStreetDefinition() : nullptr;
    if (inventory && critters && collection && street && inventory->HasGadgetCritterLure()) {
        // The street number seeds the choice, so a lure used twice on one street picks alike.
        const int seed = street->GetLevelSeed(game.GetPlayerData().GetCurrentStreet());
        // Two steps can come up empty: no item suits the perches on this lawn, or the spawn yields
        // no critter. In both cases m_luredCritter stays unset, the reveal is skipped and the
        // gadget is not used up.
        if (const CatalogItemDefinition* item =
                collection->GetLuredCritterItem(*inventory, critters->GetAvailablePerchTypes(), seed))
            if (CritterBase* lured = critters->ApplyCritterLureSpawn(*item)) m_luredCritter = *lured;
    }
    // With the reveal lasting its 2.5 s, the player gets control about 3.9 s after the start: 1 s
    // of waiting, the reveal, then 0.4 s more.
    if (m_luredCritter) {
        Mower* mower = game.GetMower();
        mower->SetControlState(Mower::ControlStateType::NO_INPUT);
        co_await Engine::WaitSeconds(LURE_START_WAIT);
        mower->SetControlState(Mower::ControlStateType::PAUSED);
        PlayCue("critterLure");
        // A missing template or component costs only the show: the routine carries on and still
        // gives the mower back to the player.
        if (Engine::Object* pulse = Engine::Templates::Shared().Instantiate(game.GetScene(), LURE_PULSE_TEMPLATE)) {
            if (CritterLurePulse* reveal = pulse->GetComponent<CritterLurePulse>())
                co_await reveal->SequenceRevealCritter(m_luredCritter, LURE_REVEAL_SECONDS);
            else
                Engine::Log::Error(std::string("No lure pulse on ") + LURE_PULSE_TEMPLATE);
            pulse->Destroy();
        }
        co_await Engine::WaitSeconds(LURE_END_WAIT);
        // The mower is fetched anew because the pointer taken before the waits may no longer be
        // the game's current one. It also has to be started again after the pause.
        if (Mower* after = game.GetMower()) {
            after->SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
            after->StartMower();
        }
    }
    if (Mower* mower = game.GetMower()) m_consumables.EnterSequenceComplete(*mower);
    if (game.GetPlayerData().numLevelsCompleted > 0)
        game.GetScene().Tweens().DelayedCall(game, PAUSE_BUTTON_DELAY, [] {
            if (UI* ui = UI::Get()) ui->ShowPauseButton();
        });
    if (Mower* mower = game.GetMower()) mower->StartSession();
    // The routine is still executing here, so the handle is emptied by hand to let critter taps
    // through.
    m_currentStateSequence = {};
    co_return;
}

// A lawn left before its regular end also passes through here, so the backdrop and the banner are
// put right again even though the end sequence may have done so. Killing the camera routine keeps
// it from steering the view under the next state.
void GameStateMowing::OnExit() {
    ShowBackground();
    if (auto* ads = Game::GetFeature<Tarn::AdProviderFeature>()) ads->HideBannerAd();
    m_cameraRoutine.Kill();
}

// Goes through the panel's own pause handler, so the result is the same as a tap on the button.
// Hidden-object routines are not tracked in m_currentStateSequence; their dialogs are caught by
// IsDialogUp.
void GameStateMowing::OnReturnToApp() {
    if (m_levelComplete || m_currentStateSequence.IsRunning() || IsDialogUp()) return;
    UI* ui = UI::Get();
    UIInGame* panel = ui ? ui->InGame() : nullptr;
    if (panel && panel->IsShowing()) panel->OnTappedPause();
}

// The level is checked for completion before anything else is done with the mower, so no gate or
// consumable work happens on the update that ends the lawn. Afterwards only the base part keeps
// running.
void GameStateMowing::UpdateState(float unscaledDelta) {
    // Real time from entry, pauses and reward sequences included.
    GameStateBase::UpdateState(unscaledDelta);
    if (m_levelComplete) return;
    Game& game = GameParent();
    Level* level = game.GetLevel();
    Mower* mower = game.GetMower();
    if (!level || !mower) return;
    if (level->IsComplete()) {
        EndLevel();
        return;
    }
    Yard* yard = level->GetYard();
    // Once the mower is past the gate's height, the collision behind it is switched on so that it
    // cannot drive back out, and the same moment marks the level as ready.
    if (yard && !yard->IsBottomGateClosed() && mower->Pos().y > yard->GetGateHeight()) {
        yard->SetBottomCollisionActive(true);
        m_levelReady = true;
    }
    // Consumables run on scene time and only while the player steers an unpaused game, so shows
    // and pauses do not use them up, although the lawn's own clock keeps counting through both.
    if (InventoryLawnMower* inventory = Game::Inventory(); inventory && mower->IsPlayerInControl() && !game.IsPaused())
        m_consumables.UpdateTracking(game.GetScene().Time().DeltaTime(), *mower, *inventory);
}

// Maps the clamped efficiency linearly onto 0 to 1. For example, 83 gives (83 - 50) / 66 = 0.5,
// and anything from 116 upwards gives 1.
float GameStateMowing::CalculateRating(float efficiency) const {
    float e = std::clamp(efficiency, RATING_EFFICIENCY_MIN, RATING_EFFICIENCY_MAX);
    float rating = (e - RATING_EFFICIENCY_MIN) / (RATING_EFFICIENCY_MAX - RATING_EFFICIENCY_MIN);
    // The deduction comes after the clamp, so it can take the result below zero: efficiency 50
    // with one destroyed prop gives -0.2.
    return rating - RATING_PER_DESTROYED_PROP * static_cast<float>(m_propsDestroyed);
}

// Does all the bookkeeping in one call, without waiting, and only then starts the slow part. The
// level, the mower and the street manager must exist; UpdateState has checked the first two.
void GameStateMowing::EndLevel() {
    if (m_levelComplete) return;
    Game& game = GameParent();
    Mower& mower = *game.GetMower();
    Level& level = *game.GetLevel();
    if (InventoryLawnMower* inventory = Game::Inventory()) m_consumables.EndSession(*inventory);
    mower.OnLevelComplete();
    // Set before the rest of the bookkeeping so that a repeated call, or a tap arriving from now
    // on, is turned away.
    m_levelComplete = true;
    if (UI* ui = UI::Get()) {
        ui->HideCritterTutorial();
        ui->HideInGame();
    }
    PlayerData& player = game.GetPlayerData();
    StreetManager& streets = *Game::Streets();
    Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>();
    const StreetDefinition* street = streets.CurrentStreetDefinition();
    // Houses count from 0, so on a street of five yards this holds for house 4 alone. It has to be
    // tested before CompleteLevel moves the player on. Both counters grow by one per street until
    // a new discovery of the matching rarity resets its own.
    if (stats && street && street->GetNumYards() - 1 == player.currentHouse) {
        stats->AdjustStat(StatDefines::STREETS_SINCE_CRITTER, 1.f, true);
        stats->AdjustStat(StatDefines::STREETS_SINCE_RARE_CRITTER, 1.f, true);
    }
    const int cut = level.GetNumGrassCutByMower();
    // The floor of one millisecond keeps the division below from dividing by zero.
    const float time = std::max(m_stateTime, 1e-3f);
    // Only half of any extra mower speed is discounted. Cutting 6000 cells in 60 s gives 100 at
    // speed 1, but at speed 2 the divisor is 60 * 1.5 = 90 and the result about 66.7.
    const float efficiency = static_cast<float>(cut) / (time * (0.5f * mower.GetMowerSpeed() + 0.5f));
    AnalyticsExtensions::LevelComplete(Game::GetFeature<Tarn::AnalyticsFeature>(), player.numLevelsCompleted, time,
                                       efficiency);
    // Copied now because CompleteLevel advances the player's position, while the end sequence
    // still needs the yard just mowed.
    const int finishedHouse = player.currentHouse;
    // A new street may bring another theme's backdrop.
    const bool streetComplete = player.CompleteLevel(streets) == PlayerData::LevelCompleteEvent::STREET_COMPLETE;
    if (streetComplete) {
        // The new street's yard is built once the mower has driven there: its special chunk meshes meanwhile.
        game.MeshChunksAhead();
        game.CreateBackground();
    }
    level.OnEndLevel();
    // Counted outside the reward branch, so the first-ever lawn is included in this total but not
    // in the grass or fastest-lawn figures.
    if (stats) stats->AdjustStat(StatDefines::YARDS_TOTAL, 1.f, true);
    if (level.CanGiveRewards()) {
        if (OfferManager* offers = Game::Offers()) offers->DailyRewards().RegisterLawnMowed(m_isDailyLawn);
        if (stats) {
            stats->AdjustStat(StatDefines::GRASS_CUT, static_cast<float>(cut), true);
            // The first rewarded lawn has no record to beat, so its time is stored outright. After
            // that only a shorter one replaces it: with 70 s stored, 65 s is taken and 80 s is
            // not.
            if (!stats->HasStatPersistent(StatDefines::FASTEST_LAWN))
                stats->SetStat(StatDefines::FASTEST_LAWN, time, true);
            else
                stats->SetStatIfLower(StatDefines::FASTEST_LAWN, time, true);
        }
        const float rating = CalculateRating(efficiency);
        // Saved before the celebration starts, so closing the app during it does not cost the
        // player the finished lawn.
        game.SaveGame(true);
        game.StartRoutine(SequenceEndLevel(rating, streetComplete, finishedHouse));
    } else {
        // The first-ever lawn: the home sequence, still running, moves the game on.
        ShowBackground();
        mower.MoveToNextLawn();
        if (GameCamera* camera = Game::GetCamera())
            m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
    }
}

// Works from values copied in EndLevel, since the player data already points at the next lawn by
// the time this runs.
Engine::Routine GameStateMowing::SequenceEndLevel(float rating, bool streetComplete, int finishedHouse) {
    Game& game = GameParent();
    // The condition reads the member through this, so the state object has to outlive the routine.
    co_await Engine::WaitWhile([this] { return m_blockNewTaps; });
    if (auto* ads = Game::GetFeature<Tarn::AdProviderFeature>()) ads->HideBannerAd();
    if (Mower* mower = game.GetMower()) mower->MoveToNextLawn();
    // Finishing a street has already moved the plan on; the yard just mowed belongs to the one before.
    const StreetManager* streets = Game::Streets();
    // After house 4 of a five-yard street the current definition is already the next street's, so
    // yard 4 must be looked up in the previous one.
    const StreetDefinition* street =
        !streets ? nullptr : (streetComplete ? streets->PrevStreetDefinition() : streets->CurrentStreetDefinition());
    // The range test comes first because the index is used directly to fetch the yard.
    const bool picture = street && finishedHouse >= 0 && finishedHouse < street->GetNumYards() &&
                         street->GetYard(finishedHouse).IsPicture();
    UI* ui = UI::Get();
    const Tarn::LanguageLibrary& languages = Tarn::LanguageLibrary::Shared();
    const Tarn::LanguageLibrary::Language* language = languages.FindByCode(languages.CurrentLanguageCode());
    // The picture label is shown in English only. Other languages, and a language code that is not
    // found, get the ordinary praise with its rating. With no UI there is nothing to wait for and
    // the switch follows at once.
    if (ui && picture && language && language->name == ENGLISH_LANGUAGE)
        co_await ui->SequenceLawnPictureLabel(*street);
    else if (ui && game.GetLevel())
        co_await ui->SequenceGoodJob(game.GetLevel()->GetHousePos(), rating);
    // This handle is deliberately not stored in m_cameraRoutine: OnExit kills that one, and the
    // state switch right below would cut the camera's way home short.
    if (GameCamera* camera = Game::GetCamera())
        game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
    m_levelComplete = true;
    Game::State()->SwitchState(GameStateLawnChange::ID);
}

// The running-sequence test stops a second tap during any found-critter show, repeat finds
// included, whereas m_blockCritterTaps is raised for new discoveries only.
void GameStateMowing::TappedCritter(CritterBase& critter) {
    if (m_blockCritterTaps || m_levelComplete || m_currentStateSequence.IsRunning()) return;
    if (critter.GetObject().IsDestroyed()) {
        Engine::Log::Error("Critter got destroyed and then tapped. Shouldnt happen.");
        return;
    }
    AnalyticsExtensions::CritterTapped(Game::GetFeature<Tarn::AnalyticsFeature>(), critter.Id());
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) return;
    Game& game = GameParent();
    // A critter's object name is its catalogue item id.
    if (const CatalogItemDefinition* item = inventory->GetCatalogItemById(critter.Id())) {
        // Ownership must be read before the routine starts, because its first steps award the item
        // and every find would then look like a known one.
        const bool newDiscovery = inventory->GetOwnedItem(critter.Id()) == nullptr;
        Engine::Log::Info("Found critter " + critter.Id() + (newDiscovery ? " (new)" : ""));
        m_currentStateSequence = game.StartRoutine(SequenceFoundCritter(item, critter, newDiscovery));
    } else {
        Engine::Log::Error("Tapped critter has no associated item " + critter.Id());
    }
    // The lure is used up only when its own critter is tapped, so a player who leaves without
    // finding it keeps the gadget. The change is saved straight away.
    if (m_luredCritter.Get() == &critter) {
        inventory->ConsumeGadgetCritterLure();
        inventory->Save();
        PlayCue("critterLureCallback");
        m_luredCritter = {};
    }
    // Steering reads the pointer separately, so the press that hit the critter may also have begun
    // a drag; it is dropped here.
    if (Mower* mower = game.GetMower()) mower->CancelDrag();
}

// Handles two cases: a new species stops the lawn for a full show and its album page, a known one
// gets a short effect while mowing goes on. The award and its save come before the first wait, so
// an interrupted show does not lose the find. The critter is held by reference and tested again
// after each wait because it may be gone by then.
Engine::Routine GameStateMowing::SequenceFoundCritter(const CatalogItemDefinition* item,
                                                      Engine::Ref<CritterBase> critter, bool newDiscovery) {
    Game& game = GameParent();
    if (UI* ui = UI::Get()) ui->HideCritterTutorial();
    InventoryLawnMower& inventory = *Game::Inventory();
    OwnedItem* owned = inventory.AwardItem(*item, 1);
    const bool isRare = IsRare(*item);
    // Only the counter of the found rarity returns to zero; a rare find leaves the common one
    // counting, and the other way round.
    if (newDiscovery)
        if (Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>())
            stats->SetStat(isRare ? StatDefines::STREETS_SINCE_RARE_CRITTER : StatDefines::STREETS_SINCE_CRITTER, 0.f,
                           true);
    game.GetPlayerData().OnCritterSpotted();
    inventory.Save();
    GameCamera* camera = Game::GetCamera();
    if (newDiscovery) {
        // The show is not to be paused or backed out of halfway; the album page that ends it hears the back key.
        if (Tarn::TarnUI* root = Game::TarnUI()) root->SetShouldIgnoreBackKey(true);
        if (UI* ui = UI::Get()) ui->HidePauseButton();
        PlayCue("reward0");
        if (CritterBase* c = critter.Get()) c->Pause();
        // From here on the tap block, the paused mower, the zoom, the hidden pause button and the
        // ignored back key all rely on the closing steps below to be released. A new early return
        // in between would leave the lawn stuck.
        m_blockCritterTaps = true;
        if (Mower* mower = game.GetMower()) mower->PauseMowing(true);
        if (camera && critter) camera->SetLevelZoom(&critter->GetObject(), CRITTER_ZOOM_SECONDS);
        Tarn::Sound::PauseMusic(MUSIC_FADE_SECONDS);
        if (CritterBase* c = critter.Get()) {
            SpawnEffect(isRare ? "critterFoundRare" : "critterFound", c->GetObject().Position(), 1.f);
            c->DoDiscoveryFade(DISCOVERY_SECONDS, isRare);
        }
        // Starts half a second into the fade, which leaves two seconds of build-up before the
        // opening cue at 2.5 s.
        PlayCue("chestOpenBuild", CHEST_BUILD_DELAY);
        // Lasts as long as the colour fade started above, but in real time, so a changed time
        // scale does not stretch it.
        co_await Engine::WaitRealSeconds(DISCOVERY_SECONDS);
        PlayCue("chestOpen");
        if (CritterBase* c = critter.Get())
            SpawnEffect(isRare ? "critterSpottedRare" : "critterSpotted", c->GetObject().Position(),
                        SPOTTED_EFFECT_SCALE);
        PlayCue(isRare ? "bigReward" : "reward2");
        PlayCue("reward2");
    } else if (CritterBase* c = critter.Get()) {
        // A known critter is marked as spotted immediately in this branch, while a new one is
        // marked only after its album page has closed.
        const Engine::Vec3 at = c->GetObject().Position();
        if (isRare) {
            SpawnEffect("critterSpottedRare", at, SPOTTED_EFFECT_SCALE);
            PlayCue("bigReward");
        } else {
            SpawnEffect("critterSpotted", at, SPOTTED_EFFECT_SCALE);
            PlayCue("reward0");
            SpawnEffect("coinGet", at, 1.f);
        }
        c->SetSpotted();
    }
    // The flag is passed along because the item is owned by now in either case, so the inventory
    // alone could no longer tell the two apart.
    const int prize = inventory.GetPrizeForCritterDiscover(*item, newDiscovery);
    if (CritterBase* c = critter.Get()) c->SetOriginalColors();
    ShowFoundLabel(critter, *item, newDiscovery, prize);
    game.UpdateBalance(prize);
    if (UI* ui = UI::Get()) co_await ui->SequenceShowAndTallyCash(true, true);
    // A repeat find ends here. This exit bypasses the closing lines, so it empties the handle
    // itself; otherwise further taps could stay blocked.
    if (!newDiscovery) {
        m_currentStateSequence = {};
        co_return;
    }
    // The album page of its collection reveals the new species; the lawn waits until it is closed.
    if (Tarn::TarnUI* ui = Game::TarnUI()) {
        if (owned) UIDialogCollection::Show(ui->DialogManager(), owned->ItemId);
        ui->SetShouldIgnoreBackKey(false);
    }
    // If no page was opened, for instance because the award returned nothing, this wait ends at
    // once and the lawn resumes.
    co_await Engine::WaitWhile([] { return IsDialogUp(); });
    // A null target sends the camera back to its normal view. The wait below is equally long, so
    // mowing resumes only when the player sees the lawn again.
    if (camera) camera->SetLevelZoom(nullptr, ZOOM_BACK_SECONDS);
    co_await Engine::WaitSeconds(ZOOM_BACK_WAIT);
    if (Mower* mower = game.GetMower()) mower->PauseMowing(false);
    if (CritterBase* c = critter.Get()) c->SetSpotted();
    m_blockCritterTaps = false;
    if (UI* ui = UI::Get()) ui->ShowPauseButton();
    m_currentStateSequence = {};
}

// Purely visual: without a label, a camera or a living critter it does nothing, and the prize is
// paid all the same.
void GameStateMowing::ShowFoundLabel(const Engine::Ref<CritterBase>& critter, const CatalogItemDefinition& item,
                                     bool newDiscovery, int prize) {
    UI* ui = UI::Get();
    UIFoundCritter* label = ui ? ui->FoundCritter() : nullptr;
    const GameCamera* rig = Game::GetCamera();
    const Engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!label || !camera || !critter) return;
    // Turns a set's id into its localised name through the collection page. If there is no such
    // page, the id itself is shown.
    label->SetSetNames([](const std::string& set) {
        const CritterHost* host = CritterHost::Get();
        const CollectionManager* collection = host ? host->Collection() : nullptr;
        const CollectionManager::CollectionDefinition* page =
            collection ? collection->GetCollectionDefinition(set) : nullptr;
        return page ? Tarn::Localisation::Localise(page->SetName()) : set;
    });
    // Taken once, from where the critter stands at this moment.
    const Engine::Vec3 at = camera->WorldToViewportPoint(critter->GetObject().Position());
    label->SpottedCritter(Engine::Vec2(at), item, newDiscovery, prize);
}

// Only a prize refuses further taps, so several plain finds in quick succession are all accepted
// and their routines can overlap.
bool GameStateMowing::OnTappedHiddenObject(HiddenObject& object, float timingDelay) {
    (void)object;
    (void)timingDelay;
    if (m_levelComplete || m_blockNewTaps) return false;
    GameParent().GetPlayerData().OnHiddenObjectSpotted();
    GameParent().StartRoutine(CoTappedHiddenObject());
    return true;
}

// FoundHiddenObject decides which way this goes: a returned item means the prize dialogs, null
// means a token for the counter. Both ways end in the check for a finished event.
Engine::Routine GameStateMowing::CoTappedHiddenObject() {
    CritterHost* host = CritterHost::Get();
    InventoryLawnMower* inventory = Game::Inventory();
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!host || !inventory) co_return;
    using Variation = UIDialogEventHiddenObject::Variation;
    auto show = [ui](Variation variation, Tarn::UIDialogManager::ResultAction action) {
        if (ui)
            UIDialogEventHiddenObject::ShowDialogEventHiddenObject(ui->DialogManager(), std::move(action), variation);
    };
    // Captures nothing and looks the game up when called, because the event-complete dialog is not
    // waited for and closes after this routine has ended.
    auto unpause = [](Tarn::DialogResult) {
        if (Game* game = Game::Instance()) game->SetGamePaused(false);
    };
    Game& game = GameParent();
    OwnedItem* prize = EventDefinesHiddenObject::FoundHiddenObject(*host, *inventory);
    if (prize) {
        // The prize holds further taps and the end of the lawn while it is shown.
        m_blockNewTaps = true;
        inventory->Save();
        game.SetGamePaused(true);
        // The empty action keeps the game paused between the note and the prize card; closing the
        // card unpauses it, or the else branch does when the prize has no catalogue item.
        show(Variation::EVENT_PRIZE, [](Tarn::DialogResult) {});
        co_await Engine::WaitWhile([] { return IsDialogUp(); });
        // Then the prize itself, on its card; the lawn goes on once that is closed.
        if (const CatalogItemDefinition* item = prize->CatalogItem()) {
            UIDialogItemOffer::Show(item, OfferModifiers::NONE, UIDialogItemOffer::Variations::REWARD_NO_EQUIP, nullptr,
                                    unpause, true);
            co_await Engine::WaitWhile([] { return IsDialogUp(); });
        } else {
            game.SetGamePaused(false);
        }
    } else {
        co_await Engine::WaitSeconds(TOKEN_WAIT);
        // A count of exactly 1 is the first token, which brings an explanation before the counter;
        // with 2 or more the counter follows directly.
        if (host->GetStat(EventDefinesHiddenObject::EVENT_TOKEN_COUNT) == 1.f) {
            game.SetGamePaused(true);
            show(Variation::EVENT_FIRST_ITEM, unpause);
            co_await Engine::WaitWhile([] { return IsDialogUp(); });
        }
        if (UI* shown = UI::Get())
            co_await shown->SequenceShowAndTallyHiddenObjects(true, true, 0, TOKEN_VIEWING_SECONDS);
    }
    const auto status = EventDefinesHiddenObject::GetRewardStatus(
        *inventory, host->GetStat(EventDefinesHiddenObject::EVENT_ITEM_COUNT_OFFSET));
    // An event with no items would otherwise pass as complete, since 0 unlocked of 0 satisfies the
    // second test.
    if (status.totalItemsThisEvent > 0 && status.itemsUnlockedThisEvent >= status.totalItemsThisEvent) {
        game.SetGamePaused(true);
        show(Variation::EVENT_COMPLETE, unpause);
    }
    // Only the prize held taps: a plain shell's count, still running, must not free a prize's note shown since.
    if (prize) m_blockNewTaps = false;
}

} // namespace Game
