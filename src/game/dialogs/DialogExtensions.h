#pragma once
/// The game's openers of its own dialogs: each fills the request and queues it on the dialog manager;
/// the answer reaches the callback as the dialog's result.

#include "features/common/FeatureDialogs.h"
#include "framework/ui/UIDialogManager.h"
#include "game/dialogs/UIDialogChestBase.h"

#include <string>

namespace Game {

class CatalogItemDefinition;

class DialogExtensions {
public:
    using Variations = UIDialogChestBase::Variations;
    using ResultAction = Tarn::UIDialogManager::ResultAction;

    /// "dialogChest", titled with the chest's name.
    static void ShowChestDialog(Tarn::UIDialogManager& dialogs, const CatalogItemDefinition& chest,
                                Variations variation, OfferModifiers modifier, ResultAction action);
    /// "dialogConsumable", titled with the item's name: always a purchase, never discounted.
    static void ShowConsumableDialog(Tarn::UIDialogManager& dialogs, const CatalogItemDefinition& item,
                                     ResultAction action);
    /// "dialogCoinsNeeded", titled "not enough coins", offering that coin pack.
    static void ShowGemsNeededDialog(Tarn::UIDialogManager& dialogs, const CatalogItemDefinition& pack, int coinsNeeded,
                                     ResultAction action);
    /// "dialogCurrencyGift" with a title already in words.
    static void ShowCurrencyDialog(Tarn::UIDialogManager& dialogs, const std::string& title, ResultAction action);
    /// The game's part of the rate-us answer (the rating feature keeps its own): "later" leaves the prompt
    /// to come back, "never" and "rate" close it for good.
    static void OnRatePopUpClose(Tarn::DialogAnswer answer);
    /// "RATE_US_STATUS": the prompt may be offered, or the player went to the store page.
    static constexpr int RATE_US_STATUS_MAY_PROMPT = 3;
    static constexpr int RATE_US_STATUS_RATED = 2;
    /// The privacy feature's age gate in the game's own template (the first start's, which the back key
    /// cannot close: the consent questions after it wait for an age).
    static void ShowMowingAgeGate(Tarn::UIDialogManager& dialogs, const std::string& asset, ResultAction action);
};

} // namespace Game
