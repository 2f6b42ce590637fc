#include "game/dialogs/UIDialogChest.h"

#include "framework/core/Logging.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/UIChest.h"

namespace Game {

void UIDialogChest::ApplyChestLook(const CatalogItemDefinition& item) {
    if (!m_chest) return;
    m_chest->GetObject().SetActive(true);
    // An item without a look is logged by the widget, which keeps its authored picture.
    m_chest->SetChestType(ChestDefines::Shared().GetChestDefinition(item.ItemId));
}

void UIDialogChest::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    if (auto* own = dynamic_cast<Setup*>(&setup); own && own->item) {
        BuildContents(*own->item, own->variation, own->offerModifier);
        if (own->variation == Variations::WON_CHEST || own->variation == Variations::WON_CHEST_START_UNLOCK) {
            const CatalogItemDefinition::CustomData* data = own->item->GetCustomData();
            const bool big = data && data->dist != static_cast<int32_t>(InventoryLawnMower::ItemDistribution::NORMAL);
            DoFanfare(big);
        }
    } else {
        Tarn::Logging::LogError("UIDialogChest: a request without a chest");
    }
    SetUpDialogCommon(setup);
    // The secondary button, or the main one where that is hidden: the back key always has an answer.
    SetupBackButton(setup);
}

void UIDialogChest::OnClosed() {
    if (m_backButton)
        if (Tarn::TarnUI* ui = UI()) ui->UnregisterBackButton(m_backButton.Get());
    m_backButton = nullptr;
    UIDialogChestBase::OnClosed();
}

} // namespace Game
