/*
 * Moves the player between screens and keeps the links to the panels involved. Init starts the
 * framework root and then the linked panels, passing over links that are empty. A hand-over hides
 * the screen being left, takes the seconds its HidePanel returns and shows the next screen from a
 * delayed call, so a method such as ShowShop is the second half of HomeToShop. The hand-overs
 * share the coin and token counters. The tutorial, options screen and van introduction are made
 * from templates when needed and destroyed afterwards.
 */
#include "game/screens/UI.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "game/economy/InventoryBase.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Yard.h"
#include "game/screens/UICashTally.h"
#include "game/screens/UICrossPromo.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIInGame.h"
#include "game/screens/UIOnboarding.h"
#include "game/screens/UIStreetProg.h"
#include "game/screens/UITutorial.h"
#include "game/screens/equip/UIEquip.h"
#include "game/ui/common/UICritterTutorial.h"
#include "game/ui/common/UIPanel.h"
#include "game/ui/common/UITransitionClock.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

namespace Game {

using Tarn::Logging;

namespace {

/// Both counters hand their hide back as this.
constexpr float PANEL_SECONDS = UIPanel::TRANSITION_TIME;
// Both are indexes into m_addresses, so the list needs at least two entries before the labels are
// used.
constexpr int CURRENT_ADDRESS = 1;
constexpr int PREVIOUS_ADDRESS = 0;
/// The tutorial goes behind the canvas's last two children (the flash and the onboarding overlay).
constexpr size_t CHILDREN_IN_FRONT_OF_TUTORIAL = 3;

} // namespace

// The cast doubles as a check: no root and a root of another class both come out as null, so
// callers must test the result.
UI* UI::Get() {
    return dynamic_cast<UI*>(Tarn::GameTarn::TarnUI());
}

// The base class visits its own fields first. The quoted names are what the visitor receives, so
// renaming a C++ member leaves them as they were, and changing a string changes the key.
void UI::Fields(Engine::FieldVisitor& v) {
    TarnUI::Fields(v);
    Engine::LinkRef(v, "m_home", m_home);
    Engine::LinkRef(v, "m_inGame", m_inGame);
    Engine::LinkRef(v, "m_streetProg", m_streetProg);
    Engine::LinkRef(v, "m_onboarding", m_onboarding);
    Engine::LinkRef(v, "m_cashTally", m_cashTally);
    Engine::LinkRef(v, "m_houseBubble", m_houseBubble);
    Engine::LinkRef(v, "m_foundCritter", m_foundCritter);
    Engine::LinkRef(v, "m_levelAdmire", m_levelAdmire);
    Engine::LinkRef(v, "m_letter", m_letter);
    Engine::LinkRef(v, "m_screenFlash", m_screenFlash);
    Engine::LinkRefs(v, "m_addresses", m_addresses);
    // Post-lawn sequences
    Engine::LinkRef(v, "m_pictureLabel", m_pictureLabel);
    Engine::LinkRef(v, "m_pictureLabelTitle", m_pictureLabelTitle);
    Engine::LinkRef(v, "m_pictureLabelDescription", m_pictureLabelDescription);
    Engine::LinkRef(v, "m_membershipCardHolder", m_membershipCardHolder);
    // The name of a template rather than a link to an object in the scene, so it goes through
    // Field.
    v.Field("m_membershipCardTemplate", m_membershipCardTemplate);
    // ---- Shop and advert offers ----
    Engine::LinkRef(v, "m_shop", m_shop);
    Engine::LinkRef(v, "m_rewardedAd", m_rewardedAd);
    Engine::LinkRef(v, "m_rewardedInterstitial", m_rewardedInterstitial);
    // Equip screen
    Engine::LinkRef(v, "m_equip", m_equip);
    v.Field("m_setIcons", m_setIcons);
    // The token counter
    Engine::LinkRef(v, "m_hiddenObjectTally", m_hiddenObjectTally);
    Engine::LinkRef(v, "m_chestOpen", m_chestOpen);
}

// Panel links are tested before use, so a root that lacks some panels still starts. The order
// matters where one panel is placed by another.
void UI::Init() {
    // The clock counts in this run's unscaled time; a root made again in the same process starts it over.
    UITransitionClock::Reset();
    TarnUI::Init();
    InitShopAndOffers();
    if (UIEquip* equip = m_equip.Get()) equip->Init();
    // Later panels rely on earlier ones: the home screen places the street sign under its title.
    if (UIHome* home = m_home.Get()) home->Init();
    InitProfile();
    if (UIStreetProg* sign = m_streetProg.Get()) sign->Init();
    if (UIFoundCritter* found = m_foundCritter.Get()) found->Init();
    // The counter gets a function instead of a number, so it can ask for the balance when it needs
    // it. Without an inventory the answer is 0.
    if (UICashTally* cash = m_cashTally.Get())
        cash->Init([] {
            InventoryLawnMower* inventory = Game::Inventory();
            return inventory ? static_cast<int>(inventory->TotalCash()) : 0;
        });
    InitHiddenObjectTally();
    if (UILetter* letter = m_letter.Get()) {
        letter->Init();
        letter->GetObject().SetActive(false);
    }
    if (UIHouseBubble* bubble = m_houseBubble.Get()) bubble->Init();
    if (UIChestOpen* chestOpen = m_chestOpen.Get()) chestOpen->Init();
    if (UILevelAdmire* admire = m_levelAdmire.Get()) admire->Hide();
    if (UIInGame* inGame = m_inGame.Get()) inGame->Init();
    if (UIOnboarding* onboarding = m_onboarding.Get()) onboarding->Init();
    if (Engine::UIImage* flash = m_screenFlash.Get()) flash->GetObject().SetActive(false);
    // The labels stay off until UpdateAddress has a game and a street list to take a name from.
    for (auto& address : m_addresses)
        if (address) address->GetObject().SetActive(false);
    // The van.
    InitConsumablesVan();
    // Post-lawn sequences
    if (Engine::Object* label = m_pictureLabel.Get()) label->SetActive(false);
    if (Engine::Object* holder = m_membershipCardHolder.Get()) holder->SetActive(false);
}

// The timer is not stopped at 0 and keeps falling between hand-overs. AddTransitionTime takes the
// larger value, so the negative rest does not shorten the next wait: at -3, a call for 0.5 gives
// 0.5.
void UI::UpdateUI() {
    TarnUI::UpdateUI();
    m_transitionTimer -= GetScene().Time().DeltaTime();
}

// Flattens the root to zero width instead of switching it off, so its object stays active. A width
// other than 0 becomes 0, and 0 becomes 1.
void UI::ToggleHideUi() {
    Engine::Vec3 scale = GetObject().LocalScale();
    scale.x = scale.x == 0.f ? 1.f : 0.f;
    GetObject().SetLocalScale(scale);
}

// ---- Screens ----

void UI::ShowHome() {
    ShowCash();
    ShowHiddenObjects();
    // Clears the mark of an earlier lawn, so LevelCompleteSequenceDone is false again once the
    // player is home.
    m_levelCompleteSequenceDone = false;
    UIHome* home = m_home.Get();
    Game* game = Game::Instance();
    // The panel's ShowHome is a routine and runs on the Game object. Without a game it is not
    // started, although the counters above have already been asked to show.
    if (home && game) game->StartRoutine(home->ShowHome(false));
}

// Unlike the hand-overs, this drops the time that HidePanel returns and schedules no next screen;
// that is left to the caller.
void UI::HideHome() {
    if (UIHome* home = m_home.Get()) home->HidePanel(true);
    if (UICashTally* cash = m_cashTally.Get()) cash->HidePanel(true);
    HideHiddenObjects();
}

// The screen is made anew for each visit and destroyed in OptionsToHome, which is why its Init
// runs here and not in UI::Init.
void UI::ShowOptions() {
    Engine::Templates& templates = Engine::Templates::Shared();
    if (templates.Exists(OPTIONS_RESOURCE)) m_options = AddPanelObject(OPTIONS_RESOURCE);
    if (Engine::Object* options = m_options.Get()) {
        // As first child it lies behind its siblings.
        options->SetSiblingIndex(0);
        if (UIPanel* panel = options->GetComponent<UIPanel>()) {
            panel->Init();
            panel->ShowPanel(true);
        }
    } else {
        // Without the screen there would be nothing to come back from.
        Logging::LogError(std::string("UI: no options screen at ") + OPTIONS_RESOURCE);
        // The home state gets the first say, so that state and screen stay in step. Only when it
        // is not the current state does the root show home by itself.
        auto* machine = Game::State();
        if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr)
            home->OptionsToHome();
        else
            ShowHome();
    }
    if (Game* game = Game::Instance()) game->DoGameEventChangeScreen("options");
}

void UI::ShowCash() {
    if (UICashTally* cash = m_cashTally.Get()) cash->UpdateAndShow();
}

void UI::HideCash() {
    if (UICashTally* cash = m_cashTally.Get()) cash->HidePanel(true);
}

// With no counter onComplete is not called, so a caller must not rely on it alone to go on.
void UI::TallyCash(std::function<void()> onComplete) {
    if (UICashTally* cash = m_cashTally.Get()) cash->TallyCash(std::move(onComplete));
}

void UI::ShowInGame() {
    if (UIInGame* inGame = m_inGame.Get()) inGame->ShowPanel(true);
}

void UI::HideInGame() {
    if (UIInGame* inGame = m_inGame.Get()) inGame->SetDisabled();
}

void UI::ShowPauseButton() {
    if (UIInGame* inGame = m_inGame.Get()) inGame->ShowPauseButton();
}

void UI::HidePauseButton() {
    if (UIInGame* inGame = m_inGame.Get()) inGame->HidePauseButton();
}

// Sign, game and current street must all exist, or the sign keeps what it had. A missing home
// screen does not stop the set-up; the title position is then 0.
void UI::SetupStreetProg() {
    UIStreetProg* sign = m_streetProg.Get();
    Game* game = Game::Instance();
    const StreetDefinition* street = Game::Streets() ? Game::Streets()->CurrentStreetDefinition() : nullptr;
    if (!sign || !game || !street) return;
    UIHome* home = m_home.Get();
    sign->Setup(*street, game->GetPlayerData().currentHouse, home ? home->GetTitlePos() : 0.f);
}

void UI::ShowNewStreetProg() {
    SetupStreetProg();
    UIStreetProg* sign = m_streetProg.Get();
    if (!sign) return;
    // ShowPanel returns the length of the sign's entry, and the shine waits for it. The Ref is
    // tested when the call fires, since the sign may be gone by then.
    const float d = sign->ShowPanel(false);
    Engine::Ref<UIStreetProg> ref(sign);
    Tweens().DelayedCall(*this, d, [ref] {
        if (ref) ref->DoShine();
    });
}

// Copies the current label into the previous one before UpdateAddress overwrites it; in the other
// order both would show the new name. With the current label at x 10 and a shift of -50 in x, the
// previous label goes to x -40. A shift without both labels falls through to the hard cut.
void UI::InitNewYard(std::optional<Engine::Vec3> worldShift) {
    if (worldShift && m_addresses.size() > CURRENT_ADDRESS && m_addresses[PREVIOUS_ADDRESS] &&
        m_addresses[CURRENT_ADDRESS]) {
        Engine::UIText& previous = *m_addresses[PREVIOUS_ADDRESS];
        Engine::UIText& current = *m_addresses[CURRENT_ADDRESS];
        previous.SetText(current.Text());
        previous.SetColor(current.GetColor());
        previous.GetObject().SetPosition(current.GetObject().Position() + *worldShift);
        UpdateAddress(false);
        return;
    }
    UpdateAddress(true);
}

// The previous label is switched before the other tests, so a hard cut hides it even when there is
// no game or street list to name the new yard.
void UI::UpdateAddress(bool hardCut) {
    if (m_addresses.size() <= CURRENT_ADDRESS) return;
    Game* game = Game::Instance();
    Engine::UIText* current = m_addresses[CURRENT_ADDRESS].Get();
    if (Engine::UIText* previous = m_addresses[PREVIOUS_ADDRESS].Get()) previous->GetObject().SetActive(!hardCut);
    if (!game || !current || !Game::Streets()) return;
    current->GetObject().SetActive(true);
    current->SetText(Game::Streets()->GetCurrentStreetName(game->GetPlayerData().currentHouse));
    if (const StreetDefinition* street = Game::Streets()->CurrentStreetDefinition())
        current->SetColor(street->SignColor());
    // Without a level or yard the label stays where it was, though its text is already the new
    // one.
    const Level* level = game->GetLevel();
    if (const Yard* yard = level ? level->GetYard() : nullptr)
        current->GetObject().SetPosition(yard->GetAddressPosition());
}

// Leaves the screen white until something fades it. DoScreenFlash does so and switches the object
// off at the end.
void UI::ShowWhiteScreen() {
    Engine::UIImage* flash = m_screenFlash.Get();
    if (!flash) return;
    flash->GetObject().SetActive(true);
    flash->SetEnabled(true);
    flash->SetColor(Engine::Colors::WHITE);
}

// One flash at a time: a call made while one runs is dropped. With fadeTime 0.6 and delay 0.4 the
// screen stays white for 0.4 s, then fades, and the object goes off at 1.0 s. The tween is
// unscaled, so a slowed or stopped game time does not hold it up.
void UI::DoScreenFlash(float fadeTime, float delay) {
    Engine::UIImage* flash = m_screenFlash.Get();
    if (!flash || m_flashRunning) return;
    m_flashRunning = true;
    ShowWhiteScreen();
    Engine::Ref<Engine::UIImage> ref(flash);
    Tweens()
        .Value(*flash, 1.f, 0.f, fadeTime,
               [ref](float alpha) {
                   if (ref) ref->SetAlpha(alpha);
               })
        .Delay(delay)
        .Unscaled()
        .OnComplete([this, ref] {
            // Without this reset every later call would return at the guard above.
            m_flashRunning = false;
            if (ref) ref->GetObject().SetActive(false);
        });
}

// The object goes off when the tween ends, 2 + 0.5 = 2.5 s after the call. The Ref covers a bubble
// destroyed in the meantime.
void UI::HideBubble() {
    UIHouseBubble* bubble = m_houseBubble.Get();
    if (!bubble) return;
    Engine::Ref<UIHouseBubble> ref(bubble);
    Tweens()
        .Scale(bubble->GetObject(), 1.f, BUBBLE_HIDE_SECONDS)
        .Delay(BUBBLE_HIDE_DELAY)
        .Ease(Engine::Ease::InBack)
        .OnComplete([ref] {
            if (ref) ref->GetObject().SetActive(false);
        });
}

std::string UI::GetSpriteForCurrency(const std::string& currencyCode) {
    return currencyCode == InventoryBase::CURRENCY_SOFT ? COIN_SPRITE : std::string();
}

// ---- Hand-overs ----

void UI::HomeToOptions() {
    if (UICashTally* cash = m_cashTally.Get()) cash->HidePanel(true);
    HideHiddenObjects();
    // The standard panel time stands in when there is no home panel, so the next screen still
    // comes after a pause. The other hand-overs use the same fallback.
    float d = PANEL_SECONDS;
    if (UIHome* home = m_home.Get()) d = home->HidePanel(true);
    Tweens().DelayedCall(*this, d, [this] { ShowOptions(); });
}

// The screen is destroyed only after its hide has had time to play. The link is read again inside
// the call, because the object may be gone by then. With no panel the wait is 0.
void UI::OptionsToHome() {
    Engine::Object* options = m_options.Get();
    UIPanel* panel = options ? options->GetComponent<UIPanel>() : nullptr;
    const float d = panel ? panel->HidePanel(true) : 0.f;
    Tweens().DelayedCall(*this, d, [this] {
        if (Engine::Object* o = m_options.Get()) o->Destroy();
        m_options = {};
        ShowHome();
    });
}

// ---- Options and cross-promotion ----

void UI::ShowCrossPromo(CrossPromoBillboard::GAME_TYPE gameType) {
    // The panel is built once and kept, so Init runs only then. SetupPanel runs on each call,
    // which gives a reused panel its new game type. After a failed build the link stays empty and
    // the next call tries again.
    if (!m_crossPromo) {
        m_crossPromo = AddPanel<UICrossPromo>(CROSS_PROMO_RESOURCE);
        if (!m_crossPromo) {
            Logging::LogError(std::string("UI: no cross-promotion panel at ") + CROSS_PROMO_RESOURCE);
            return;
        }
        m_crossPromo->Init();
    }
    m_crossPromo->SetupPanel(gameType);
    m_crossPromo->ShowPanel(true);
}

void UI::HideCrossPromo() {
    if (UICrossPromo* panel = m_crossPromo.Get()) panel->HidePanel(true);
}

bool UI::IsShowingCrossPromo() const {
    const UICrossPromo* panel = m_crossPromo.Get();
    return panel && panel->IsShowing();
}

// ---- Equip screen ----

UIEquip* UI::EquipPanel() const {
    return m_equip.Get();
}

// Compares only the part after the last slash but returns the whole entry. For the set "garden"
// the wanted name is "icon_garden", so "sprites/icon_garden" matches from index 8 on and comes
// back in full. Case counts, and the first match wins.
std::string UI::GetSetIcon(const std::string& setName) const {
    const std::string wanted = SET_ICON_PREFIX + setName;
    for (const std::string& icon : m_setIcons) {
        const size_t slash = icon.rfind('/');
        if ((slash == std::string::npos ? icon : icon.substr(slash + 1)) == wanted) return icon;
    }
    Tarn::Logging::LogError("Couldn't find set icon: " + setName);
    return {};
}

// An equip panel that is itself active but has a switched-off parent counts as not up.
bool UI::IsEquipScreenUp() const {
    const UIEquip* equip = m_equip.Get();
    return equip && equip->GetObject().IsActiveInHierarchy();
}

void UI::ShowEquip() {
    if (UIEquip* equip = m_equip.Get()) equip->ShowPanel(false);
    if (Game* game = Game::Instance()) game->DoGameEventChangeScreen("equip");
}

void UI::HomeToEquip() {
    if (UICashTally* cash = m_cashTally.Get()) cash->HidePanel(true);
    HideHiddenObjects();
    float d = PANEL_SECONDS;
    if (UIHome* home = m_home.Get()) d = home->HidePanel(true);
    // The timer gets the same length as the delay below, so IsTransitioning covers the gap between
    // the screens. If the hide takes 0.3 s, both are 0.6 s.
    AddTransitionTime(2.f * d);
    Tweens().DelayedCall(*this, 2.f * d, [this] { ShowEquip(); });
    // The sound's delay runs from the start of the hand-over, not from the moment the equip screen
    // appears.
    Tweens().DelayedCall(*this, PANEL_SECONDS, [] { Tarn::Sound::Play(UIEquip::OPEN_SOUND); });
}

void UI::EquipToHome() {
    UIEquip* equip = m_equip.Get();
    const float d = equip ? equip->HidePanel(true) : PANEL_SECONDS;
    AddTransitionTime(2.f * d);
    Tweens().DelayedCall(*this, 2.f * d, [this] { ShowHome(); });
}

// ---- End of equip screen ----

bool UI::IsTransitioning() const {
    // Either source is enough: the root's own countdown, or the clock shared by the panels, which
    // is read against unscaled time.
    return m_transitionTimer > 0.f || UITransitionClock::IsTransitioning(GetScene().Time().UnscaledTime());
}

// Keeps the longer wait and does not add them up: with 0.8 s left, a call for 0.5 leaves 0.8 and a
// call for 1.0 gives 1.0.
void UI::AddTransitionTime(float time) {
    m_transitionTimer = std::max(m_transitionTimer, time);
}

// ---- Profile ----

void UI::InitProfile() {
    // A book made earlier is kept and only gets its Init again. A template without the UIProfile
    // component is destroyed at once, and the empty link then sends ShowProfile to its fallback.
    if (!m_profile) {
        Engine::Object* object = AddPanelObject(PROFILE_RESOURCE);
        UIProfile* profile = object ? object->GetComponent<UIProfile>() : nullptr;
        if (!profile) {
            if (object) object->Destroy();
            return;
        }
        m_profile = profile;
        // Over the home screen and the street sign, under the coin counter, letters and overlays.
        if (UIHome* home = m_home.Get()) object->SetSiblingIndex(home->GetObject().SiblingIndex() + 1);
    }
    m_profile->Init();
}

void UI::ShowProfile() {
    if (UIProfile* profile = m_profile.Get()) {
        profile->ShowPanel(true);
    } else {
        // Without the book there would be nothing to come back from.
        Logging::LogError(std::string("UI: no profile book at ") + PROFILE_RESOURCE);
        auto* machine = Game::State();
        if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr)
            home->ProfileToHome();
        else
            ShowHome();
    }
    if (Game* game = Game::Instance()) game->DoGameEventChangeScreen("profile");
}

void UI::HomeToProfile() {
    if (UICashTally* cash = m_cashTally.Get()) cash->HidePanel(true);
    HideHiddenObjects();
    float d = PANEL_SECONDS;
    if (UIHome* home = m_home.Get()) d = home->HidePanel(true);
    Tweens().DelayedCall(*this, d, [this] { ShowProfile(); });
}

void UI::ProfileToHome() {
    UIProfile* profile = m_profile.Get();
    // A book that is not showing is not hidden again, and home follows with no wait.
    const float d = profile && profile->IsShowing() ? profile->HidePanel(true) : 0.f;
    Tweens().DelayedCall(*this, d, [this] { ShowHome(); });
}

// ---- The first lawn ----

void UI::InitTutorial() {
    if (m_tutorial) return;
    Engine::Object* canvas = ScreenCanvas();
    if (!canvas || !Engine::Templates::Shared().Exists(TUTORIAL_RESOURCE)) return;
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), TUTORIAL_RESOURCE, canvas);
    UITutorial* tutorial = object ? object->GetComponent<UITutorial>() : nullptr;
    if (!tutorial) {
        if (object) object->Destroy();
        return;
    }
    m_tutorial = tutorial;
    tutorial->Init();
    // Counted after the tutorial has joined the canvas, so the 3 includes the tutorial itself.
    // With 10 children it goes to index 7 and leaves indexes 8 and 9 in front. With 3 or fewer it
    // goes to 0.
    const size_t children = canvas->Children().size();
    object->SetSiblingIndex(children > CHILDREN_IN_FRONT_OF_TUTORIAL ? children - CHILDREN_IN_FRONT_OF_TUTORIAL : 0);
}

void UI::FinishTutorial() {
    if (UITutorial* tutorial = m_tutorial.Get()) tutorial->GetObject().Destroy();
    // Emptied at once, so InitTutorial can build a new tutorial whatever becomes of the old
    // object.
    m_tutorial = {};
}

// With no tutorial the routine ends without waiting, and a sequence that awaits it moves straight
// on. The choice and step routines below do the same.
Engine::Routine UI::ShowTutorialIntro() {
    if (UITutorial* tutorial = m_tutorial.Get()) co_await tutorial->ShowTutorialIntro();
}

void UI::FadeOutIntro() {
    if (UITutorial* tutorial = m_tutorial.Get()) tutorial->FadeOutIntro();
}

Engine::Routine UI::ShowTutorialChoice() {
    if (UITutorial* tutorial = m_tutorial.Get()) co_await tutorial->ShowTutorialChoice();
}

void UI::ShowTutorialLetsGo() {
    if (UITutorial* tutorial = m_tutorial.Get()) tutorial->ShowLetsGo();
}

Engine::Routine UI::ShowTutorialStep(const TutorialYard& yard, int step) {
    if (UITutorial* tutorial = m_tutorial.Get()) co_await tutorial->ShowAndWaitForStep(yard, step);
}

void UI::OnTutorialTrigger() {
    if (UITutorial* tutorial = m_tutorial.Get()) tutorial->OnTouchedTrigger();
}

void UI::ShowCritterTutorial(Engine::Object& critter) {
    // One pointer at a time: a call for a second critter leaves the first target in place until
    // HideCritterTutorial.
    if (m_critterTutorial) return;
    Engine::Object* canvas = ScreenCanvas();
    UIInGame* inGame = m_inGame.Get();
    if (!canvas || !inGame || !Engine::Templates::Shared().Exists(CRITTER_TUTORIAL_RESOURCE)) return;
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), CRITTER_TUTORIAL_RESOURCE, canvas);
    if (!object) return;
    // Made on the canvas and then moved into the in-game panel, so it is shown and hidden with
    // that panel. Index 1 puts it just above the panel's first child.
    object->SetParent(&inGame->GetObject(), false);
    object->SetSiblingIndex(1);
    // Kept as a plain object, so HideCritterTutorial can remove it even if the template has no
    // UICritterTutorial component.
    m_critterTutorial = object;
    if (UICritterTutorial* pointer = object->GetComponent<UICritterTutorial>()) pointer->SetTarget(&critter);
}

void UI::HideCritterTutorial() {
    if (Engine::Object* pointer = m_critterTutorial.Get()) pointer->Destroy();
    m_critterTutorial = {};
}

// ---- Shop and advert offers ----

void UI::InitShopAndOffers() {
    if (UIShop* shop = m_shop.Get()) shop->Init();
    if (UIRewardedAd* offer = m_rewardedAd.Get()) offer->Init();
    if (UIRewardedInterstitialAd* offer = m_rewardedInterstitial.Get()) offer->Init();
}

void UI::ShowShop() {
    ReturnToShop();
    if (Game* game = Game::Instance()) game->DoGameEventChangeScreen("shop");
}

void UI::ReturnToShop() {
    ShowCash();
    if (UIShop* shop = m_shop.Get()) shop->ShowPanel(true);
}

void UI::HideShop() {
    if (UIShop* shop = m_shop.Get()) shop->HidePanel(true);
}

void UI::HomeToShop() {
    // The coin counter stays up: the shop is where coins matter.
    float d = PANEL_SECONDS;
    if (UIHome* home = m_home.Get()) d = home->HidePanel(true);
    Tweens().DelayedCall(*this, d, [this] { ShowShop(); });
}

void UI::ShopToHome() {
    float d = PANEL_SECONDS;
    if (UIShop* shop = m_shop.Get()) d = shop->HidePanel(true);
    Tweens().DelayedCall(*this, d, [this] { ShowHome(); });
}

void UI::ShopToEquip() {
    if (UICashTally* cash = m_cashTally.Get()) cash->HidePanel(true);
    HideHiddenObjects();
    float d = PANEL_SECONDS;
    if (UIShop* shop = m_shop.Get()) d = shop->HidePanel(true);
    // Waits twice the hide time, as HomeToEquip does; the way back in EquipToShop waits it once.
    Tweens().DelayedCall(*this, 2.f * d, [this] { ShowEquip(); });
}

void UI::EquipToShop() {
    UIEquip* equip = m_equip.Get();
    const float d = equip ? equip->HidePanel(true) : PANEL_SECONDS;
    Tweens().DelayedCall(*this, d, [this] { ShowShop(); });
}

// ---- The hidden-object event's token counter ----

void UI::InitHiddenObjectTally() {
    UIHiddenObjectTally* tally = m_hiddenObjectTally.Get();
    if (!tally) return;
    // The object is active while Init runs. SetDisabled then puts the counter out of use until the
    // event's methods below bring it up.
    tally->GetObject().SetActive(true);
    tally->Init([] {
        const Game* game = Game::Instance();
        return game ? static_cast<int>(game->GetStat(EventDefinesHiddenObject::EVENT_TOKEN_COUNT)) : 0;
    });
    tally->SetDisabled();
}

void UI::ShowHiddenObjects() {
    UIHiddenObjectTally* tally = m_hiddenObjectTally.Get();
    CritterHost* host = CritterHost::Get();
    if (tally && host && EventDefinesHiddenObject::HasStartedEvent(*host)) tally->UpdateAndShow();
}

// The IsShowing test keeps a hand-over from hiding a counter that did not come up, for example
// before the event has started.
void UI::HideHiddenObjects() {
    if (UIHiddenObjectTally* tally = m_hiddenObjectTally.Get(); tally && tally->IsShowing()) tally->HidePanel(true);
}

Engine::Routine UI::SequenceShowAndTallyHiddenObjects(bool hideOnComplete, bool ignoreTimeScale, int fakeDelta,
                                                      float viewingTime) {
    CritterHost* host = CritterHost::Get();
    // A Ref and not a raw pointer, because the counter may be destroyed while the routine is
    // suspended. It is tested again after the await, before taps are given back.
    Engine::Ref<UIHiddenObjectTally> tally = m_hiddenObjectTally;
    if (!tally || !host || !EventDefinesHiddenObject::HasStartedEvent(*host)) {
        co_await Engine::NextFrame{};
        co_return;
    }
    // A tap on a counter still counting would open the dialog over the count.
    tally->ForceInteractableState(false);
    co_await tally->ShowAndTally(hideOnComplete, ignoreTimeScale, fakeDelta, viewingTime);
    if (tally) tally->ForceInteractableState(true);
}

// ---- The van ----

void UI::InitConsumablesVan() {
    Engine::Object* canvas = ScreenCanvas();
    // A van already made is left alone when Init runs again, unlike the profile book, which gets a
    // second Init.
    if (m_consumablesVan || !canvas || !Engine::Templates::Shared().Exists(CONSUMABLES_VAN_RESOURCE)) return;
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), CONSUMABLES_VAN_RESOURCE, canvas);
    UIConsumablesVan* van = object ? object->GetComponent<UIConsumablesVan>() : nullptr;
    if (!van) {
        if (object) object->Destroy();
        Logging::LogError(std::string("UI: no van counter at ") + CONSUMABLES_VAN_RESOURCE);
        return;
    }
    // Under the coin counter, the overlays and the dialogs, which must stay in front of it.
    const size_t children = canvas->Children().size();
    object->SetSiblingIndex(children > CHILDREN_IN_FRONT_OF_TUTORIAL ? children - CHILDREN_IN_FRONT_OF_TUTORIAL : 0);
    m_consumablesVan = van;
    van->Init();
}

void UI::LoadVanIntro() {
    if (m_consumablesVanIntro) return;
    Engine::Object* canvas = ScreenCanvas();
    if (!canvas || !Engine::Templates::Shared().Exists(m_consumablesVanIntroTemplate)) {
        Logging::LogError("UI: no van introduction at " + m_consumablesVanIntroTemplate);
        return;
    }
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_consumablesVanIntroTemplate, canvas);
    UIVanIntro* intro = object ? object->GetComponent<UIVanIntro>() : nullptr;
    if (!intro) {
        if (object) object->Destroy();
        return;
    }
    // The count again includes the new object, so the introduction lands in front of the van. If
    // the van is at index 7 of 10 children, the introduction makes 11 and goes to index 8,
    // provided nothing else has moved.
    const size_t children = canvas->Children().size();
    object->SetSiblingIndex(children > CHILDREN_IN_FRONT_OF_TUTORIAL ? children - CHILDREN_IN_FRONT_OF_TUTORIAL : 0);
    m_consumablesVanIntro = intro;
    intro->Init();
}

void UI::DestroyVanIntro() {
    if (UIVanIntro* intro = m_consumablesVanIntro.Get()) intro->GetObject().Destroy();
    // With the link empty, the next LoadVanIntro makes a fresh introduction.
    m_consumablesVanIntro = {};
}

} // namespace Game
