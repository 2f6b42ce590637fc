/*
 * Builds the contents of a chest or item dialog and keeps a hurry price current while it is open.
 * A derived SetUpDialog calls BuildContents, which lets the derived class draw the picture, resets
 * visibility and has SetUpButtons pick labels, buttons and body for the variation. ShowDialog
 * subscribes OnSecond to the time manager and HideDialog removes it. m_variation and m_price are
 * the shared state: BuildContents sets them, and OnSecond reads them to decide whether to relabel
 * the main button. OfferManager supplies costs, times and statistics and may be absent.
 */
#include "game/dialogs/UIDialogChestBase.h"

#include "engine/base/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/time/TimeSpan.h"
#include "framework/core/GameTarn.h"
#include "framework/core/TimeManager.h"
#include "framework/toolkit/ExtensionsFloat.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UITimerText.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIChest.h"
#include "game/ui/common/UIRichTextAnimation.h"

#include <cmath>

namespace Game {

void UIDialogChestBase::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_txtButton0", m_txtButton0);
    Engine::LinkRef(v, "m_txtButton1", m_txtButton1);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_unlockTime", m_unlockTime);
    Engine::LinkRef(v, "m_unlockTimeGroup", m_unlockTimeGroup);
    Engine::LinkRef(v, "m_chest", m_chest);
    Engine::LinkRef(v, "m_coinAnimation", m_coinAnimation);
    Engine::LinkRef(v, "m_confetti", m_confetti);
}

// A price of 0 or less passes through undiscounted. With a multiplier of 0.5, a price of 99 gives
// 49.5 and is rounded up to 50.
int UIDialogChestBase::StorePrice(const CatalogItemDefinition& item, OfferModifiers modifier) {
    int price = item.SoftCurrencyPrice();
    if (price > 0 && OfferDefines::IsDiscounted(modifier))
        // The same single-precision product as the shop's buttons and the charge, so all agree.
        price =
            Tarn::ExtensionsFloat::RoundUpToInt(OfferDefines::GetDiscountMult(modifier) * static_cast<float>(price));
    return price;
}

std::string UIDialogChestBase::PriceText(int price) {
    return Engine::FormatValue(Engine::FormatArg(price), "N0").text;
}

void UIDialogChestBase::SetActive(Tarn::UIButton* button, bool active) {
    if (button) button->GetObject().SetActive(active);
}

void UIDialogChestBase::ShowUnlockTime(bool show) {
    if (m_unlockTimeGroup) m_unlockTimeGroup->SetActive(show);
    if (m_unlockTime) m_unlockTime->GetObject().SetActive(show);
}

void UIDialogChestBase::SetMainLabelTerm(const std::string& term) {
    if (UIRichTextAnimation* coin = m_coinAnimation.Get()) coin->SetEnabled(false);
    Tarn::ExtensionsUI::SetTextNonLocalised(m_txtButton0.Get(), Tarn::Localisation::Localise(term));
}

// Zero or less reads as free, without the coin. The price is stored in both cases, because
// OnSecond compares the next cost with it.
void UIDialogChestBase::SetMainLabelPrice(int price) {
    if (price <= 0) {
        SetMainLabelTerm(TERM_FREE);
    } else {
        if (UIRichTextAnimation* coin = m_coinAnimation.Get()) coin->SetEnabled(true);
        Tarn::ExtensionsUI::SetTextNonLocalised(m_txtButton0.Get(), PriceText(price));
    }
    m_price = price;
}

void UIDialogChestBase::SetSecondLabelTerm(const std::string& term) {
    Tarn::ExtensionsUI::SetTextNonLocalised(m_txtButton1.Get(), Tarn::Localisation::Localise(term));
}

void UIDialogChestBase::BuildContents(const CatalogItemDefinition& item, Variations variation,
                                      OfferModifiers modifier) {
    m_variation = variation;
    // Variations with a plain term on the main button do not write m_price, so a value from an
    // earlier set-up would linger without this reset.
    m_price = 0;
    OfferManager* offers = ScreenEconomy::Offers();
    // Offers handed over but not yet loaded count as none.
    if (offers && !offers->IsInited()) offers = nullptr;

    ApplyChestLook(item);
    // The starting point is the main button alone: SetUpButtons turns on the advert button and the
    // unlock time just where they are needed, and sets the second button in each of its six cases.
    SetActive(m_button0.Get(), true);
    SetActive(m_button2.Get(), false);
    ShowUnlockTime(false);
    const std::string body = SetUpButtons(item, variation, modifier, offers);
    if (m_body) {
        m_body->SetActive(true);
        Tarn::ExtensionsUI::SetTextNonLocalised(m_body.Get(), body);
    }
}

// The buttons for the reason; answers the body text that goes with them.
std::string UIDialogChestBase::SetUpButtons(const CatalogItemDefinition& item, Variations variation,
                                            OfferModifiers modifier, OfferManager* offers) {
    // Null stands for offers that are absent or not loaded; statistics, costs and times then come
    // out as 0.
    const bool inited = offers != nullptr;
    auto stat = [offers](const char* key) { return offers ? offers->Host().GetStat(key) : 0.f; };
    switch (variation) {
    case Variations::WON_CHEST:
        SetMainLabelTerm(TERM_OK);
        SetActive(m_button1.Get(), false);
        return Tarn::Localisation::Localise(item.Description());
    case Variations::START_UNLOCK: {
        SetMainLabelTerm(TERM_YES);
        SetActive(m_button1.Get(), true);
        // Until a first chest has been opened the player is steered into unlocking this one.
        if (m_button1) m_button1->SetEnabled(stat(STAT_CHESTS_OPEN) >= 1.f);
        std::string start = Tarn::Localisation::Localise(TERM_START);
        // With a chest already hatching the body is two terms joined, the start text and then the
        // cancel text.
        if (inited && offers->Chests().IsHatching()) start += Tarn::Localisation::Localise(TERM_CANCEL);
        ShowWholeUnlockTime(item, offers);
        return start;
    }
    case Variations::PURCHASE_HURRY: {
        const int price = inited ? offers->Chests().GetCostToHurry() : 0;
        SetMainLabelPrice(price);
        SetActive(m_button1.Get(), true);
        SetSecondLabelTerm(TERM_BACK);
        SetActive(m_button2.Get(), price > 0 && offers && offers->IsRewardedAdChestHurryAvailable(price));
        return Tarn::Localisation::Localise(TERM_HURRY);
    }
    case Variations::PURCHASE_OPEN: {
        const int price = inited ? offers->Chests().GetCostToImmediateOpen(item) : 0;
        SetMainLabelPrice(price);
        SetSecondLabelTerm(TERM_BACK);
        // The guided second chest can be paid for, and is then not to be put off.
        const bool guided = stat(STAT_CHESTS_WON) == 2.f && offers && offers->Inventory().TotalCash() >= price;
        // With chestsWon at 2 and a price of 30, a TotalCash of 50 hides the second button, while
        // 20 keeps it, so that a player who cannot pay can still go back.
        SetActive(m_button1.Get(), !guided);
        return Tarn::Localisation::Localise(TERM_OTHER);
    }
    case Variations::STORE_PURCHASE:
        SetMainLabelPrice(StorePrice(item, modifier));
        SetActive(m_button1.Get(), true);
        SetSecondLabelTerm(TERM_BACK);
        return Tarn::Localisation::Localise(item.Description());
    case Variations::WON_CHEST_START_UNLOCK:
        SetMainLabelTerm(TERM_START_UNLOCKING);
        SetActive(m_button1.Get(), true);
        SetSecondLabelTerm(TERM_UNLOCK_LATER);
        ShowWholeUnlockTime(item, offers);
        return Tarn::Localisation::Localise(item.Description());
    }
    return {};
}

void UIDialogChestBase::ShowWholeUnlockTime(const CatalogItemDefinition& item, OfferManager* offers) {
    ShowUnlockTime(true);
    // The group can be shown even where the template has no timer; without offers the timer is set
    // to 0 seconds.
    if (!m_unlockTime) return;
    const int seconds = offers ? offers->Inventory().GetChestTime(item.ItemId) : 0;
    m_unlockTime->Set(Engine::TimeSpan::FromSeconds(seconds), false, 2, true);
}

void UIDialogChestBase::ShowDialog() {
    UIDialogBase::ShowDialog();
    // A second show without a hide in between must not subscribe twice. If there is no time
    // manager the flag stays false, so the next show tries again.
    if (m_onSecondRegistered) return;
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager()) {
        time->RegisterOnSecond(*this, [this] { OnSecond(); });
        m_onSecondRegistered = true;
    }
}

void UIDialogChestBase::HideDialog() {
    UIDialogBase::HideDialog();
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager()) time->UnregisterOnSecond(*this);
    m_onSecondRegistered = false;
}

void UIDialogChestBase::OnClosed() {
    UIDialogBase::OnClosed();
    // While dialogs remain on the stack no onboarding step is started here; after that it runs
    // only in the home state.
    if (m_parent && m_parent->IsDialogsOnStack()) return;
    GameStateMachine* states = Game::State();
    OnboardingManager* onboarding = Game::Onboarding();
    if (states && onboarding && states->CurrentStateID() == GameStateHome::ID)
        onboarding->RunNextAutotriggeredOnboardingPoint();
}

void UIDialogChestBase::OnSecond() {
    // Only the hurry price is refreshed over time, so ticks for other variations, or while the
    // dialog is not showing, do nothing.
    if (m_variation != Variations::PURCHASE_HURRY || !IsShowing()) return;
    OfferManager* offers = ScreenEconomy::Offers();
    if (!offers || !offers->IsInited()) return;
    ChestsInfo& chests = offers->Chests();
    if (chests.IsReadyToOpen()) {
        Dismiss();
        return;
    }
    const int price = chests.GetCostToHurry();
    // A cost of 0 is skipped so the button does not turn to free before the chest counts as ready.
    // With m_price at 12, a cost of 12 changes nothing and 11 rewrites the label.
    if (price > 0 && price != m_price) SetMainLabelPrice(price);
}

void UIDialogChestBase::DoFanfare(bool big) {
    Tarn::Sound::Play("bigReward", 1.f);
    Tarn::Sound::Play("pop", 1.f);
    if (Engine::ParticleSystem* confetti = m_confetti.Get()) confetti->Play();
    Tarn::Sound::Play(big ? "fanfare2" : "fanfare", 1.f, {}, FANFARE_DELAY);
}

} // namespace Game
