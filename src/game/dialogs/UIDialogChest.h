#pragma once
/// The chest dialog: a chest won, a chest to start unlocking, to hurry, to open at once, or to buy in
/// the shop. A won chest arrives with a fanfare, a grander one for a rare or epic chest. The secondary
/// button answers the back key from the moment the contents are built until the dialog has closed.

#include "framework/ui/UIDialogSetupCustom.h"
#include "game/dialogs/UIDialogChestBase.h"

namespace Game {

class UIDialogChest : public UIDialogChestBase {
public:
    static constexpr const char* RESOURCE = "dialogChest";

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogChest> {
    public:
        using Variations = UIDialogChestBase::Variations;
        const CatalogItemDefinition* item = nullptr;
        Variations variation = Variations::WON_CHEST;
        OfferModifiers offerModifier = OfferModifiers::NONE;
    };

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void OnClosed() override;

protected:
    void ApplyChestLook(const CatalogItemDefinition& item) override;
};

} // namespace Game
