#include "game/screens/UIHome.h"

#include "engine/base/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/HomeChests.h"
#include "game/screens/UI.h"
#include "game/screens/UIOnboarding.h"
#include "game/screens/UIStreetProg.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIControlHint.h"

namespace Game {

namespace {
constexpr float HALF_SCALE = 0.5f;
constexpr float NEW_STREET_COUNT_PAUSE = 0.5f;
constexpr float NEW_STREET_SIGN_PAUSE = 1.3f;
constexpr const char* COUNT_UP_SOUND = "reward2";
constexpr float COUNT_UP_VOLUME = 0.6f;
/// The counter pops as it goes up by one.
constexpr float COUNT_POP_SCALE = 1.3f;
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
    Engine::LinkRef(v, "m_chests", m_chests);
}

void UIHome::Init() {
    UIPanel::Init();
    if (UIControlHint* hint = m_controlHint.Get()) hint->GetObject().SetActive(false);
    if (HomeChests* chests = m_chests.Get()) chests->Init();
}

std::string UIHome::StreetsMowedText(int streetsMowed) {
    if (streetsMowed > 1) return Tarn::Localisation::LocaliseWithInsertions(STREETS_MOWED_PLURAL, streetsMowed);
    if (streetsMowed == 1) return Tarn::Localisation::Localise(ONE_STREET_MOWED);
    return {};
}

void UIHome::SetStreetsMowed(int streetsMowed, bool increasing) {
    Engine::UIText* text = m_streetsMowed.Get();
    if (!text) return;
    text->SetText(StreetsMowedText(streetsMowed));
    if (increasing) {
        Tarn::Sound::Play(COUNT_UP_SOUND, COUNT_UP_VOLUME);
        Engine::Object& o = text->GetObject();
        Tweens().Cancel(o);
        o.SetLocalScale(Engine::Vec3(COUNT_POP_SCALE));
        Tweens().Scale(o, 1.f, SHOW_SECONDS).Ease(Engine::Ease::OutBack);
    }
}

HomeChests* UIHome::Chests() const {
    return m_chests.Get();
}

float UIHome::GetTitlePos() const {
    const Engine::RectTransform* title = m_titleRect.Get();
    return title ? title->AnchoredPosition().y : 0.f;
}

void UIHome::ShowControlHint() {
    if (UIControlHint* hint = m_controlHint.Get()) hint->ShowHint(Tarn::MapDirection::Id::NORTH);
}

void UIHome::ScaleIn(Engine::Object& object) {
    Tweens().Cancel(object);
    object.SetLocalScale(Engine::Vec3(HALF_SCALE));
    Tweens().Scale(object, 1.f, SHOW_SECONDS).Ease(Engine::Ease::OutBack).Overshoot(OVERSHOOT);
}

void UIHome::ShowAllPanels() {
    // The daily-reward banner stands in for the title on a new day; that day comes with the rewards.
    if (Engine::Object* title = m_title.Get()) title->SetActive(true);
    if (Engine::Object* banner = m_dailyReward.Get()) banner->SetActive(false);
    for (auto& object : m_objectsToShow)
        if (object && object->IsActiveSelf()) ScaleIn(*object);
    if (UI* ui = UI::Get())
        if (UIStreetProg* sign = ui->StreetProg()) sign->ShowPanel();
    ShowLowerPanel();
}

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
    if (HomeChests* chests = m_chests.Get()) chests->Show();
}

void UIHome::HideLowerPanel() {
    if (HomeChests* chests = m_chests.Get()) chests->Hide();
    Engine::Object* lower = m_menuButtons.Get();
    if (!lower) return;
    Tweens().Cancel(*lower);
    Tweens().Scale(*lower, 0.f, SHOW_SECONDS).Ease(Engine::Ease::InBack);
}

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
    Tarn::Sound::Play(HIDE_SOUND);
    return UIPanel::HidePanel(false);
}

Engine::Routine UIHome::ShowHome(bool isNewStreet) {
    SetNonInteractive();
    m_isSettled = false;
    if (UIControlHint* hint = m_controlHint.Get()) hint->GetObject().SetActive(false);
    SetEnabled();
    Tarn::Sound::Play(SHOW_SOUND);
    if (isNewStreet) {
        co_await DoNewStreetSequence();
    } else {
        Game* game = Game::Instance();
        SetStreetsMowed(game ? game->GetPlayerData().currentStreet : 0, false);
        ShowAllPanels();
        if (UI* ui = UI::Get()) ui->SetupStreetProg();
        co_await Engine::WaitSeconds(SHOW_SECONDS);
    }
    bool startedAny = false;
    co_await RunOnboardingPoints(&startedAny);
    if (!startedAny) {
        ShowControlHint();
        m_isSettled = true;
    }
    SetInteractive();
}

Engine::Routine UIHome::RunOnboardingPoints(bool* startedAny) {
    OnboardingManager* onboarding = Game::Onboarding();
    if (!onboarding) co_return;
    // One point at a time; the home state waits until none is due, so every due one must be started or let go.
    while (std::optional<std::string> next = onboarding->GetNextAutotriggeredPoint()) {
        const std::string id = *next;
        if (id == OnboardingTriggers::FIRST_CHEST_LIGHTNING || id == OnboardingTriggers::FIRST_CHEST_2) {
            // These two point at a chest slot that only the moment knows.
            bool started = false;
            co_await RunChestPoint(id, &started);
            *startedAny = *startedAny || started;
            continue;
        }
        if (!onboarding->RunNextAutotriggeredOnboardingPoint()) {
            onboarding->AcknowledgePoint(id, true, true);
            continue;
        }
        *startedAny = true;
        SetInteractive();
        while (!onboarding->HasTriggered(id))
            co_await Engine::NextFrame{};
    }
}

Engine::Object* UIHome::ChestSlotButton(int slot) const {
    const HomeChests* chests = m_chests.Get();
    if (!chests || slot < 0) return nullptr;
    for (UIChestButton* button : chests->GetObject().GetComponentsInChildren<UIChestButton>()) {
        if (button->Index() != slot) continue;
        const Engine::Object* holder = button->GetObject().Parent();
        UIButtonMowing* mowing = holder ? holder->GetComponentInChildren<UIButtonMowing>() : nullptr;
        return mowing ? &mowing->GetObject() : nullptr;
    }
    return nullptr;
}

Engine::Routine UIHome::RunChestPoint(std::string id, bool* started) {
    OnboardingManager* onboarding = Game::Onboarding();
    OfferManager* offers = Game::Offers();
    UI* ui = UI::Get();
    UIOnboarding* overlay = ui ? ui->Onboarding() : nullptr;
    const bool lightning = id == OnboardingTriggers::FIRST_CHEST_LIGHTNING;
    const int slot = !offers     ? -1
                     : lightning ? offers->Chests().GetFirstLightningChest()
                                 : offers->Chests().GetFirstUnhatchingChestSlot();
    Engine::Object* target = ChestSlotButton(slot);
    if (!onboarding || !overlay || !target || !overlay->DoSequence(id, target)) {
        Engine::Log::Error(lightning ? "UIButton not found in Lightning chest tutorial."
                                     : "UIButton not found in 2nd chest tutorial.");
        // A point that cannot be shown is let go, or the home screen would wait for it for ever.
        if (onboarding) onboarding->AcknowledgePoint(id, true, true);
        co_return;
    }
    *started = true;
    SetInteractive();
    if (!lightning) {
        // The gift that opens the second chest at once comes with the pointer to it.
        co_await Engine::WaitRealSeconds(SECOND_CHEST_GIFT_DELAY);
        if (InventoryLawnMower* inventory = Game::Inventory()) inventory->CoinsWon(SECOND_CHEST_GIFT);
        onboarding->AcknowledgePoint(id, true, true);
        if (UI* shown = UI::Get()) co_await shown->SequenceShowAndTallyCash(false, true);
    }
    while (Game::Onboarding() && !Game::Onboarding()->HasTriggered(id))
        co_await Engine::NextFrame{};
}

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
    if (ui) ui->ShowCash();
    co_await Engine::WaitSeconds(SHOW_SECONDS);
}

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

} // namespace Game
