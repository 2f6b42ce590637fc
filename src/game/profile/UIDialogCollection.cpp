/*
 * Wraps an album page in a dialog for one critter just discovered. Show queues a setup carrying
 * the critter's id; InitDialog builds the page inside the container and lends it m_button0 as its
 * done button; SetUpDialog finds the critter's collection and fills the page. CleanUp releases the
 * page shortly after closing, or when the dialog element is destroyed, whichever comes first.
 */
#include "game/profile/UIDialogCollection.h"

#include "engine/canvas/UIImage.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/flow/Game.h"
#include "game/profile/UICollectionPage.h"
#include "game/world/critters/CritterHost.h"

namespace Game {

void UIDialogCollection::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_container", m_container);
    Engine::LinkRef(v, "m_pageBorder", m_pageBorder);
    Engine::LinkRef(v, "m_pageBacking", m_pageBacking);
}

UICollectionPage* UIDialogCollection::Page() const {
    return m_collectionPage.Get();
}

void UIDialogCollection::Show(Tarn::UIDialogManager& manager, const std::string& critterItem,
                              Tarn::UIDialogManager::ResultAction action) {
    auto setup = std::make_shared<Setup>();
    setup->customDialog = RESOURCE;
    setup->critterItem = critterItem;
    setup->action = std::move(action);
    manager.QueueDialog(std::move(setup));
}

void UIDialogCollection::InitDialog(Tarn::UIDialogManager& parent) {
    UIDialogBase::InitDialog(parent);
    Engine::Object* container = m_container.Get();
    Engine::Templates& templates = Engine::Templates::Shared();
    if (!container || !templates.Exists(PAGE_RESOURCE)) {
        Tarn::Logging::LogError(std::string("Collection dialog: no album page at ") + PAGE_RESOURCE);
        return;
    }
    Engine::Object* object = templates.Instantiate(GetScene(), PAGE_RESOURCE, container);
    UICollectionPage* page = object ? object->GetComponent<UICollectionPage>() : nullptr;
    // A template without the page component is destroyed again, and the dialog carries on without
    // a page; later uses of m_collectionPage check for that.
    if (!page) {
        if (object) object->Destroy();
        return;
    }
    m_collectionPage = page;
    page->Init(m_button0.Get());
}

// A setup of another type, an id unknown to the catalogue or a set without a definition leaves the
// page unfilled; the base set-up and the back button still go ahead.
void UIDialogCollection::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    const auto* own = dynamic_cast<const Setup*>(&setup);
    const InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* item = own && inventory ? inventory->GetCatalogItemById(own->critterItem) : nullptr;
    const CritterHost* host = CritterHost::Get();
    const CollectionManager* collections = host ? host->Collection() : nullptr;
    const CollectionManager::CollectionDefinition* definition =
        item && collections ? collections->GetCollectionDefinition(InventoryLawnMower::GetSetId(*item)) : nullptr;
    if (definition) {
        if (Engine::UIImage* border = m_pageBorder.Get()) border->SetColor(definition->pageBorderColor);
        if (Engine::UIImage* backing = m_pageBacking.Get()) backing->SetColor(definition->pageBackingColor);
        // The id's address is needed only during this call, since the reveal copies the string.
        if (UICollectionPage* page = m_collectionPage.Get()) page->SetupPage(*definition, &own->critterItem);
    }
    UIDialogBase::SetUpDialog(setup);
    if (Tarn::TarnUI* ui = m_parent ? &m_parent->UI() : nullptr) ui->RegisterBackButton(m_button0.Get());
}

void UIDialogCollection::OnClosed() {
    Engine::Ref<UIDialogCollection> self(this);
    // The page outlives the close by 0.3 seconds. The dialog itself may be destroyed in that time,
    // hence the reference.
    Tweens().DelayedCall(*this, CLEAN_UP_DELAY, [self] {
        if (self) self->CleanUp();
    });
    UIDialogBase::OnClosed();
    if (Tarn::TarnUI* ui = m_parent ? &m_parent->UI() : nullptr) ui->UnregisterBackButton(m_button0.Get());
}

// Can run twice, from the delayed call and from OnElementDestroyed; clearing the reference makes
// the second run do nothing.
void UIDialogCollection::CleanUp() {
    if (UICollectionPage* page = m_collectionPage.Get()) page->Release();
    m_collectionPage = {};
}

void UIDialogCollection::OnElementDestroyed() {
    UIDialogBase::OnElementDestroyed();
    CleanUp();
}

} // namespace Game
