/*
 * Opens dialogs by filling a typed setup object and handing it to the dialog manager, and records
 * what the player answered to the rate-us prompt. The setup names the template through
 * customDialog and carries the callback, a title in most cases and, for item dialogs, a pointer to
 * the catalogue item. The chest, consumable and coins-needed dialogs later cast the setup back to
 * their own type in SetUpDialog and build their contents from it.
 */
#include "game/dialogs/DialogExtensions.h"

#include "features/consent/UIDialogAgeGate.h"
#include "features/rating/AppRatingFeature.h"
#include "framework/core/GameSave.h"
#include "framework/core/Logging.h"
#include "game/dialogs/UICurrencyDialog.h"
#include "game/dialogs/UIDialogChest.h"
#include "game/dialogs/UIDialogCoinsNeeded.h"
#include "game/dialogs/UIDialogConsumable.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/flow/Game.h"
#include "game/flow/GameSaveMowing.h"
#include "game/flow/OnboardingManager.h"

#include <memory>

namespace Game {

void DialogExtensions::ShowChestDialog(Tarn::UIDialogManager& dialogs, const CatalogItemDefinition& chest,
                                       Variations variation, OfferModifiers modifier, ResultAction action) {
    auto setup = std::make_shared<UIDialogChest::Setup>();
    setup->customDialog = UIDialogChest::RESOURCE;
    setup->title = chest.DisplayName();
    setup->action = std::move(action);
    // Only the address is stored and the request may wait in the queue, so the item must stay
    // alive until the dialog has been set up.
    setup->item = &chest;
    setup->variation = variation;
    // The modifier changes the price only for STORE_PURCHASE; the other variations ignore it in
    // SetUpButtons.
    setup->offerModifier = modifier;
    dialogs.QueueDialog(std::move(setup));
}

void DialogExtensions::ShowConsumableDialog(Tarn::UIDialogManager& dialogs, const CatalogItemDefinition& item,
                                            ResultAction action) {
    auto setup = std::make_shared<UIDialogConsumable::Setup>();
    setup->customDialog = UIDialogConsumable::RESOURCE;
    setup->title = item.DisplayName();
    setup->action = std::move(action);
    setup->item = &item;
    setup->variation = Variations::STORE_PURCHASE;
    setup->offerModifier = OfferModifiers::NONE;
    dialogs.QueueDialog(std::move(setup));
}

void DialogExtensions::ShowGemsNeededDialog(Tarn::UIDialogManager& dialogs, const CatalogItemDefinition& pack,
                                            int coinsNeeded, ResultAction action) {
    auto setup = std::make_shared<UIDialogCoinsNeeded::Setup>();
    setup->customDialog = UIDialogCoinsNeeded::RESOURCE;
    setup->title = UIDialogCoinsNeeded::TERM_TITLE;
    setup->action = std::move(action);
    setup->item = &pack;
    setup->gemsNeeded = coinsNeeded;
    dialogs.QueueDialog(std::move(setup));
}

void DialogExtensions::ShowCurrencyDialog(Tarn::UIDialogManager& dialogs, const std::string& title,
                                          ResultAction action) {
    auto setup = std::make_shared<UICurrencyDialog::Setup>();
    setup->customDialog = UICurrencyDialog::RESOURCE;
    setup->title = title;
    // A title already in words must not be looked up as a term, so the localise flags are set to
    // none.
    setup->localiseFlags = Tarn::UIDialogManager::NONE;
    setup->action = std::move(action);
    dialogs.QueueDialog(std::move(setup));
}

void DialogExtensions::OnRatePopUpClose(Tarn::DialogAnswer answer) {
    if (!Game::GetFeature<Tarn::AppRatingFeature>()) return;
    // Either may be null, so each is checked where it is used and the other still does its part.
    Tarn::GameSave* save = Game::Save();
    OnboardingManager* onboarding = Game::Onboarding();
    const std::string status = GameSaveMowing::Key(GameSaveMowing::KeyInt::RATE_US_STATUS);
    switch (answer) {
    // For "later" the status becomes 3 and the onboarding point stays unacknowledged.
    case Tarn::DialogAnswer::OTHER:
        if (save) save->SetIntValue(status, RATE_US_STATUS_MAY_PROMPT);
        break;
    case Tarn::DialogAnswer::NO:
        // A refusal acknowledges the point but leaves the saved status as it was.
        if (onboarding) onboarding->AcknowledgePoint(OnboardingTriggers::RATE_PROMPT, true, false);
        break;
    case Tarn::DialogAnswer::YES:
        if (onboarding) onboarding->AcknowledgePoint(OnboardingTriggers::RATE_PROMPT, true, false);
        if (save) save->SetIntValue(status, RATE_US_STATUS_RATED);
        Tarn::Logging::LogAlways("Sending to Rate Page");
        break;
    }
}

void DialogExtensions::ShowMowingAgeGate(Tarn::UIDialogManager& dialogs, const std::string& asset,
                                         ResultAction action) {
    auto setup = std::make_shared<Tarn::UIDialogAgeGate::Setup>();
    setup->customDialog = asset;
    setup->firstTime = true;
    setup->action = std::move(action);
    // ShowDialog is called here, not QueueDialog as in the other openers.
    dialogs.ShowDialog(std::move(setup));
}

} // namespace Game
