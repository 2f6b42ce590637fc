/*
 * Brings the home screen in and out and keeps its counter, title, menu buttons and swipe hint in
 * step. ShowHome is the main path: it blocks input, has InitScreen start the once-a-second chest
 * refresh, plays the plain entry or the new-street sequence, lets new chests arrive, then runs due
 * onboarding points or invites the player to act. HidePanel reverses this, shrinking the same
 * objects and ending the refresh. Init must run first, because it fills m_chestButtons, which the
 * chest code walks by index.
 */
#include "game/screens/UIHome.h"

#include "engine/base/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/TimeManager.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/UITimerText.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UI.h"
#include "game/screens/UIChestButton.h"
#include "game/screens/UIOnboarding.h"
#include "game/screens/UIStreetProg.h"
#include "game/ui/common/UIAttractAnim.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIControlHint.h"

namespace Game {

namespace {
constexpr float HALF_SCALE = 0.5f;
constexpr float NEW_STREET_COUNT_PAUSE = 0.5f;
constexpr float NEW_STREET_SIGN_PAUSE = 1.3f;
constexpr const char* COUNT_UP_SOUND = "reward2";
constexpr float COUNT_UP_VOLUME = 0.6f;
} // namespace

void UIHome::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_optionsButton", m_optionsButton);
    Engine::LinkRef(v, "m_equipButton", m_equipButton);
    Engine::LinkRef(v, "m_profileButton", m_profileButton);
    Engine::LinkRef(v, "m_shopButton", m_shopButton);
    Engine::LinkRef(v, "m_logo", m_logo);
    Engine::LinkRefs(v, "m_objectsToShow", m_objectsToShow);
    Engine::LinkRef(v, "m_menuButtons", m_menuButtons);
    Engine::LinkRef(v, "m_titleRect", m_titleRect);
    Engine::LinkRef(v, "m_title", m_title);
    Engine::LinkRef(v, "m_dailyReward", m_dailyReward);
    Engine::LinkRef(v, "m_controlHint", m_controlHint);
    Engine::LinkRef(v, "m_streetsMowed", m_streetsMowed);
    Engine::LinkRef(v, "m_streetsMowedEffect", m_streetsMowedEffect);
    // Chest slots
    Engine::LinkRef(v, "m_chestRow", m_chestRow);
    Engine::LinkRef(v, "m_openNow", m_openNow);
    Engine::LinkRef(v, "m_openNowCurrency", m_openNowCurrency);
    Engine::LinkRef(v, "m_openNowAdvert", m_openNowAdvert);
    Engine::LinkRef(v, "m_chestTimer", m_chestTimer);
    Engine::LinkRefs(v, "m_chestAppearEffects", m_chestAppearEffects);
}

void UIHome::Init() {
    UIPanel::Init();
    if (UIControlHint* hint = m_controlHint.Get()) hint->GetObject().SetActive(false);
    // Button i shows slot i, in the order they stand among the panel's children.
    m_chestButtons.clear();
    for (UIChestButton* button : GetObject().GetComponentsInChildren<UIChestButton>(true)) {
        // The index is the list's size before this button is added, so the third button found gets
        // slot 2. Clearing the list above keeps the numbers starting at 0 if Init runs again.
        const int index = static_cast<int>(m_chestButtons.size());
        button->Init(
            [this](int slot, UIChestButton::Press press) {
                if (press == UIChestButton::Press::DOWN)
                    OnChestButtonDown(slot);
                else if (press == UIChestButton::Press::UP)
                    OnChestButtonUp(slot);
                else
                    OnTapChest(slot);
            },
            index);
        m_chestButtons.emplace_back(button);
    }
    if (Tarn::UITimerText* timer = m_chestTimer.Get()) timer->Init();
    InitButtonAttracts();
}

// The conditions handed to the animations fetch their manager when called, so neither the offers
// nor the inventory need be ready at Init; until they are, the answer is false.
void UIHome::InitButtonAttracts() {
    auto attractOf = [](UIButtonMowing* button) -> UIAttractAnim* {
        if (!button) return nullptr;
        std::vector<UIAttractAnim*> anims = button->GetObject().GetComponentsInChildren<UIAttractAnim>(true);
        return anims.empty() ? nullptr : anims.front();
    };
    // The shop hops while its new daily specials are unseen, equip while a won part is.
    if (UIAttractAnim* shop = attractOf(m_shopButton.Get())) {
        shop->Init([] {
            OfferManager* offers = ScreenEconomy::Offers();
            return offers && offers->IsInited() && offers->Specials().NeedsRolloverAck();
        });
    }
    if (UIAttractAnim* equip = attractOf(m_equipButton.Get())) {
        equip->Init([] {
            const InventoryLawnMower* inventory = Game::Inventory();
            return inventory && inventory->HasUnAckedParts();
        });
    }
}

// Zero and negative counts give an empty text, 1 has a phrase of its own with nothing inserted,
// and 2 or more get the plural phrase with the count inserted.
std::string UIHome::StreetsMowedText(int streetsMowed) {
    if (streetsMowed > 1) return Tarn::Localisation::LocaliseWithInsertions(STREETS_MOWED_PLURAL, streetsMowed);
    if (streetsMowed == 1) return Tarn::Localisation::Localise(ONE_STREET_MOWED);
    return {};
}

void UIHome::SetStreetsMowed(int streetsMowed, bool increasing) {
    Engine::UIText* text = m_streetsMowed.Get();
    if (!text) return;
    text->SetText(StreetsMowedText(streetsMowed));
    if (!increasing) return;
    // The bounds are read just below, so the mesh is rebuilt for the new words first; otherwise
    // the burst could take the width of the old ones.
    text->ForceMeshUpdate();
    if (Engine::ParticleSystem* burst = m_streetsMowedEffect.Get()) {
        // The burst runs the width of the words, whatever the language makes of them.
        burst->SetShapeWidth(text->TextBounds().width);
        burst->Play();
    }
    Tarn::Sound::Play(COUNT_UP_SOUND, COUNT_UP_VOLUME);
}

float UIHome::GetTitlePos() const {
    const Engine::RectTransform* title = m_titleRect.Get();
    return title ? title->AnchoredPosition().y : 0.f;
}

void UIHome::ShowControlHint() {
    if (UIControlHint* hint = m_controlHint.Get()) hint->ShowHint(Tarn::MapDirection::Id::NORTH);
}

void UIHome::ScaleIn(Engine::Object& object) {
    // A shrink begun by HidePanel may still be running on this object; cancelling it keeps two
    // tweens from driving the scale at once.
    Tweens().Cancel(object);
    object.SetLocalScale(Engine::Vec3(HALF_SCALE));
    Tweens().Scale(object, 1.f, SHOW_SECONDS).Ease(Engine::Ease::OutBack).Overshoot(OVERSHOOT);
}

void UIHome::ShowAllPanels() {
    // The daily-reward banner stands in for the title on a new day; that day comes with the rewards.
    OfferManager* offers = ScreenEconomy::Offers();
    const bool newDay = offers && offers->IsInited() && offers->DailyRewards().IsNewDay();
    // Title and banner are switched before the loop below, which passes over inactive objects: if
    // they are among m_objectsToShow, only the one on display is scaled in.
    if (Engine::Object* title = m_title.Get()) title->SetActive(!newDay);
    if (Engine::Object* banner = m_dailyReward.Get()) banner->SetActive(newDay);
    for (auto& object : m_objectsToShow)
        if (object && object->IsActiveSelf()) ScaleIn(*object);
    if (UI* ui = UI::Get())
        if (UIStreetProg* sign = ui->StreetProg()) sign->ShowPanel();
    ShowLowerPanel();
}

// DoNewStreetSequence calls this without ShowAllPanels, so the buttons' enabled states are worked
// out here and are fresh on both kinds of entry.
void UIHome::ShowLowerPanel() {
    if (Engine::Object* lower = m_menuButtons.Get()) ScaleIn(*lower);
    const InventoryLawnMower* inventory = Game::Inventory();
    int ownedParts = 0;
    if (inventory)
        for (const CatalogItemDefinition* part : inventory->SortedMowerParts())
            if (part && inventory->IsUnlocked(part->ItemId)) ++ownedParts;
    if (UIButtonMowing* equip = m_equipButton.Get())
        equip->SetEnabled(inventory && ownedParts > inventory->NumStartingItems());
    const OnboardingManager* onboarding = Game::Onboarding();
    if (UIButtonMowing* profile = m_profileButton.Get())
        profile->SetEnabled(onboarding && onboarding->IsConditionMet(FIRST_CRITTER_POINT));
    if (UIButtonMowing* shop = m_shopButton.Get()) shop->SetEnabled(true);
    if (Engine::Object* row = m_chestRow.Get()) ScaleIn(*row);
}

// The chest row is dealt with before the menu buttons, because an empty m_menuButtons link ends
// the method early.
void UIHome::HideLowerPanel() {
    for (auto& button : m_chestButtons)
        if (button) button->StopBouncing(true);
    if (Engine::Object* row = m_chestRow.Get()) {
        Tweens().Cancel(*row);
        Tweens().Scale(*row, 0.f, SHOW_SECONDS).Ease(Engine::Ease::InBack);
    }
    Engine::Object* lower = m_menuButtons.Get();
    if (!lower) return;
    Tweens().Cancel(*lower);
    Tweens().Scale(*lower, 0.f, SHOW_SECONDS).Ease(Engine::Ease::InBack);
}

// The argument is ignored: the objects here shrink either way, and the base class is always given
// false. The result is what the base returns for that call.
float UIHome::HidePanel(bool) {
    for (auto& object : m_objectsToShow) {
        if (!object) continue;
        Tweens().Cancel(*object);
        Tweens().Scale(*object, 0.f, SHOW_SECONDS).Ease(Engine::Ease::InBack);
    }
    if (UI* ui = UI::Get())
        if (UIStreetProg* sign = ui->StreetProg()) sign->HidePanel();
    HideLowerPanel();
    if (UIControlHint* hint = m_controlHint.Get()) hint->Hide();
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager(); time && m_onSecondRegistered)
        time->UnregisterOnSecond(*this);
    // Cleared so that the next InitScreen registers again; a second HidePanel in a row finds it
    // false and unregisters nothing.
    m_onSecondRegistered = false;
    Tarn::Sound::Play(HIDE_SOUND);
    return UIPanel::HidePanel(false);
}

// Input stays off until an onboarding point needs the player or the entry is over. Resetting
// m_isSettled keeps OnSecond away from the chests while they arrive.
Engine::Routine UIHome::ShowHome(bool isNewStreet) {
    SetNonInteractive();
    m_isSettled = false;
    if (UIControlHint* hint = m_controlHint.Get()) hint->GetObject().SetActive(false);
    SetEnabled();
    InitScreen();
    Tarn::Sound::Play(SHOW_SOUND);
    if (isNewStreet) {
        co_await DoNewStreetSequence();
    } else {
        Game* game = Game::Instance();
        // The plain entry shows currentStreet at once; the new-street sequence counts up to that
        // same number.
        SetStreetsMowed(game ? game->GetPlayerData().currentStreet : 0, false);
        ShowAllPanels();
        if (UI* ui = UI::Get()) ui->SetupStreetProg();
        co_await Engine::WaitSeconds(SHOW_SECONDS);
    }
    co_await ShowNewChests();
    bool startedAny = false;
    if (!HoldsNotesForTheDay()) co_await RunOnboardingPoints(&startedAny);
    // On a day that holds its notes back startedAny is still false here, so the screen invites the
    // player and settles. After an onboarding point it does neither.
    if (!startedAny) {
        InviteToAct();
        m_isSettled = true;
    }
    SetInteractive();
}

bool UIHome::HoldsNotesForTheDay() {
    OfferManager* offers = ScreenEconomy::Offers();
    return offers && offers->IsInited() && offers->DailyRewards().IsNewDay();
}

// The pointer leads into ShowHome's frame, which stays alive while it awaits this routine. The
// flag is only ever set to true here, so the caller must start it at false.
Engine::Routine UIHome::RunOnboardingPoints(bool* startedAny) {
    OnboardingManager* onboarding = Game::Onboarding();
    if (!onboarding) co_return;
    // One point at a time; the home state waits until none is due, so every due one must be started or let go.
    while (std::optional<std::string> next = onboarding->GetNextAutotriggeredPoint()) {
        const std::string id = *next;
        if (IsChestPoint(id)) {
            // A note that cannot point at its chest is let go: the entry waits for every due point.
            if (!RunChestPoint(id)) {
                onboarding->AcknowledgePoint(id, true, true);
                continue;
            }
            *startedAny = true;
            // ShowHome turned input off, so it comes back before the wait; otherwise the player
            // could not act on this screen while the note is up.
            SetInteractive();
            while (!onboarding->HasTriggered(id))
                co_await Engine::NextFrame{};
            continue;
        }
        if (!onboarding->RunNextAutotriggeredOnboardingPoint()) {
            // Acknowledging a point that would not start lets the loop move on; without it the
            // same point could come back again and again with no frame passing.
            onboarding->AcknowledgePoint(id, true, true);
            continue;
        }
        *startedAny = true;
        SetInteractive();
        while (!onboarding->HasTriggered(id))
            co_await Engine::NextFrame{};
    }
}

// With currentStreet at 5, the counter shows 4 and goes to 5 after 0.6 s with burst and sound; the
// street sign follows at 1.1 s, the lower panel and cash at 2.4 s, and the routine ends at 2.7 s.
// With currentStreet at 1 the counter begins empty.
Engine::Routine UIHome::DoNewStreetSequence() {
    Game* game = Game::Instance();
    const int n = game ? game->GetPlayerData().currentStreet - 1 : 0;
    SetStreetsMowed(n, false);
    if (Engine::Object* logo = m_logo.Get()) {
        logo->SetActive(true);
        Tweens().Scale(*logo, 1.f, LOGO_SCALE_SECONDS).Ease(Engine::Ease::OutBack);
    }
    co_await Engine::WaitSeconds(LOGO_SCALE_SECONDS);
    co_await Engine::WaitSeconds(LOGO_SCALE_SECONDS);
    SetStreetsMowed(n + 1, true);
    co_await Engine::WaitSeconds(NEW_STREET_COUNT_PAUSE);
    UI* ui = UI::Get();
    if (ui) ui->ShowNewStreetProg();
    co_await Engine::WaitSeconds(NEW_STREET_SIGN_PAUSE);
    ShowLowerPanel();
    Tarn::Sound::Play(SHOW_SOUND);
    if (ui) {
        ui->ShowCash();
        ui->ShowHiddenObjects();
    }
    co_await Engine::WaitSeconds(SHOW_SECONDS);
}

Engine::Routine UIHome::OnFirstEntry() {
    SetStreetsMowed(0, false);
    SetEnabled();
    for (auto& object : m_objectsToShow)
        if (object) object->SetLocalScale(Engine::Vec3(0.f));
    if (UIControlHint* hint = m_controlHint.Get()) hint->Hide();
    GetObject().SetActive(true);
    if (Engine::Object* logo = m_logo.Get()) {
        logo->SetActive(true);
        Tweens().Cancel(*logo);
        Tweens().Scale(*logo, 1.f, LOGO_SCALE_SECONDS).Ease(Engine::Ease::OutBack);
    }
    co_await Engine::WaitSeconds(LOGO_SCALE_SECONDS);
}

// This and the next three tap handlers only pass the tap on; the home state makes the move. If the
// lookup gives no GameStateHome, the tap is dropped.
void UIHome::OnTapOptions() {
    auto* machine = Game::State();
    if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr) home->HomeToOptions();
}

void UIHome::OnTapShop() {
    auto* machine = Game::State();
    if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr) home->HomeToShop();
}

void UIHome::OnTapProfile() {
    auto* machine = Game::State();
    if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr) home->HomeToProfile();
}

void UIHome::OnTapEquip() {
    auto* machine = Game::State();
    if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr) home->HomeToEquip();
}

void UIHome::OnTapFeedback() {
    Tarn::NativeUtils::OpenFeedbackLink();
}

} // namespace Game
