/*
 * Shows either a chest or a flat picture for the item and leaves buttons, price and body to the
 * shared BuildContents. SetUpDialog starts the work, and BuildContents calls back into
 * ApplyChestLook.
 */
#include "game/dialogs/UIDialogConsumable.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/UIChest.h"

namespace Game {

void UIDialogConsumable::Fields(Engine::FieldVisitor& v) {
    UIDialogChestBase::Fields(v);
    Engine::LinkRef(v, "m_itemImage", m_itemImage);
}

void UIDialogConsumable::ApplyChestLook(const CatalogItemDefinition& item) {
    const ChestDefines::ChestDefinition* look = ChestDefines::Shared().GetChestDefinition(item.ItemId);
    // Both tests hang on look, so the two pictures are not active together: an id with a chest
    // definition shows the chest, any other id shows a sprite named after it.
    if (m_chest) {
        m_chest->GetObject().SetActive(look != nullptr);
        if (look) m_chest->SetChestType(look);
    }
    if (Engine::UIImage* image = m_itemImage.Get()) {
        image->GetObject().SetActive(look == nullptr);
        if (!look) image->SetSpriteName(std::string(ITEM_SPRITES) + item.ItemId);
    }
}

void UIDialogConsumable::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    if (auto* own = dynamic_cast<Setup*>(&setup); own && own->item)
        BuildContents(*own->item, own->variation, own->offerModifier);
    else
        Tarn::Logging::LogError("UIDialogConsumable: a request without an item");
    // Runs for a request without an item too, after the error is logged.
    SetUpDialogCommon(setup);
    SetupBackButton(setup);
}

} // namespace Game
