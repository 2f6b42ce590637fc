#pragma once
/// The dialog that opens when a species is spotted for the first time while mowing: the album page of its
/// collection, tinted in the collection's colours, revealing the new species. Its close button waits until
/// the reveal is over.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class UICollectionPage;

class UIDialogCollection : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "dialogCollection";
    static constexpr const char* PAGE_RESOURCE = "collectionPage";
    static constexpr float CLEAN_UP_DELAY = 0.3f;

    class Setup;

    /// Queues the dialog for a critter just discovered.
    static void Show(Tarn::UIDialogManager& manager, const std::string& critterItem,
                     Tarn::UIDialogManager::ResultAction action = {});

    void InitDialog(Tarn::UIDialogManager& parent) override;
    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void OnClosed() override;
    void CleanUp();

    UICollectionPage* Page() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnElementDestroyed() override;

private:
    Engine::Ref<Engine::Object> m_container;
    Engine::Ref<Engine::UIImage> m_pageBorder;
    Engine::Ref<Engine::UIImage> m_pageBacking;
    Engine::Ref<UICollectionPage> m_collectionPage;
};

class UIDialogCollection::Setup : public Tarn::UIDialogSetupCustom<UIDialogCollection> {
public:
    /// The owned critter just discovered.
    std::string critterItem;
};

} // namespace Game
