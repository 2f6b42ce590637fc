#pragma once
/// The van's consumable dialog, the chest dialog's twin: an item to buy for coins, with the chest's
/// picture only when it comes as a chest (otherwise the item's own van picture), and never a fanfare.
/// The back key presses its secondary button.

#include "framework/ui/UIDialogSetupCustom.h"
#include "game/dialogs/UIDialogChestBase.h"

namespace Engine {
class UIImage;
}

namespace Game {

class UIDialogConsumable : public UIDialogChestBase {
public:
    static constexpr const char* RESOURCE = "dialogConsumable";
    /// The van's pictures of its wares, by item id.
    static constexpr const char* ITEM_SPRITES = "Van/";

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogConsumable> {
    public:
        using Variations = UIDialogChestBase::Variations;
        const CatalogItemDefinition* item = nullptr;
        Variations variation = Variations::STORE_PURCHASE;
        OfferModifiers offerModifier = OfferModifiers::NONE;
    };

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void ApplyChestLook(const CatalogItemDefinition& item) override;

private:
    Engine::Ref<Engine::UIImage> m_itemImage;
};

} // namespace Game
